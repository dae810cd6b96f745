#!/usr/bin/env python3
"""Checks the interpretation texts of the shipped sets (data/texty/<set>/*.tsv).

Each set folder holds the same file names; a file of one set holds the same keys, in the
same order, as the file of that name in every other set, because the three built-in sets
say the same thing in Czech, Slovak and English. Every row: the eight key columns as whole
numbers in their ranges, a title of at most 255 characters, and a text of 40 to 120 words
without tabs. Within a set no key and no text occurs twice.

Prints one line per fault and exits 1 when there is any. Standard library only.
"""

import os
import sys

SETS = ("VedurER", "AstroSK", "AstroEN")
HEADER = ["Typ", "Planeta1", "Znameni1", "Dum1", "Aspekt", "Planeta2", "Znameni2", "Dum2",
          "Titul", "Vyklad"]
OBJECT_CODES = set(range(0, 21)) | set(range(31, 43)) | set(range(100, 126)) \
    | set(range(200, 272)) | set(range(300, 365))


def words(text):
    return len(text.replace("\\n", " ").split())


def read_file(path, faults):
    rows = []
    with open(path, encoding="utf-8", newline="\n") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or not lines[0].startswith("#"):
        faults.append(f"{path}:1: the first line must be a comment naming the source")
    header_seen = False
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        if not header_seen:
            header_seen = True
            if fields != HEADER:
                faults.append(f"{path}:{number}: the header must be {' '.join(HEADER)}")
                return rows
            continue
        where = f"{path}:{number}"
        if len(fields) != len(HEADER):
            faults.append(f"{where}: {len(fields)} fields instead of {len(HEADER)}")
            continue
        try:
            key = tuple(int(v) for v in fields[:8])
        except ValueError:
            faults.append(f"{where}: a key column is not a whole number")
            continue
        typ, p1, z1, d1, a, p2, z2, d2 = key
        if typ not in (1, 2, 3) or p1 not in OBJECT_CODES or p1 == 0 or p2 not in OBJECT_CODES \
                or not 0 <= z1 <= 12 or not 0 <= z2 <= 12 or not 0 <= d1 <= 12 \
                or not 0 <= d2 <= 12 or not 0 <= a <= 20:
            faults.append(f"{where}: key {key} out of range")
        if typ == 1 and p2 and p1 >= p2:
            faults.append(f"{where}: a natal pair is stored with the lower object code first")
        if (a == 0) != (p2 == 0) and not (typ in (2, 3) and a == 0 and p2 == 0):
            faults.append(f"{where}: an aspect needs a second object and a second object an aspect")
        title, text = fields[8], fields[9]
        if not title.strip() or len(title) > 255:
            faults.append(f"{where}: the title is empty or longer than 255 characters")
        n = words(text)
        if not 40 <= n <= 120:
            faults.append(f"{where}: the text has {n} words (40 to 120)")
        if "\\" in text.replace("\\n", ""):
            faults.append(f"{where}: a backslash other than the line break escape \\n")
        rows.append((key, title, text, where))
    if not header_seen:
        faults.append(f"{path}: no header line")
    return rows


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    faults = []
    files = {}
    for s in SETS:
        d = os.path.join(folder, s)
        files[s] = sorted(f for f in os.listdir(d) if f.endswith(".tsv")) if os.path.isdir(d) else []
    names = sorted(set().union(*files.values()))
    seen_keys = {s: {} for s in SETS}
    seen_texts = {s: {} for s in SETS}
    for name in names:
        keys_by_set = {}
        for s in SETS:
            path = os.path.join(folder, s, name)
            if name not in files[s]:
                faults.append(f"{path}: missing (the other sets have it)")
                continue
            rows = read_file(path, faults)
            keys_by_set[s] = [r[0] for r in rows]
            for key, _, text, where in rows:
                if key in seen_keys[s]:
                    faults.append(f"{where}: key {key} also at {seen_keys[s][key]}")
                seen_keys[s][key] = where
                if text in seen_texts[s]:
                    faults.append(f"{where}: the same text as {seen_texts[s][text]}")
                seen_texts[s][text] = where
        reference = keys_by_set.get(SETS[0])
        for s in SETS[1:]:
            if s in keys_by_set and reference is not None and keys_by_set[s] != reference:
                faults.append(f"{os.path.join(folder, s, name)}: the keys differ from "
                              f"{os.path.join(folder, SETS[0], name)} (same keys, same order)")
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
