#!/usr/bin/env python3
"""Writes the test files of the import from the previous version into a folder.

usage: make_import_fixtures.py OUT_FOLDER CURRENT_PERSONAL_DBM

The old files are made here from nothing but this script: the tables and columns the previous
version's personal.dbm is known to have, filled with a handful of invented persons. State and
place IDs are taken from the current personal.dbm (the previous version numbered states and
shipped places the same way), so that the matching of places can be tried against it.

Folders written:
  utf8/       personal.dbm (UTF-8) with Texty.DBM and KELT.dbm beside it (letter case as
              copied from Windows)
  utf16/      PERSONAL.DBM (UTF-16), the same rows, no texts
  badtexts/   personal.dbm with a texty.dbm that lacks table Symbol
  notsqlite/, empty/, truncated/, notable/, nocolumn/, textid/   personal.dbm that must be
              refused
  big/        personal.dbm with 10,000 persons and 20,000 events (only with --big)
"""
import math
import os
import sqlite3
import sys

PRAGUE = (50.0875, 14.4214)   # Prague, Old Town Square (published coordinates)
EARTH_KM = 6367.0             # the sphere the program measures on
UNKNOWN_STATE = 99999

SCHEMA = """
CREATE TABLE Stat (ID INTEGER PRIMARY KEY, StatCZ TEXT, StatSK TEXT, StatEN TEXT, Zona REAL,
  Skupina INTEGER, Kod TEXT, PoznCZ TEXT, PoznSK TEXT, PoznEN TEXT, Lock INTEGER);
CREATE TABLE Mista (ID INTEGER PRIMARY KEY, NazevCZ TEXT, NazevSK TEXT, NazevEN TEXT,
  Sirka REAL, Delka REAL, Stat INTEGER);
CREATE TABLE Osoby (ID INTEGER PRIMARY KEY, Jmeno TEXT, Sex INTEGER, Datum, Necas INTEGER,
  Misto INTEGER, Zona REAL, Pobyt INTEGER, Adresa TEXT, Ulice TEXT, Mesto TEXT, PSC TEXT,
  Kraj TEXT, Stat TEXT, Mail TEXT, Web TEXT, Tel TEXT, PoznRTF BLOB);
CREATE TABLE Event (ID INTEGER PRIMARY KEY, Osoba INTEGER, Nazev TEXT, Datum, Misto INTEGER,
  Zona REAL, Necas INTEGER, Pozn TEXT);
"""


def north_of(lat, lon, km):
    """The point `km` north of (lat, lon) on the program's sphere."""
    return lat + math.degrees(km / EARTH_KM), lon


def current_rows(path):
    db = sqlite3.connect(path)
    places = {r[0]: r[1:] for r in db.execute(
        "SELECT ID, Sirka, Delka, Stat FROM Mista WHERE ID IN (479, 480, 481, 482, 483)")}
    states = dict(db.execute("SELECT Kod, ID FROM Stat WHERE Kod IN ('CZ', 'SK')"))
    db.close()
    return places, states


