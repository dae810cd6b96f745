// The European Union summer-time rule (Directive 2000/84/EC, articles 2 and 3): summer time
// from 01:00 UTC on the last Sunday of March to 01:00 UTC on the last Sunday of October,
// one hour ahead of the standard zone.
#pragma once

namespace orvelan {

struct EuSummerTime {
    int marchDay = 0;    // the last Sunday of March
    int octoberDay = 0;  // the last Sunday of October
    double start = 0.0;  // civil day count, local standard time
    double stop = 0.0;   // civil day count, local summer time
    double posun = 0.0;  // the summer offset, zona + 1
};

// The rule for year y in a zone of `zona` hours: the start at (h + 1):m on the March day,
// the stop at (h + 2):m on the October day, where h is zona truncated towards zero and m
// the minutes of its fraction (truncated, without sign).
EuSummerTime EuRule(int year, double zona);

}  // namespace orvelan
