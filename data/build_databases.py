#!/usr/bin/env python3
"""Builds the five shipped databases from the text sources of this folder.

For each database <db> (personal, program, texty, kelt, color) it creates a new SQLite
file, applies data/<db>/schema.sql and then every further data/<db>/*.sql in name order,
loads every data/<db>/<Table>.tsv or <Table>.tsv.gz, and every file of a folder
data/<db>/<Table>/, into table <Table>, checks the result
with PRAGMA integrity_check and only then renames it to <out>/<db>.dbm. A failed build
never leaves a half-written database behind.

Format of a .tsv file: see README.md in this folder. The build stops with a message naming
the file and line on a malformed row, a header naming a column the table does not have, a
value that does not fit the column's declared type, or a file whose table does not exist.

Standard library only.
"""

import argparse
import gzip
import os
import re
import sqlite3
import sys

DATABASES = ("personal", "program", "texty", "kelt", "color")


class BuildError(Exception):
    pass


def unescape(field, where):
    """Undo the TSV escapes: \\t, \\n, \\\\; a field that is exactly \\N is NULL."""
    if field == "\\N":
        return None
    if "\\" not in field:
        return field
    out = []
    i = 0
    while i < len(field):
        c = field[i]
        if c == "\\":
            if i + 1 >= len(field):
                raise BuildError(f"{where}: a lone backslash at the end of a field")
            nxt = field[i + 1]
            if nxt == "t":
                out.append("\t")
            elif nxt == "n":
                out.append("\n")
            elif nxt == "\\":
                out.append("\\")
            else:
                raise BuildError(f"{where}: unknown escape \\{nxt}")
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def affinity(declared):
    """SQLite's column affinity rules (https://sqlite.org/datatype3.html, 3.1)."""
    t = (declared or "").upper()
    if "INT" in t:
        return "INTEGER"
    if "CHAR" in t or "CLOB" in t or "TEXT" in t:
        return "TEXT"
    if "BLOB" in t or t == "":
        return "BLOB"
    if "REAL" in t or "FLOA" in t or "DOUB" in t:
        return "REAL"
    return "NUMERIC"


INTEGER_RE = re.compile(r"^[+-]?\d+$")


def convert(value, aff, where, column):
    """Turns a field into the value stored in a column, or stops on a mismatch."""
    if value is None:
        return None
    if aff == "INTEGER":
        if not INTEGER_RE.match(value):
            raise BuildError(f"{where}: column {column} wants an integer, got {value!r}")
        return int(value)
    if aff in ("REAL", "NUMERIC"):
        if value == "":
            raise BuildError(f"{where}: column {column} wants a number, got an empty field")
        try:
            number = float(value)
        except ValueError:
            raise BuildError(f"{where}: column {column} wants a number, got {value!r}") from None
        if number != number or number in (float("inf"), float("-inf")):
            raise BuildError(f"{where}: column {column} wants a finite number, got {value!r}")
        return int(value) if INTEGER_RE.match(value) else number
    return value