def fill(db, places, states):
    cz, sk = states["CZ"], states["SK"]
    au = {pid: row for pid, row in places.items() if pid != 479}
    db.executemany("INSERT INTO Stat (ID, StatCZ, StatSK, StatEN, Zona) VALUES (?, ?, ?, ?, 1)",
                   [(cz, "Česko", "Česko", "Czechia"), (sk, "Slovensko", "Slovensko", "Slovakia"),
                    (places[480][2], "Victoria", "Victoria", "Victoria"),
                    (places[481][2], "NSW", "NSW", "NSW"),
                    (UNKNOWN_STATE, "Atlantida", "Atlantída", "Atlantis")])
    lat480, lon480, st480 = au[480]
    lat481, lon481, st481 = au[481]
    lat482, lon482, st482 = au[482]
    lat483, lon483, st483 = au[483]
    far = north_of(lat480, lon480, 55.0)
    near = north_of(lat481, lon481, 9.9)
    beyond = north_of(lat482, lon482, 10.1)
    db.executemany("INSERT INTO Mista VALUES (?, ?, ?, ?, ?, ?, ?)", [
        (479, "Praha", "Praha", "Prague", PRAGUE[0], PRAGUE[1], cz),
        (480, "Vzdálená", "Vzdialená", "Far away", far[0], far[1], st480),        # 55 km: a new place
        (481, "Blízká", "Blízka", "Near", near[0], near[1], st481),              # 9.9 km: ours
        (482, "Za hranicí", "Za hranicou", "Beyond", beyond[0], beyond[1], st482),  # 10.1 km: new
        (483, "Jiný stát", "Iný štát", "Other state", lat483, lon483, sk),       # same spot, other state: new
        (700001, "Atlantida", "Atlantída", "Atlantis", 10.0, -30.0, UNKNOWN_STATE),
        (700002, "Bez souřadnic", "Bez súradníc", "No coordinates", None, None, cz),
    ])
    persons = [
        # ID, Jmeno, Sex, Datum, Necas, Misto, Zona
        (1, "Žofie Dvořáková", 0, "1985-03-02 14:30:00", 0, 479, 1.0),
        (2, "Ľubomír Šťastný", 1, 31000.25, 0, 480, 10.0),             # a day count: 1984-11-14 06:00
        (3, "Jan Novák", 1, "1970-01-01 08:00:00", 0, 479, 1.0),
        (4, "Jan Novák", 1, "1970-01-01 08:00:00", 0, 479, 1.0),        # the duplicate
        (5, "Čas Neznámý", 2, "1990-06-15 00:00:00", 1, 479, 2.0),
        (6, "Chybné Datum", 0, "32.13.1990", 0, 479, 1.0),
        (7, "Prázdné Datum", 0, "", 0, 479, 1.0),
        (8, "Kryštof Starý", 1, "1500-05-05 12:00:00", 0, 479, 1.0),
        (9, "Blízký Soused", 1, "2001-09-11T10:00:00", 0, 481, 10.0),
        (10, "Vzdálený Soused", 0, "2002-02-02 02:02:00", 0, 482, 11.0),
        (11, "Atlantik", 1, "1960-01-01 00:00:00", 0, 700001, -2.0),
        (12, "Bez Souřadnic", 0, "1961-01-01 00:00:00", 0, 700002, 1.0),
        (13, "Jiný Stát", 0, "1962-01-01 00:00:00", 0, 483, 10.0),
        (14, "Druhý Vzdálený", 1, "1963-01-01 00:00:00", 0, 480, 10.0),  # the same old place again
        (15, "Neznámé Místo", 1, "1964-01-01 00:00:00", 0, 999999, 1.0),
    ]
    db.executemany("INSERT INTO Osoby (ID, Jmeno, Sex, Datum, Necas, Misto, Zona, Pobyt, Mail, Mesto) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 'x@example.org', 'Město')", persons)
    db.executemany("INSERT INTO Event (ID, Osoba, Nazev, Datum, Misto, Zona, Necas, Pozn) VALUES (?, ?, ?, ?, ?, ?, ?, ?)", [
        (1, 1, "Svatba", "2010-06-01 11:00:00", 999999, 2.0, 0, "neznámé místo"),   # skipped
        (2, 1, "Stěhování", "2012-08-20 09:15:00", 479, 2.0, 0, "Praha"),          # imported
        (3, 2, "Promoce", "2008-07-01T10:00:00", 480, 10.0, 0, None),             # imported
        (4, 5, "Rozbité", "nikdy", 479, 1.0, 0, None),                            # malformed date
        (5, 6, "Osoba bez data", "2000-01-01 00:00:00", 479, 1.0, 0, None),       # its person is skipped
    ])


def write_old(path, places, states, encoding="UTF-8"):
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute(f"PRAGMA encoding = '{encoding}'")
    db.executescript(SCHEMA)
    fill(db, places, states)
    db.commit()
    db.close()


def write_texts(folder, texty_name, kelt_name, with_symbol=True):
    db = sqlite3.connect(os.path.join(folder, texty_name))
    db.executescript("""
CREATE TABLE Sady (Nazev TEXT, Popis TEXT, Tbl TEXT);
INSERT INTO Sady VALUES ('Moje výklady', 'staré texty', 'MojeVyklady');
CREATE TABLE MojeVyklady (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer,
  Aspekt integer, Planeta2 integer, Znameni2 integer, Dum2 integer, Titul TEXT, Vyklad TEXT);
INSERT INTO MojeVyklady VALUES (1, 1, 1, 0, 0, 0, 0, 0, 'Slunce v Beranu', 'Vlastní text.');
CREATE TABLE Numera (Cislo INTEGER, Krat INTEGER, Typ INTEGER, TitulCZ TEXT, TitulSK TEXT,
  TitulEN TEXT, TextCZ TEXT, TextSK TEXT, TextEn TEXT);
""" + ("CREATE TABLE Symbol (Uhel INTEGER, Typ INTEGER, NoteCZ TEXT, NoteSK TEXT, NoteEN TEXT);" if with_symbol else ""))
    db.commit()
    db.close()
    if kelt_name:
        db = sqlite3.connect(os.path.join(folder, kelt_name))
        db.executescript("CREATE TABLE Kelt (ID INTEGER, StromCZ TEXT, StromSK TEXT, StromEN TEXT, "
                         "TextCZ TEXT, TextSK TEXT, TextEN TEXT);")
        db.commit()
        db.close()


