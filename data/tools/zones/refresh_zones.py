#!/usr/bin/env python3
"""Brings the shipped states' zones and time changes of a built personal.dbm up to the
IANA time-zone database of this machine, and records the tzdata version used.

Run by the build right after build_databases.py. The committed Stat.tsv and LC.tsv.gz were
generated from the tzdata version named in their first line. When the machine's tzdata
(read through Python's zoneinfo) is another version, `Zona`, `Skupina` and the `LC` rows
of every shipped state (one with an IANA zone id in `Stat.Tz`) are regenerated from it
with the same code (tzrows.py) that made the committed rows. When the machine has no
readable tzdata the committed rows stay. Either way table `TzInfo` records the version
and where the rows came from, so that the zone comparison test checks against the same
database.

Usage: refresh_zones.py --db PROGRAM_DIR/personal.dbm --committed data/personal/Stat.tsv
"""
import argparse
import re
import sqlite3
import sys
import os
import zoneinfo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tzrows  # noqa: E402


def committed_version(stat_tsv):
    with open(stat_tsv, encoding="utf-8") as f:
        first = f.readline()
    m = re.search(r"database (\d{4}[a-z])", first)
    return m.group(1) if m else None


def committed_misfits(stat_tsv):
    """(Stat, Rok) of the zone-years listed in LC-misfits.md beside Stat.tsv."""
    path = os.path.join(os.path.dirname(stat_tsv), "LC-misfits.md")
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            cols = [c.strip() for c in line.split("|")]
            if len(cols) > 5 and cols[3].isdigit() and cols[4].isdigit():
                out.append((int(cols[3]), int(cols[4])))
    return out


def record(db, version, source, misfits):
    """TzInfo: the tzdata version and the source of the rows; TzMisfit: the zone-years
    whose row cannot express the year exactly."""
    db.execute("CREATE TABLE IF NOT EXISTS TzInfo (Klic TEXT PRIMARY KEY, Hodnota TEXT)")
    db.execute("CREATE TABLE IF NOT EXISTS TzMisfit (Stat INTEGER, Rok INTEGER)")
    db.execute("DELETE FROM TzInfo")
    db.execute("DELETE FROM TzMisfit")
    db.executemany("INSERT INTO TzInfo (Klic, Hodnota) VALUES (?, ?)",
                   [("tzdata", version), ("source", source)])
    db.executemany("INSERT INTO TzMisfit (Stat, Rok) VALUES (?, ?)", misfits)


def regenerate(db, version):
    ref_year = tzrows.reference_year(version)
    states = db.execute("SELECT ID, Tz FROM Stat WHERE Tz IS NOT NULL AND Tz <> ''").fetchall()
    computed = []
    misfits = []
    kept = {sid for sid, _ in states}
    for sid, zone in states:
        try:
            zona, skupina, rows, wrong = tzrows.zone_data(zone, ref_year)
        except (zoneinfo.ZoneInfoNotFoundError, ValueError):
            continue  # a zone this machine lacks keeps its committed rows
        kept.discard(sid)
        computed.append((sid, zona, skupina, rows))
        misfits += [(sid, m[0]) for m in wrong]
    for sid, zona, skupina, rows in computed:
        db.execute("UPDATE Stat SET Zona = ?, Skupina = ? WHERE ID = ?",
                   (zona / 3600.0, skupina, sid))
        db.execute("DELETE FROM LC WHERE Stat = ?", (sid,))
        db.executemany(
            "INSERT INTO LC (" + ", ".join(tzrows.LC_COLUMNS) + ") VALUES (" +
            ", ".join("?" for _ in tzrows.LC_COLUMNS) + ")",
            [tzrows.lc_fields(sid, year, row) for year, row in rows])
    return len(computed), misfits, kept


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--db", required=True)
    ap.add_argument("--committed", required=True)
    args = ap.parse_args()
    shipped = committed_version(args.committed)
    try:
        machine = tzrows.tzdata_version()
    except OSError:
        machine = None
    db = sqlite3.connect(args.db, isolation_level=None)
    try:
        db.execute("BEGIN")
        if machine is None or machine == shipped:
            source = "committed rows" if machine is None else "committed rows (same version)"
            record(db, shipped, source, committed_misfits(args.committed))
            message = f"committed rows, tzdata {shipped}"
        else:
            count, misfits, kept = regenerate(db, machine)
            misfits += [m for m in committed_misfits(args.committed) if m[0] in kept]
            record(db, machine, "regenerated from this machine's tzdata", misfits)
            message = f"{count} states regenerated from tzdata {machine} (committed: {shipped})"
        db.execute("COMMIT")
    except BaseException:
        db.execute("ROLLBACK")
        raise
    finally:
        db.close()
    print(f"personal.dbm time zones: {message}")


if __name__ == "__main__":
    main()
