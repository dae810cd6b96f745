#include "store/ZoneEuRule.h"

#include <cmath>

#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// The last Sunday of a month with 31 days. For 1900-2099 this equals the short form
// 31 - ((floor(5y/4) + 4) mod 7) for March and 31 - ((floor(5y/4) + 1) mod 7) for October;
// that form assumes a leap year every fourth year and is one day off in 2100.
int LastSunday(int year, int month) { return 31 - DayOfWeek(EncodeCivil(year, month, 31)); }

}  // namespace

EuSummerTime EuRule(int year, double zona) {
    EuSummerTime r;
    r.marchDay = LastSunday(year, 3);
    r.octoberDay = LastSunday(year, 10);
    const int h = static_cast<int>(zona);  // truncated towards zero
    const int m = static_cast<int>(std::fabs(zona - h) * 60.0 + 1e-9);
    // The hours may step past the day (a zone of +23 does not exist, but stay well-defined).
    r.start = EncodeCivil(year, 3, r.marchDay) + ((h + 1) * 60.0 + m) / 1440.0;
    r.stop = EncodeCivil(year, 10, r.octoberDay) + ((h + 2) * 60.0 + m) / 1440.0;
    r.posun = zona + 1.0;
    return r;
}

}  // namespace orvelan
