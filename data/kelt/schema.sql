-- Table of kelt.dbm: the trees of the Celtic tree horoscope with their texts.
CREATE TABLE Kelt (
  ID      INTEGER PRIMARY KEY,
  StromCZ TEXT,
  StromSK TEXT,
  StromEN TEXT,
  TextCZ  TEXT,
  TextSK  TEXT,
  TextEN  TEXT
);
