-- Tables of texty.dbm: interpretation sets and their texts, degree symbolism, numerology.

-- Interpretation sets: Tbl names the table holding the set's texts.
CREATE TABLE Sady (
  Nazev TEXT NOT NULL,
  Popis TEXT,
  Tbl   TEXT NOT NULL UNIQUE
);

-- The three built-in sets, one per interface language. Further sets made by the set
-- editor get the same columns.
CREATE TABLE VedurER (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer,
  Aspekt integer, Planeta2 integer, Znameni2 integer, Dum2 integer, Titul char(255), Vyklad text);
CREATE UNIQUE INDEX VedurERKey ON VedurER (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2);
CREATE TABLE AstroSK (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer,
  Aspekt integer, Planeta2 integer, Znameni2 integer, Dum2 integer, Titul char(255), Vyklad text);
CREATE UNIQUE INDEX AstroSKKey ON AstroSK (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2);
CREATE TABLE AstroEN (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer,
  Aspekt integer, Planeta2 integer, Znameni2 integer, Dum2 integer, Titul char(255), Vyklad text);
CREATE UNIQUE INDEX AstroENKey ON AstroEN (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2);

-- Degree symbolism: one text per zodiac degree and kind.
CREATE TABLE Symbol (
  Uhel   INTEGER NOT NULL,
  Typ    INTEGER NOT NULL,
  NoteCZ TEXT,
  NoteSK TEXT,
  NoteEN TEXT,
  UNIQUE (Uhel, Typ)
);

-- Numerology texts, one row per key (Typ 1 life number, 2 digit count; Cislo the number;
-- Krat how many times, 0 for Typ 1). The English text column is spelled TextEn.
CREATE TABLE Numera (
  Cislo   INTEGER NOT NULL,
  Krat    INTEGER NOT NULL,
  Typ     INTEGER,
  TitulCZ TEXT,
  TitulSK TEXT,
  TitulEN TEXT,
  TextCZ  TEXT,
  TextSK  TEXT,
  TextEn  TEXT
);
CREATE UNIQUE INDEX NumeraKey ON Numera (Typ, Cislo, Krat);