def read_lines(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8", newline="\n") as f:
        for number, line in enumerate(f, start=1):
            if line.endswith("\n"):
                line = line[:-1]
            if line.endswith("\r"):
                raise BuildError(f"{path}:{number}: line ends in CR LF; use LF only")
            yield number, line


def table_columns(db, table):
    rows = db.execute("SELECT name, type FROM pragma_table_info(?)", (table,)).fetchall()
    return {name.lower(): (name, affinity(decl)) for name, decl in rows}


def load_tsv(db, path, table):
    columns = table_columns(db, table)
    if not columns:
        raise BuildError(f"{path}: no table {table!r} in this database")
    header = None
    rows = []
    line_numbers = []
    first = True
    for number, line in read_lines(path):
        where = f"{path}:{number}"
        if first:
            first = False
            if not line.startswith("#"):
                raise BuildError(f"{where}: the first line must be a comment naming the source")
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        if header is None:
            header = []
            for name in fields:
                if name.lower() not in columns:
                    raise BuildError(f"{where}: table {table} has no column {name!r}")
                if name.lower() in (h.lower() for h in header):
                    raise BuildError(f"{where}: column {name!r} named twice")
                header.append(name)
            affinities = [columns[h.lower()][1] for h in header]
            continue
        if line == "":
            raise BuildError(f"{where}: empty line")
        if len(fields) != len(header):
            raise BuildError(f"{where}: {len(fields)} fields, the header names {len(header)}")
        line_numbers.append(number)
        rows.append(tuple(convert(unescape(f, where), a, where, h)
                          for f, a, h in zip(fields, affinities, header)))
    if header is None:
        raise BuildError(f"{path}: no header line")
    names = ", ".join(f'"{columns[h.lower()][0]}"' for h in header)
    marks = ", ".join("?" for _ in header)
    statement = f'INSERT INTO "{table}" ({names}) VALUES ({marks})'
    db.execute("SAVEPOINT load")
    try:
        db.executemany(statement, rows)
    except sqlite3.Error as error:
        # Undo the partial load and insert row by row to name the offending line.
        db.execute("ROLLBACK TO load")
        for line_number, row in zip(line_numbers, rows):
            try:
                db.execute(statement, row)
            except sqlite3.Error as row_error:
                raise BuildError(f"{path}:{line_number}: {row_error}") from None
        raise BuildError(f"{path}: {error}") from None
    db.execute("RELEASE load")
    return len(rows)


def tsv_table_name(filename):
    for suffix in (".tsv.gz", ".tsv"):
        if filename.endswith(suffix):
            return filename[: -len(suffix)]
    return None


def build_one(source, out, name, quiet):
    folder = os.path.join(source, name)
    schema = os.path.join(folder, "schema.sql")
    if not os.path.isfile(schema):
        raise BuildError(f"{schema}: missing")
    target = os.path.join(out, name + ".dbm")
    temporary = target + ".tmp"
    if os.path.exists(temporary):
        os.remove(temporary)
    db = sqlite3.connect(temporary, isolation_level=None)
    try:
        db.execute("PRAGMA journal_mode = OFF")
        db.execute("PRAGMA synchronous = OFF")
        db.execute("BEGIN")
        files = sorted(os.listdir(folder))
        scripts = ["schema.sql"] + [f for f in files if f.endswith(".sql") and f != "schema.sql"]
        for script in scripts:
            path = os.path.join(folder, script)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            try:
                for statement in split_sql(text, path):
                    db.execute(statement)
            except sqlite3.Error as error:
                raise BuildError(f"{path}: {error}") from None
        counts = []
        for filename in files:
            path = os.path.join(folder, filename)
            if os.path.isdir(path):
                # A folder named after a table holds that table's rows split over several
                # files (the interpretation sets: one file per planet), loaded in name order.
                parts = sorted(f for f in os.listdir(path) if tsv_table_name(f) is not None)
                if parts:
                    counts.append((filename, sum(load_tsv(db, os.path.join(path, f), filename)
                                                 for f in parts)))
                continue
            table = tsv_table_name(filename)
            if table is None:
                continue
            counts.append((table, load_tsv(db, path, table)))
        db.execute("COMMIT")
        result = db.execute("PRAGMA integrity_check").fetchall()
        if result != [("ok",)]:
            raise BuildError(f"{target}: integrity check failed: {result[:5]}")
        db.execute("VACUUM")
    except BaseException:
        db.close()
        if os.path.exists(temporary):
            os.remove(temporary)
        raise
    db.close()
    os.replace(temporary, target)
    if not quiet:
        summary = ", ".join(f"{t} {n}" for t, n in counts) or "no rows"
        print(f"{name}.dbm: {summary}")


def split_sql(text, path):
    """Splits a script into complete statements (sqlite3.complete_statement decides)."""
    statements = []
    current = ""
    for line in text.splitlines(keepends=True):
        current += line
        if sqlite3.complete_statement(current):
            statement = current.strip()
            if statement:
                statements.append(statement)
            current = ""
    rest = "\n".join(l for l in current.splitlines() if not l.strip().startswith("--")).strip()
    if rest:
        raise BuildError(f"{path}: unterminated statement at the end: {rest[:60]!r}")
    return statements


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default=os.path.dirname(os.path.abspath(__file__)),
                        help="the data folder (default: the folder of this script)")
    parser.add_argument("--out", required=True, help="the program folder to write into")
    parser.add_argument("--only", action="append", choices=DATABASES,
                        help="build only this database (repeatable)")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    try:
        for name in args.only or DATABASES:
            build_one(args.source, args.out, name, args.quiet)
    except BuildError as error:
        print(f"build_databases: error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
