-- Tables of personal.dbm: the user's settings, states and their time changes, places,
-- persons and events, the orb table, display masks and object notes.
-- Date-times are text 'YYYY-MM-DD HH:MM:SS' (local civil time); flags are 0/1.

-- Settings store: one text value per key; keys compare without regard to letter case.
CREATE TABLE Sets (
  Klic  TEXT NOT NULL UNIQUE COLLATE NOCASE,
  Value TEXT
);

-- States (countries or zone regions): standard zone in hours east of Greenwich, the
-- daylight-saving group (1 = follows the EU rule), country code, notes, a lock against
-- deletion, and the IANA zone id the rows were derived from.
CREATE TABLE Stat (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  StatCZ  TEXT,
  StatSK  TEXT,
  StatEN  TEXT,
  Zona    REAL,
  Skupina INTEGER,
  Kod     TEXT,
  PoznCZ  TEXT,
  PoznSK  TEXT,
  PoznEN  TEXT,
  Lock    INTEGER NOT NULL DEFAULT 0,
  Tz      TEXT
);

-- One row per state and year: that year's time changes.
CREATE TABLE LC (
  Stat     INTEGER NOT NULL,
  Rok      INTEGER NOT NULL,
  Typ      INTEGER NOT NULL DEFAULT 0,
  Standard REAL,
  Start1   TEXT,
  Stop1    TEXT,
  Posun1   REAL,
  Start2   TEXT,
  Stop2    TEXT,
  Posun2   REAL,
  UNIQUE (Stat, Rok)
);

-- Places: latitude north positive, longitude east positive, both in degrees.
CREATE TABLE Mista (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  NazevCZ TEXT,
  NazevSK TEXT,
  NazevEN TEXT,
  Sirka   REAL,
  Delka   REAL,
  Stat    INTEGER
);
CREATE INDEX MistaStat ON Mista (Stat);
CREATE INDEX MistaNazevCZ ON Mista (NazevCZ);
CREATE INDEX MistaNazevSK ON Mista (NazevSK);
CREATE INDEX MistaNazevEN ON Mista (NazevEN);

-- Persons: Sex 0 female, 1 male, 2 unknown; Datum is the local civil time of birth;
-- Necas = time of birth unknown; Misto the birth place, Pobyt the residence (0 = none).
CREATE TABLE Osoby (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  Jmeno   TEXT,
  Sex     INTEGER NOT NULL DEFAULT 2,
  Datum   TEXT,
  Necas   INTEGER NOT NULL DEFAULT 0,
  Misto   INTEGER,
  Zona    REAL,
  Pobyt   INTEGER NOT NULL DEFAULT 0,
  Adresa  TEXT,
  Ulice   TEXT,
  Mesto   TEXT,
  PSC     TEXT,
  Kraj    TEXT,
  Stat    TEXT,
  Mail    TEXT,
  Web     TEXT,
  Tel     TEXT,
  PoznRTF BLOB
);
CREATE INDEX OsobyJmeno ON Osoby (Jmeno);

-- Events in a person's life.
CREATE TABLE Event (
  ID    INTEGER PRIMARY KEY AUTOINCREMENT,
  Osoba INTEGER,
  Nazev TEXT,
  Datum TEXT,
  Misto INTEGER,
  Zona  REAL,
  Necas INTEGER NOT NULL DEFAULT 0,
  Pozn  TEXT
);
CREATE INDEX EventOsoba ON Event (Osoba, Datum);

-- The orb table: exactly 108 rows (6 blocks of 18) read in stored (rowid) order.
CREATE TABLE Orbis (
  o1 INTEGER, o2 INTEGER, o3 INTEGER, o4 INTEGER, o5 INTEGER, o6 INTEGER,
  o7 INTEGER, o8 INTEGER, o9 INTEGER, o10 INTEGER, o11 INTEGER, o12 INTEGER,
  o13 INTEGER, o14 INTEGER, o15 INTEGER, o16 INTEGER, o17 INTEGER, o18 INTEGER
);

-- Display masks (rows 0-5 object masks of slots 0-5, rows 6-11 their aspect masks) and
-- the user's notes per chart object. The program creates both with these very statements
-- when an older file lacks them, and seeds the masks.
Create table Zobraz (ID integer not null, Hodnota char[200]);
Create table PoznObjekt (ID integer not null, Pozice integer, text memo);
