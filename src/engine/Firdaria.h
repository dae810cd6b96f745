// Firdaria: the planetary periods of life. Nine major periods of fixed lengths (75 years in
// all) in an order set by a day or a night birth, each planetary period cut into seven equal
// sub-periods, for two cycles (150 years) from the birth.
#pragma once

#include <vector>

namespace orvelan {

// Years of a major period by ruler: 1 Sun 10, 2 Moon 9, 3 Mercury 13, 4 Venus 8, 5 Mars 7,
// 6 Jupiter 12, 7 Saturn 11, 37 lunar node 3, 38 opposite node 2 (0 for any other object).
int FirdariaYears(int ruler);

// Whether the birth counts as by day, and the sunrise and sunset (Sun's centre at 0°, hours
// of local zone time; -1 the Sun stays up, -2 it stays down) it was judged by.
struct BirthSect {
    bool day = true;
    double rise = -1.0;
    double set = -1.0;
};
// An unknown birth time is a day birth. Otherwise the birth is by day between sunrise and
// sunset, on a day the Sun does not set, and before the previous evening's sunset when that
// falls after local midnight (sunset - 24 h); by night on a day the Sun does not rise.
BirthSect FirdariaSect(bool timeKnown, double birthLocal, double zoneHours, double latitude, double longitude);

struct FirdariaRow {
    double start = 0.0;  // local civil moment
    double age = 0.0;    // years of 365.25 days from the birth
    int ruler = 0;       // ruler of the major period
    int subRuler = 0;    // ruler of the sub-period; 0 for a node period (one row)
    bool periodStart = false;  // the first row of a major period
};

// The 102 rows of two cycles from the birth (local civil moment). A night birth puts the
// nodes at the end of its order with `nodesAtEnd`, after Mars otherwise. A period ends on
// the same calendar date and clock time (seconds dropped) its years later; a birth on
// 29 February ends a period in a common year on 28 February.
std::vector<FirdariaRow> FirdariaPeriods(double birthLocal, bool dayBirth, bool nodesAtEnd);

// The row whose start is at or before `now` and whose next row starts after it, both
// compared in Universal Time: `rowStartsUT` holds the rows' starts as Julian days. -1 when
// `now` lies before the first row or after the last.
int CurrentFirdariaRow(const std::vector<double>& rowStartsUT, double nowUT);

}  // namespace orvelan
