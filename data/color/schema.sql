-- Tables of color.dbm: the saved colour schemes of the chart drawing.

-- The list of schemes.
CREATE TABLE Seznam (
  ID      INTEGER PRIMARY KEY AUTOINCREMENT,
  NazevCZ TEXT,
  NazevSK TEXT,
  NazevEN TEXT
);

-- One row per colour setting of a scheme: ID is the Seznam.ID of the scheme, Klic the
-- settings key and Barva its colour text.
CREATE TABLE Color (
  ID    INTEGER NOT NULL,
  Klic  TEXT NOT NULL,
  Barva TEXT
);
CREATE INDEX ColorScheme ON Color (ID, Klic);
