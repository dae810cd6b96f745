#!/usr/bin/env python3
"""Reference offsets for the zone comparison test, straight from Python's zoneinfo.

Usage: ZoneReference.py ZONE_LIST_FILE
Prints "V <tzdata version>", then per zone "Z <zone id>" followed by lines
"YYYY-MM-DD HH:MM:SS <offset seconds>" for local wall times 1900-2100: one every ten days
at a wandering hour and minute, and one a minute before and after every change of offset.
Wall times that are repeated or skipped at a change (zoneinfo's fold=0 and fold=1 answers
differ) are left out: no single offset is right for them. So is the instant that closes a
repeated span: the stored periods include their stop time, so there they still give the
offset before the change.
"""
import datetime
import os
import sys
import zoneinfo

UTC = datetime.timezone.utc


def version():
    for folder in zoneinfo.TZPATH:
        path = os.path.join(folder, "tzdata.zi")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                return f.readline().split()[2]
    return "unknown"


def offset_utc(tz, ts):
    return datetime.datetime.fromtimestamp(ts, tz).utcoffset().total_seconds()


def ambiguous(tz, wall):
    return wall.replace(tzinfo=tz, fold=0).utcoffset() != wall.replace(tzinfo=tz, fold=1).utcoffset()


def emit(tz, wall, out):
    if ambiguous(tz, wall) or ambiguous(tz, wall - datetime.timedelta(seconds=1)):
        return
    if 1900 <= wall.year <= 2100:
        off = wall.replace(tzinfo=tz).utcoffset()
        out.append(f"{wall:%Y-%m-%d %H:%M:%S} {int(off.total_seconds())}")


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        zones = [z.strip() for z in f if z.strip()]
    w = sys.stdout.write
    w(f"V {version()}\n")
    minute = datetime.timedelta(minutes=1)
    for zone in zones:
        tz = zoneinfo.ZoneInfo(zone)
        out = [f"Z {zone}"]
        k = 0
        day = datetime.datetime(1900, 1, 1)
        prev_ts = None
        prev_off = None
        while day.year <= 2100:
            wall = day + datetime.timedelta(hours=(k * 7) % 24, minutes=(k * 13) % 60)
            emit(tz, wall, out)
            ts = int(wall.replace(tzinfo=tz).timestamp())
            off = offset_utc(tz, ts)
            if prev_off is not None and off != prev_off:
                lo, hi = prev_ts, ts
                while hi - lo > 1:
                    mid = (lo + hi) // 2
                    if offset_utc(tz, mid) == prev_off:
                        lo = mid
                    else:
                        hi = mid
                # Offset changes again between the two samples are found from the next one.
                before = offset_utc(tz, hi - 1)
                after = offset_utc(tz, hi)
                base = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=hi)
                walls = [base + datetime.timedelta(seconds=before),
                         base + datetime.timedelta(seconds=after)]
                emit(tz, min(walls) - minute, out)
                emit(tz, max(walls) + minute, out)
                off = offset_utc(tz, ts)
            prev_ts, prev_off = ts, off
            day += datetime.timedelta(days=10)
            k += 1
        w("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
