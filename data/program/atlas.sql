-- The offline atlas: the gazetteer and the country outlines (data/tools/atlas/make_atlas.py).

-- Places of at least 1000 people (GeoNames cities500): ID is the GeoNames id; Kod the ISO
-- country code; Tz the IANA zone of the place's state (Stat.Tz in personal.dbm); Hledat the
-- place's names folded (lower case, Latin letters without accents) between "|" signs.
CREATE TABLE AtlasMisto (
  ID       INTEGER PRIMARY KEY,
  NazevCZ  TEXT,
  NazevSK  TEXT,
  NazevEN  TEXT,
  Sirka    REAL NOT NULL,
  Delka    REAL NOT NULL,
  Kod      TEXT NOT NULL,
  Tz       TEXT NOT NULL,
  Populace INTEGER NOT NULL,
  Hledat   TEXT NOT NULL
);
CREATE INDEX AtlasMistoKod ON AtlasMisto (Kod, Sirka);
CREATE INDEX AtlasMistoSirka ON AtlasMisto (Sirka);

-- Country outlines: one row per ring (outer rings and holes alike; a point is inside a
-- country when it lies inside an odd number of its rings). Body: the first point as
-- longitude and latitude in thousandths of a degree, then each next point as the
-- difference from the one before, all as integers separated by spaces.
CREATE TABLE AtlasObrys (
  ID       INTEGER PRIMARY KEY,
  Kod      TEXT NOT NULL,
  MinSirka REAL NOT NULL,
  MaxSirka REAL NOT NULL,
  MinDelka REAL NOT NULL,
  MaxDelka REAL NOT NULL,
  Body     TEXT NOT NULL
);
CREATE INDEX AtlasObrysSirka ON AtlasObrys (MinSirka, MaxSirka);
