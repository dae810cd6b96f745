"""Standard offset, EU-rule flag and yearly time-change rows of one IANA zone.

The offsets are read through Python's zoneinfo from the machine's compiled IANA time-zone
database (Debian's tzdata in /usr/share/zoneinfo). Standard library only.

A year's row describes the local civil year y (y-01-01 00:00:00 .. y-12-31 23:59:59):
  no row   the standard offset `Zona` all year
  Typ 0    one other offset (`Standard`) all year
  Typ 1    `Posun1` from `Start1` to `Stop1` (both ends included), `Zona` otherwise
  Typ 2    as Typ 1, then `Posun2` from `Start2` to `Stop2`; period 1 wins where both apply
Every change is written in the wall-clock time of the offset in force before it, so a
summer period starts at the skipped hour and ends at the end of the repeated hour.
A run of offsets B,C,B between two stretches of `Zona` is written as nested periods:
period 2 covers the whole run with B and period 1 the inner C.
"""
import datetime
import os
import zoneinfo

FIRST_YEAR = 1900
LAST_YEAR = 2100
DAY = 86400
_EPOCH = datetime.datetime(1970, 1, 1)
_UTC = datetime.timezone.utc


def tzdata_version():
    """The version line of the compiled database zoneinfo reads ("2025b"), or None."""
    for folder in zoneinfo.TZPATH:
        path = os.path.join(folder, "tzdata.zi")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                first = f.readline().split()
            if len(first) >= 3 and first[1] == "version":
                return first[2]
    return None


def reference_year(version):
    """The year whose offsets count as "current": the year of the tzdata release."""
    return int(version[:4])


def _offset(tz, ts):
    return int(datetime.datetime.fromtimestamp(ts, tz).utcoffset().total_seconds())


def _ts(year, month=1, day=1):
    return int(datetime.datetime(year, month, day, tzinfo=_UTC).timestamp())


def transitions(tz, first_year=FIRST_YEAR, last_year=LAST_YEAR):
    """Every change of the UTC offset as (utc seconds, offset before, offset after).

    Sampled daily and bisected to the second. No two changes of any zone in the
    database lie less than three days apart in 1900-2100, so a daily step misses none.
    """
    start = _ts(first_year - 1, 12, 29)
    end = _ts(last_year + 1, 1, 4)
    result = []
    prev_ts = start
    prev = _offset(tz, start)
    for ts in range(start + DAY, end, DAY):
        cur = _offset(tz, ts)
        if cur != prev:
            lo, hi = prev_ts, ts  # offset(lo) == prev, offset(hi) == cur
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if _offset(tz, mid) == prev:
                    lo = mid
                else:
                    hi = mid
            result.append((hi, prev, cur))
        prev_ts, prev = ts, cur
    return result


def _wall(seconds):
    """A naive wall-clock second count as "YYYY-MM-DD HH:MM:SS"."""
    return (_EPOCH + datetime.timedelta(seconds=seconds)).strftime("%Y-%m-%d %H:%M:%S")


def year_segments(tz, trans, year):
    """The local year as [(start wall, end wall, offset)], wall times as naive seconds.

    A segment ends at the wall time (in its own offset) at which the next one starts
    (written in the same offset: the offset before the change).
    """
    l0 = _ts(year)
    l1 = _ts(year + 1)
    inside = [(t + old, old, new) for (t, old, new) in trans if l0 <= t + old < l1]
    if inside:
        first_off = inside[0][1]
    else:
        first_off = _offset(tz, l0 + 180 * DAY)
    segs = []
    start, off = l0, first_off
    for wall, old, new in inside:
        if wall > start:
            segs.append((start, wall, old))
        start, off = wall, new
    segs.append((start, l1 - 1, off))
    return segs


def _seconds_with(segs, offset):
    return sum(e - s for (s, e, o) in segs if o == offset)


def standard_offset(tz, trans, ref_year):
    """The current standard offset (seconds): the lowest offset of the reference year,
    unless it holds for less than a quarter of the year (a suspension such as Morocco's
    Ramadan time); then the offset that holds longest. Negative summer time (Dublin's
    winter "GMT" in the main tzdata form) thus still gives the lower offset.
    """
    segs = year_segments(tz, trans, ref_year)
    offsets = sorted({o for (_, _, o) in segs})
    year_len = segs[-1][1] - segs[0][0]
    lowest = offsets[0]
    if _seconds_with(segs, lowest) * 4 >= year_len:
        return lowest
    return max(offsets, key=lambda o: _seconds_with(segs, o))


def _last_sunday(year, month):
    d = datetime.date(year, month, 31)
    return d - datetime.timedelta(days=(d.weekday() + 1) % 7)


def follows_eu_rule(trans, zona, ref_year, years=6):
    """True when, from the reference year on, summer time is zona + 1 h from 01:00 UTC on
    the last Sunday of March to 01:00 UTC on the last Sunday of October (EU directive
    2000/84/EC, art. 2-3) and there is no other change."""
    for y in range(ref_year, ref_year + years):
        changes = [c for c in trans if _ts(y) <= c[0] < _ts(y + 1)]
        march = _last_sunday(y, 3)
        october = _last_sunday(y, 10)
        want = [
            (_ts(march.year, march.month, march.day) + 3600, zona, zona + 3600),
            (_ts(october.year, october.month, october.day) + 3600, zona + 3600, zona),
        ]
        if changes != want:
            return False
    return True


