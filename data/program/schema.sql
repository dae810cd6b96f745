-- Tables of program.dbm: the phrases of the user interface, the minor-body elements and
-- the balance texts. Read only for the program.

-- Every user-interface text, by number, in Czech, Slovak and English.
CREATE TABLE Fraze (
  ID INTEGER PRIMARY KEY,
  CZ TEXT,
  SK TEXT,
  EN TEXT
);

-- Osculating (or fitted) Keplerian elements of the minor bodies, in catalogue order:
-- JD epoch, Epoch year, mean anomaly m, argument of perihelion w, ascending node n,
-- inclination i (degrees), eccentricity e, semi-major axis Den (AU).
CREATE TABLE Asteroid (
  ID    INTEGER PRIMARY KEY,
  Nazev TEXT NOT NULL,
  JD    REAL NOT NULL,
  Epoch INTEGER NOT NULL,
  m     REAL NOT NULL,
  w     REAL NOT NULL,
  n     REAL NOT NULL,
  i     REAL NOT NULL,
  e     REAL NOT NULL,
  Den   REAL NOT NULL
);

-- The chart-balance texts, read in ID order.
CREATE TABLE Suma (
  ID     INTEGER PRIMARY KEY,
  SumaCZ TEXT,
  SumaSK TEXT,
  SumaEN TEXT
);
