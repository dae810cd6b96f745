#!/usr/bin/env python3
"""Writes the C++ tables of the planetary mean elements with periodic terms.

Input: data/ephemeris/planet-mean-elements.tsv (VSOP87 elliptic elements in the form of
Simon et al. 1994; its header describes the columns). Output: one .cpp file that defines a
SeriesSet (engine/PlanetSeries.h) under the given name.

The numbers are copied as they stand in the data file (never re-rounded). A sin row and a
cos row on the same argument of the same element become one term. With --threshold, a term
is kept only when its largest geocentric effect over 1601..3000 reaches the threshold
(arcseconds); see the estimate in geocentric_effect().
"""
import argparse
import math
import re
import sys

# The layout of the table of powers e^{i m l} (engine/PlanetSeries.h).
MAX_MULTIPLE = 32
POWER_STRIDE = 2 * MAX_MULTIPLE + 1

BODIES = ["Earth", "Mercury", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"]
ELEMENTS = ["a", "lambda", "k", "h", "q", "p"]
LONGITUDES = ["Me", "V", "E", "Ma", "J", "S", "U", "N"]

# Mean heliocentric distance r and least geocentric distance (AU) of each body, for the
# size of a term as seen from the Earth. The Earth's own terms move the Sun vector that
# every planet is built on; they are seen largest from Mars at a close opposition.
GEOMETRY = {
    "Earth": (1.0, 0.37),
    "Mercury": (0.387, 0.55),
    "Mars": (1.524, 0.37),
    "Jupiter": (5.203, 3.95),
    "Saturn": (9.555, 8.0),
    "Uranus": (19.19, 17.3),
    "Neptune": (30.07, 28.8),
}

# 1601-01-01 and 3000-12-31 in Julian centuries from J2000.0.
T_FIRST, T_LAST = -4.0, 10.01
ARCSEC_PER_RAD = 180.0 / math.pi * 3600.0

NUMBER = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")
MEAN_LONGITUDE = re.compile(r"l(Me|V|E|Ma|J|S|U|N)\s*=\s*([0-9.]+)\s*\+\s*([0-9.]+)\*T")


def number(text, where):
    if not NUMBER.match(text):
        sys.exit(f"{where}: not a number: {text!r}")
    return text


def literal(text):
    """A C++ double literal with the digits of the data file."""
    if "." in text or "e" in text or "E" in text:
        return text
    return text + ".0"


def geocentric_effect(body, element, sin_amp, cos_amp):
    """Largest geocentric angle (arcsec) the term can cause between 1601 and 3000."""
    r, nearest = GEOMETRY[body]
    if element == "a":
        scale = 1.0 / nearest  # a radial shift seen across the least distance
    elif element == "lambda":
        scale = r / nearest
    else:
        scale = 2.0 * r / nearest  # k, h move the position by up to twice; q, p the latitude
    largest = 0.0
    steps = 280
    for i in range(steps + 1):
        t = T_FIRST + (T_LAST - T_FIRST) * i / steps
        s = sum(float(c) * t**j for j, c in enumerate(sin_amp))
        c = sum(float(c) * t**j for j, c in enumerate(cos_amp))
        largest = max(largest, math.hypot(s, c))
    return largest * 1e-7 * scale * ARCSEC_PER_RAD


def read(path):
    mean_longitudes = {}
    polys = {}
    terms = {}  # (body, element) -> ordered dict: argument -> [sin amps, cos amps]
    rows = 0
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            where = f"{path}:{lineno}"
            if line.startswith("#"):
                for m in MEAN_LONGITUDE.finditer(line):
                    mean_longitudes[m.group(1)] = (number(m.group(2), where), number(m.group(3), where))
                continue
            if not line.strip():
                continue
            fields = line.split("\t")
            body, element, kind = fields[0], fields[1], fields[2]
            if body not in BODIES or element not in ELEMENTS:
                sys.exit(f"{where}: unknown body or element {body!r} {element!r}")
            key = (body, element)
            if kind == "poly":
                if len(fields) != 7:
                    sys.exit(f"{where}: a poly row has 7 fields")
                polys[key] = [number(x, where) for x in fields[3:7]]
                continue
            if kind not in ("sin", "cos") or len(fields) != 15:
                sys.exit(f"{where}: a sin/cos row has 15 fields")
            amps = [number(fields[3], where), number(fields[4], where),
                    number(fields[13], where), number(fields[14], where)]
            multiples = tuple(int(x) for x in fields[5:13])
            if any(abs(m) > MAX_MULTIPLE for m in multiples):
                sys.exit(f"{where}: a multiple beyond {MAX_MULTIPLE}")
            if sum(1 for m in multiples if m) > 4:
                sys.exit(f"{where}: more than four mean longitudes in one argument")
            entry = terms.setdefault(key, {}).setdefault(multiples, [["0"] * 4, ["0"] * 4])
            target = entry[0] if kind == "sin" else entry[1]
            if any(float(x) != 0.0 for x in target):
                sys.exit(f"{where}: a second {kind} row on the same argument")
            entry[0 if kind == "sin" else 1] = amps
            rows += 1
    if sorted(mean_longitudes) != sorted(LONGITUDES):
        sys.exit(f"{path}: the header does not give all eight mean longitudes")
    for body in BODIES:
        for element in ELEMENTS:
            if (body, element) not in polys:
                sys.exit(f"{path}: no poly row for {body} {element}")
    return mean_longitudes, polys, terms, rows


def generate(path, symbol, threshold):
    mean_longitudes, polys, terms, rows = read(path)
    out = []
    out.append(f"// Generated by generate_planet_series.py from {path.split('/')[-1]}; do not edit.")
    out.append("// Source: VSOP87 elliptic elements (Bretagnon & Francou 1988) in the form of Simon et al. (1994).")
    out.append('#include "engine/PlanetSeries.h"')
    out.append("")
    out.append("namespace orvelan {")
    out.append(f"static_assert(kMaxMultiple == {MAX_MULTIPLE} && kPowerStride == {POWER_STRIDE}, \"regenerate with the engine's table layout\");")
    out.append("namespace {")
    max_multiple = [0] * 8
    kept_rows = 0
    bodies = []
    for body in BODIES:
        arguments = {}
        element_tables = []
        for element in ELEMENTS:
            kept = []
            for multiples, (sin_amp, cos_amp) in terms.get((body, element), {}).items():
                if threshold > 0 and geocentric_effect(body, element, sin_amp, cos_amp) < threshold:
                    continue
                index = arguments.setdefault(multiples, len(arguments))
                kept.append((index, sin_amp, cos_amp))
                kept_rows += sum(1 for amp in (sin_amp, cos_amp) if any(float(x) != 0.0 for x in amp))
                for i, m in enumerate(multiples):
                    max_multiple[i] = max(max_multiple[i], abs(m))
            name = f"{symbol}_{body}_{element}"
            if kept:
                out.append(f"const SeriesTerm {name}[] = {{")
                for index, sin_amp, cos_amp in kept:
                    amp = ", ".join(f"{{{literal(c)}, {literal(s)}}}" for c, s in zip(cos_amp, sin_amp))
                    out.append(f"    {{{index}, {{{amp}}}}},")
                out.append("};")
                element_tables.append((name, len(kept)))
            else:
                element_tables.append(("nullptr", 0))
        arg_name = f"{symbol}_{body}_arguments"
        if arguments:
            out.append(f"const SeriesArgument {arg_name}[] = {{")
            for multiples in arguments:
                nz = [(i, m) for i, m in enumerate(multiples) if m]
                power = [str(i * POWER_STRIDE + MAX_MULTIPLE + m) for i, m in nz] + ["0"] * (4 - len(nz))
                out.append(f"    {{{len(nz)}, {{{', '.join(power)}}}}},")
            out.append("};")
        else:
            arg_name = "nullptr"
        bodies.append((body, arg_name, len(arguments), element_tables))
    out.append("}  // namespace")
    out.append("")
    out.append(f"extern const SeriesSet {symbol};")
    out.append(f"const SeriesSet {symbol} = {{")
    out.append("    {")
    for body, arg_name, arg_count, element_tables in bodies:
        out.append(f"        {{{arg_name}, {arg_count}, {{  // {body}")
        for element, (name, count) in zip(ELEMENTS, element_tables):
            poly = ", ".join(literal(x) for x in polys[(body, element)])
            out.append(f"            {{{{{poly}}}, {name}, {count}}},")
        out.append("        }},")
    out.append("    },")
    out.append("    {")
    for key in LONGITUDES:
        c0, c1 = mean_longitudes[key]
        out.append(f"        {{{literal(c0)}, {literal(c1)}}},  // l{key}")
    out.append("    },")
    out.append(f"    {{{', '.join(str(m) for m in max_multiple)}}},")
    out.append(f"    {threshold!r},")
    out.append(f"    {kept_rows},")
    out.append("};")
    out.append("")
    out.append("}  // namespace orvelan")
    return "\n".join(out) + "\n", kept_rows, rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--input", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--symbol", required=True, help="name of the SeriesSet to define")
    parser.add_argument("--threshold", type=float, default=0.0,
                        help="least geocentric effect of a kept term, arcseconds (0 keeps all)")
    args = parser.parse_args()
    text, kept, rows = generate(args.input, args.symbol, args.threshold)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"{args.symbol}: {kept} of {rows} periodic rows kept (threshold {args.threshold} arcsec)")


if __name__ == "__main__":
    main()