def _period(segs, i, j, offset):
    return (segs[i][0], segs[j][1], offset)


def _exact_periods(segs, zona):
    """Up to two periods that reproduce the year exactly, or None."""
    runs = []
    cur = []
    for k, seg in enumerate(segs):
        if seg[2] != zona:
            cur.append(k)
        elif cur:
            runs.append(cur)
            cur = []
    if cur:
        runs.append(cur)
    periods = []
    for run in runs:
        offs = [segs[k][2] for k in run]
        if len(run) == 1:
            periods.append(_period(segs, run[0], run[0], offs[0]))
        elif len(run) == 2:
            periods.append(_period(segs, run[0], run[0], offs[0]))
            periods.append(_period(segs, run[1], run[1], offs[1]))
        elif len(run) == 3 and offs[0] == offs[2]:
            # B,C,B: the inner C first (it wins), the whole run with B second.
            periods.append(_period(segs, run[1], run[1], offs[1]))
            periods.append(_period(segs, run[0], run[2], offs[0]))
        else:
            return None
    if len(periods) > 2:
        return None
    return periods


def _encoded(segs, zona, periods):
    """(segment, offset the periods give for it) for every segment of the year."""
    out = []
    for seg in segs:
        got = zona
        for ps, pe, po in periods:
            if ps <= seg[0] and seg[1] <= pe:
                got = po
                break
        out.append((seg, got))
    return out


def _encoded_error(segs, zona, periods):
    """The error of the periods over the year: seconds wrong times the error in seconds."""
    return sum((e - s) * abs(got - o) for (s, e, o), got in _encoded(segs, zona, periods))


def wrong_seconds(segs, zona, periods):
    """(seconds of the year the periods get wrong, the largest error in seconds)."""
    wrong = [(e - s, abs(got - o)) for (s, e, o), got in _encoded(segs, zona, periods)
             if got != o]
    return sum(w for w, _ in wrong), max((d for _, d in wrong), default=0)


def _least_wrong_periods(segs, zona):
    """The one or two periods (on segment boundaries) whose offsets are least wrong: the
    smallest sum over the year of the time wrong times the size of the error."""
    offsets = sorted({o for (_, _, o) in segs if o != zona})
    cands = [_period(segs, i, j, o)
             for i in range(len(segs)) for j in range(i, len(segs)) for o in offsets]
    best = None
    for p1 in cands:
        for p2 in [None] + cands:
            periods = [p1] if p2 is None else [p1, p2]
            key = (_encoded_error(segs, zona, periods), len(periods))
            if best is None or key < best[0]:
                best = (key, periods)
    return best[1], wrong_seconds(segs, zona, best[1])


def year_row(tz, trans, zona, year):
    """(row dict or None, (wrong seconds, largest error), segments) for one year; zona in
    seconds. The wrong seconds are 0 for a year the row reproduces exactly."""
    segs = year_segments(tz, trans, year)
    if len(segs) == 1:
        if segs[0][2] == zona:
            return None, (0, 0), segs
        return {"Typ": 0, "Standard": segs[0][2]}, (0, 0), segs
    periods = _exact_periods(segs, zona)
    wrong = (0, 0)
    if periods is None:
        periods, wrong = _least_wrong_periods(segs, zona)
    row = {"Typ": len(periods), "Standard": zona}
    for n, (s, e, o) in enumerate(periods, start=1):
        row[f"Start{n}"] = _wall(s)
        row[f"Stop{n}"] = _wall(e)
        row[f"Posun{n}"] = o
    return row, wrong, segs


def hours(seconds):
    """Offset seconds as decimal hours, exact to the second in its text form."""
    return repr(round(seconds / 3600.0, 12))


def zone_data(zone_id, ref_year):
    """Zona (seconds), Skupina, [(year, row)] and [(year, wrong seconds, segments)]."""
    tz = zoneinfo.ZoneInfo(zone_id)
    trans = transitions(tz)
    zona = standard_offset(tz, trans, ref_year)
    skupina = 1 if follows_eu_rule(trans, zona, ref_year) else 0
    rows = []
    misfits = []
    for y in range(FIRST_YEAR, LAST_YEAR + 1):
        row, wrong, segs = year_row(tz, trans, zona, y)
        if row is not None:
            rows.append((y, row))
        if wrong[0]:
            misfits.append((y, wrong, segs, row))
    return zona, skupina, rows, misfits


LC_COLUMNS = ["Stat", "Rok", "Typ", "Standard", "Start1", "Stop1", "Posun1",
              "Start2", "Stop2", "Posun2"]


def lc_fields(stat_id, year, row):
    """The LC columns of one row as texts (None for NULL)."""
    out = {"Stat": str(stat_id), "Rok": str(year), "Typ": str(row["Typ"]),
           "Standard": hours(row["Standard"])}
    for n in (1, 2):
        out[f"Start{n}"] = row.get(f"Start{n}")
        out[f"Stop{n}"] = row.get(f"Stop{n}")
        out[f"Posun{n}"] = hours(row[f"Posun{n}"]) if f"Posun{n}" in row else None
    return [out[c] for c in LC_COLUMNS]
