#!/usr/bin/env python3
"""Writes data/texty/COVERAGE.md: how far each shipped interpretation set covers the keys of
Sun..Pluto, ASC and MC that the reports ask for, and which of them still have no text.

The shipped sets are the tables of Sady.tsv whose folder data/texty/<Tbl>/ holds their
texts (*.tsv with the columns Typ Planeta1 Znameni1 Dum1 Aspekt Planeta2 Znameni2 Dum2 Titul
Vyklad). A key counts as covered when a row has exactly that key.

Aspect kinds are written K S Q T O (conjunction, sextile, square, trine, opposition).

Expected keys (object codes: 1..10 Sun..Pluto, 13 ASC, 15 MC, 31..42 cusps I..XII):
  natal (Typ 1): 1..10 in each sign and each house; ASC and MC in each sign; the aspects
    1..5 between every pair of {1..10, 13, 15}, lower code first; cusps 31..42 in each sign.
  partner (Typ 2) and transit (Typ 3): P1 in 1..10 in natal house H (T P1 0 0 0 0 0 H); the
    aspects 1..5 of P1 in 1..10 to natal P2 in {1..10, 13, 15} (T P1 0 0 A P2 0 0).

usage: coverage.py [--check] [FOLDER]   (FOLDER defaults to this script's folder)
Without --check the file is written when its content changed. With --check nothing is
written and the exit status is 1 when the file is missing or differs from what it should
be. Standard library only.
"""

import os
import sys

PLANETS = list(range(1, 11))
ANGLES = [13, 15]
MAJOR = list(range(1, 6))
CUSPS = list(range(31, 43))
SIGNS = list(range(1, 13))
HOUSES = list(range(1, 13))

NAMES = {1: "Sun", 2: "Moon", 3: "Mercury", 4: "Venus", 5: "Mars", 6: "Jupiter", 7: "Saturn",
         8: "Uranus", 9: "Neptune", 10: "Pluto", 13: "ASC", 15: "MC"}
NAMES.update({31 + i: "cusp " + r for i, r in enumerate(
    "I II III IV V VI VII VIII IX X XI XII".split())})
SIGN_NAMES = "Ari Tau Gem Can Leo Vir Lib Sco Sag Cap Aqu Pis".split()
ASPECT_NAMES = {1: "K", 2: "S", 3: "Q", 4: "T", 5: "O"}  # the aspect kinds' abbreviations
KINDS = ((1, "natal"), (2, "partner"), (3, "transit"))


def expected_groups(typ):
    """(group title, [(label of the first object, detail, key), ...]) in report order."""
    groups = []
    if typ == 1:
        groups.append(("in signs", [(NAMES[p], SIGN_NAMES[z - 1], (1, p, z, 0, 0, 0, 0, 0))
                                    for p in PLANETS + ANGLES for z in SIGNS]))
        groups.append(("in houses", [(NAMES[p], str(h), (1, p, 0, h, 0, 0, 0, 0))
                                     for p in PLANETS for h in HOUSES]))
        objects = PLANETS + ANGLES
        groups.append(("aspects", [(f"{NAMES[p1]}-{NAMES[p2]}", ASPECT_NAMES[a], (1, p1, 0, 0, a, p2, 0, 0))
                                   for i, p1 in enumerate(objects) for p2 in objects[i + 1:] for a in MAJOR]))
        groups.append(("cusps in signs", [(NAMES[c], SIGN_NAMES[z - 1], (1, c, z, 0, 0, 0, 0, 0))
                                          for c in CUSPS for z in SIGNS]))
    else:
        groups.append(("in natal houses", [(NAMES[p], str(h), (typ, p, 0, 0, 0, 0, 0, h))
                                           for p in PLANETS for h in HOUSES]))
        groups.append(("aspects to natal objects", [(f"{NAMES[p1]}-{NAMES[p2]}", ASPECT_NAMES[a],
                                                     (typ, p1, 0, 0, a, p2, 0, 0))
                                                    for p1 in PLANETS for p2 in PLANETS + ANGLES for a in MAJOR]))
    return groups


def read_sets(folder):
    """[(Tbl, Nazev)] of Sady.tsv in file order."""
    sets = []
    header = None
    with open(os.path.join(folder, "Sady.tsv"), encoding="utf-8") as f:
        for line in f.read().split("\n"):
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                continue
            row = dict(zip(header, fields))
            sets.append((row["Tbl"], row["Nazev"]))
    return sets


def read_keys(set_folder):
    """(set of keys, row count) of every *.tsv of a set's folder."""
    keys, rows = set(), 0
    for name in sorted(os.listdir(set_folder)):
        if not name.endswith(".tsv"):
            continue
        header = None
        with open(os.path.join(set_folder, name), encoding="utf-8") as f:
            for line in f.read().split("\n"):
                if not line or line.startswith("#"):
                    continue
                fields = line.split("\t")
                if header is None:
                    header = fields
                    continue
                rows += 1
                try:
                    keys.add(tuple(int(v) for v in fields[:8]))
                except ValueError:
                    pass  # check_texts.py reports it
    return keys, rows


def missing_lines(title, expected, keys):
    missing = [(first, detail) for first, detail, key in expected if key not in keys]
    if not missing:
        return []
    if len(missing) == len(expected):
        return [f"- {title}: all {len(expected)} missing"]
    by_first = {}
    total = {}
    for first, _, _ in expected:
        total[first] = total.get(first, 0) + 1
    for first, detail in missing:
        by_first.setdefault(first, []).append(detail)
    parts = []
    for first, details in by_first.items():
        parts.append(f"{first} (all)" if len(details) == total[first] else f"{first} ({' '.join(details)})")
    return [f"- {title}: " + "; ".join(parts)]


def render(folder):
    out = ["# Coverage of the interpretation sets",
           "",
           "Generated by `data/texty/coverage.py` during the data build; do not edit. A key counts",
           "when its set has a text with exactly that key. Expected keys: Sun..Pluto in signs and",
           "houses, ASC and MC in signs, the five major aspects between Sun..Pluto, ASC and MC (lower",
           "object code first) and the cusps in signs for natal texts; Sun..Pluto in the natal houses",
           "and in the five major aspects to natal Sun..Pluto, ASC and MC for partner and transit texts.",
           "Aspects: K conjunction, S sextile, Q square, T trine, O opposition.",
           ""]
    for tbl, nazev in read_sets(folder):
        set_folder = os.path.join(folder, tbl)
        if os.path.isdir(set_folder):
            keys, rows = read_keys(set_folder)
        else:
            keys, rows = set(), 0
        out += [f"## {tbl} ({nazev})", "", f"Rows: {rows}", "",
                "| Kind | Expected | With text | Missing |", "|---|---:|---:|---:|"]
        details = []
        for typ, kind in KINDS:
            groups = expected_groups(typ)
            expected = [e for _, g in groups for e in g]
            have = sum(1 for _, _, key in expected if key in keys)
            out.append(f"| {kind} | {len(expected)} | {have} | {len(expected) - have} |")
            lines = [line for title, g in groups for line in missing_lines(title, g, keys)]
            if lines:
                details += ["", f"Missing {kind} keys:", ""] + lines
        out += details + [""]
    return "\n".join(out)


def main(argv):
    args = argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    folder = args[0] if args else os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(folder, "COVERAGE.md")
    text = render(folder)
    try:
        with open(target, encoding="utf-8") as f:
            current = f.read()
    except FileNotFoundError:
        current = None
    if check:
        if current != text:
            print(f"{target} is stale: run data/texty/coverage.py")
            return 1
        return 0
    if current != text:
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
