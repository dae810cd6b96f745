#!/usr/bin/env python3
"""Writes data/program/Asteroid.tsv (rows of table "Asteroid") from the fitted minor-body
elements file: the rows are copied unchanged, numbered 1..26 in their order, with the
columns in the table's order. Usage: asteroid_from_minor_bodies.py SOURCE.tsv > Asteroid.tsv"""
import sys

SOURCE_COLUMNS = ["Nazev", "JD", "Epoch", "m", "w", "i", "e", "n", "Den"]
TABLE_COLUMNS = ["ID", "Nazev", "JD", "Epoch", "m", "w", "n", "i", "e", "Den"]


def main(path):
    comments, rows, header = [], [], None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                comments.append(line)
            elif header is None:
                header = line.split("\t")
                if header != SOURCE_COLUMNS:
                    sys.exit("unexpected columns: %r" % header)
            elif line:
                rows.append(dict(zip(header, line.split("\t"))))
    out = sys.stdout
    out.write("# Orbital elements of the 26 minor bodies, from the project's fitted element set "
              "(minor-bodies.tsv; provenance below), rows unchanged, numbered in order; written by data/tools/asteroid_from_minor_bodies.py.\n")
    for c in comments:
        out.write(c + "\n")
    out.write("\t".join(TABLE_COLUMNS) + "\n")
    for number, row in enumerate(rows, start=1):
        row["ID"] = str(number)
        out.write("\t".join(row[c] for c in TABLE_COLUMNS) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