def write_big(path, places, states):
    """10,000 persons with two events each, spread over 200 old places."""
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.executescript(SCHEMA)
    cz = states["CZ"]
    db.execute("INSERT INTO Stat (ID, StatCZ, Zona) VALUES (?, 'Česko', 1)", (cz,))
    db.executemany("INSERT INTO Mista VALUES (?, ?, ?, ?, ?, ?, ?)",
                   [(800000 + i, f"Místo {i}", f"Miesto {i}", f"Place {i}", 49.0 + i * 0.01, 15.0, cz)
                    for i in range(200)])
    db.executemany("INSERT INTO Osoby (ID, Jmeno, Sex, Datum, Necas, Misto, Zona) VALUES (?, ?, ?, ?, 0, ?, 1)",
                   [(i, f"Osoba {i:05d}", i % 3, f"19{50 + i % 50:02d}-0{1 + i % 9}-1{i % 10} 12:00:00", 800000 + i % 200)
                    for i in range(1, 10001)])
    db.executemany("INSERT INTO Event (Osoba, Nazev, Datum, Misto, Zona, Necas) VALUES (?, ?, ?, ?, 1, 0)",
                   [(i, f"Událost {k}", f"20{10 + k}-05-0{1 + i % 9} 08:00:00", 800000 + (i + k) % 200)
                    for i in range(1, 10001) for k in range(2)])
    db.commit()
    db.close()


def main():
    args = [a for a in sys.argv[1:] if a != "--big"]
    out, current = args[0], args[1]
    places, states = current_rows(current)
    def folder(name):
        path = os.path.join(out, name)
        os.makedirs(path, exist_ok=True)
        for f in os.listdir(path):
            os.remove(os.path.join(path, f))
        return path

    good = folder("utf8")
    write_old(os.path.join(good, "personal.dbm"), places, states)
    write_texts(good, "Texty.DBM", "KELT.dbm")
    write_old(os.path.join(folder("utf16"), "PERSONAL.DBM"), places, states, "UTF-16le")
    bad_texts = folder("badtexts")
    write_old(os.path.join(bad_texts, "personal.dbm"), places, states)
    write_texts(bad_texts, "texty.dbm", None, with_symbol=False)

    with open(os.path.join(folder("notsqlite"), "personal.dbm"), "w") as f:
        f.write("Toto není databáze.\n" * 50)
    open(os.path.join(folder("empty"), "personal.dbm"), "w").close()
    with open(os.path.join(good, "personal.dbm"), "rb") as f:
        whole = f.read()
    with open(os.path.join(folder("truncated"), "personal.dbm"), "wb") as f:
        f.write(whole[: len(whole) // 2])

    for name, sql in [("notable", "DROP TABLE Event"),
                      ("nocolumn", "CREATE TABLE M2 AS SELECT ID, NazevCZ, NazevSK, NazevEN, Delka, Stat FROM Mista;"
                                   "DROP TABLE Mista; ALTER TABLE M2 RENAME TO Mista"),
                      ("textid", "CREATE TABLE O2 (ID, Jmeno, Sex, Datum, Necas, Misto, Zona, Pobyt, Adresa, Ulice,"
                                 " Mesto, PSC, Kraj, Stat, Mail, Web, Tel, PoznRTF);"
                                 "INSERT INTO O2 SELECT * FROM Osoby; UPDATE O2 SET ID = 'abc' WHERE ID = 3;"
                                 "DROP TABLE Osoby; ALTER TABLE O2 RENAME TO Osoby")]:
        path = os.path.join(folder(name), "personal.dbm")
        write_old(path, places, states)
        db = sqlite3.connect(path)
        db.executescript(sql)
        db.commit()
        db.close()

    if "--big" in sys.argv:
        write_big(os.path.join(folder("big"), "personal.dbm"), places, states)


if __name__ == "__main__":
    main()
