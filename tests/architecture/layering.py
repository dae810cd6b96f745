#!/usr/bin/env python3
"""The layers of the source tree, checked on the text of the sources:
- src/engine is plain C++: no Qt and no SQLite header;
- src/store is plain C++ over SQLite: no Qt header;
- src/report (the text reports over engine and store) is plain C++: no Qt header and none of
  the store's SQL headers (Database.h, Statement.h, sqlite3.h);
- every SQL statement and every SQLite call lives in src/store;
- the window folders under src/gui include each other without a cycle, and gui/common
  includes no other window folder.
Prints one line per breach and exits 1 when there is any."""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src")
include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
qt_header = re.compile(r"^(Q[A-Z]\w*|Qt\w*/.*|q\w+\.h)$")
sql = re.compile(r"sqlite3_|SELECT |INSERT |UPDATE |DELETE FROM")

breaches = []
gui_edges = {}
for path in sorted(src.rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    rel = path.relative_to(src)
    text = path.read_text(encoding="utf-8")
    headers = include.findall(text)
    layer = rel.parts[0]
    if layer == "engine":
        for h in headers:
            if qt_header.match(h) or "sqlite" in h.lower():
                breaches.append(f"{rel}: the engine includes {h}")
    if layer == "report":
        for h in headers:
            if qt_header.match(h) or h in ("store/Database.h", "store/Statement.h") or "sqlite" in h.lower():
                breaches.append(f"{rel}: the report includes {h}")
    if layer == "store":
        for h in headers:
            if qt_header.match(h):
                breaches.append(f"{rel}: the store includes {h}")
    else:
        for number, line in enumerate(text.splitlines(), 1):
            if sql.search(line) or re.search(r'#\s*include\s*[<"]sqlite3\.h', line):
                breaches.append(f"{rel}:{number}: SQL outside the store: {line.strip()}")
    if layer == "gui" and len(rel.parts) > 2:
        folder = rel.parts[1]
        for h in headers:
            parts = h.split("/")
            if len(parts) > 2 and parts[0] == "gui" and parts[1] != folder:
                gui_edges.setdefault(folder, set()).add(parts[1])
                if folder == "common":
                    breaches.append(f"{rel}: gui/common includes the window folder {parts[1]} ({h})")

# A cycle among the window folders.
state = {}


def visit(folder, trail):
    state[folder] = "open"
    for nxt in sorted(gui_edges.get(folder, ())):
        if state.get(nxt) == "open":
            cycle = trail[trail.index(nxt):] + [nxt] if nxt in trail else [folder, nxt]
            breaches.append("window folders include each other in a cycle: " + " -> ".join(cycle))
        elif nxt not in state:
            visit(nxt, trail + [nxt])
    state[folder] = "done"


for folder in sorted(gui_edges):
    if folder not in state:
        visit(folder, [folder])

for b in breaches:
    print(b)
sys.exit(1 if breaches else 0)
