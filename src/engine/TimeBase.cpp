/*
 * Converts between calendar fields, a linear civil day count from 1899-12-30 and Julian days. It
 * also supplies the angle, precession, sidereal-time and guarded trigonometry helpers that the
 * computations share. Calendar encoding uses integer day-from-1970 algorithms shifted by the civil
 * epoch constant, which is computed once at start-up. Julian days differ from civil counts by a
 * fixed offset. SiderealOffset and SettingInt read the settings source, and SettingInt throws
 * SettingError on text that is not an integer.
 */
#include "engine/TimeBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/EngineError.h"
#include "engine/Settings.h"

namespace orvelan {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant, "chrono-Compatible
// Low-Level Date Algorithms"); the same integer arithmetic as Fliegel and Van Flandern.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // Counting years from March puts the leap day last: 2000-02-29 becomes day 365 of year 1999 in
    // this counting.
    y -= m <= 2;
    // Floor division for negative years: y = -1 gives era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // With this offset 1970-01-01 gives 0 (era 4, yoe 369, doy 306, doe 135080).
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    // Floor division again, so negative counts fall into the era before.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March (10 is January, 11 is February), which is why the year is raised
    // by one for those two months.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// 1899-12-30 counted from 1970-01-01.
const long long kCivilEpochDays = DaysFromCivil(1899, 12, 30);

}  // namespace

bool IsValidDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // 1900 is not a leap year; 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

double EncodeCivil(int year, int month, int day, int hour, int minute, double second) {
    // The day is not checked: 2001-02-31 rolls over to the count of 2001-03-03.
    const long long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kCivilEpochDays;
    // Example: 1900-01-01 12:00 is 2 days past the epoch plus half a day, giving 2.5.
    return static_cast<double>(days) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

double EncodeCivil(const CivilDateTime& t) {
    return EncodeCivil(t.year, t.month, t.day, t.hour, t.minute, t.second + t.millisecond / 1000.0);
}

CivilDateTime DecodeCivil(double civil) {
    CivilDateTime t;
    double dayPart = std::floor(civil);
    // Rounding can reach a full day (0.99999999999 gives 86400000 ms), and that day is carried
    // into the date.
    long long ms = std::llround((civil - dayPart) * 86400000.0);
    if (ms >= 86400000LL) {
        ms -= 86400000LL;
        dayPart += 1.0;
    }
    // Flooring keeps the fraction positive: -0.75 gives day -1 with 6 hours, so 1899-12-29 06:00.
    CivilFromDays(static_cast<long long>(dayPart) + kCivilEpochDays, t.year, t.month, t.day);
    t.hour = static_cast<int>(ms / 3600000);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

int CivilYear(double civil) { return DecodeCivil(civil).year; }

int DayOfWeek(double civil) {
    // 1899-12-30 was a Saturday.
    const long long d = static_cast<long long>(std::floor(civil));
    // Day 0 gives 6 (Saturday). The double modulo keeps negative days in range: day -1 gives 5.
    return static_cast<int>(((d + 6) % 7 + 7) % 7);
}

double JulianDayFromCivil(double localCivil, double zoneHours) {
    // The subtraction is done on the linear instant, so moments before 1899-12-30 are right too.
    return localCivil - zoneHours / 24.0 + kCivilEpochJD;
}

double CivilFromJulianDay(double jd) { return jd - kCivilEpochJD; }

double CenturiesSinceJ2000(double jd) { return (jd - kJ2000) / 36525.0; }

double MeanObliquity(double jd) {
    const double t = CenturiesSinceJ2000(jd);
    // Polynomial in Julian centuries; at J2000 it gives 23.4392911111 degrees before the
    // conversion to radians.
    const double deg = 23.4392911111 - 0.0130041667 * t - 0.00000016388889 * t * t + 0.00000050361111 * t * t * t;
    return deg * kDegToRad;
}

double PrecessionSinceJ2000(double jd) {
    const double t = CenturiesSinceJ2000(jd);
    // Years here are 365-day spans from 2451544.5 (2000-01-01 0h), while t counts centuries from
    // noon.
    const double years = (jd - 2451544.5) / 365.0;
    return (0.0002438175029226924 + 0.0000001077255999425389 * t) * years;
}

double LocalSiderealTime(double longitudeDeg, double jd) {
    const double t = CenturiesSinceJ2000(jd);
    // Seconds polynomial in t. The UT seconds since midnight and the longitude at 240 seconds per
    // degree are added next.
    double s = 24110.54841 + 8640184.812866 * t + 0.093104 * t * t - 0.0000062 * std::pow(t, 3.0);
    // Whole UT seconds of the day; milliseconds are dropped.
    const double dayStart = std::floor(jd - 0.5);
    // Julian days start at noon, so jd - 0.5 makes midnight a whole number.
    long long ms = std::llround((jd - 0.5 - dayStart) * 86400000.0);
    if (ms >= 86400000LL) ms -= 86400000LL;
    // The integer division drops the milliseconds.
    s += static_cast<double>(ms / 1000);
    s += longitudeDeg * 3600.0 / 15.0;
    // The [0, 86400] range maps to [0, 360] degrees, so 86400 seconds gives 360.
    s = NormalizeAngle(s, 0.0, 86400.0, 86400.0);
    return s * 360.0 / 86400.0;
}

double SiderealOffset(const SettingsSource& settings, double jd) {
    // The offset is zero at 0h UT on 20 March of the base year (default text "221") and grows with
    // the precession after it.
    const int baseYear = SettingInt(settings, "JarniBod", "221");
    const double baseJd = JulianDayFromCivil(EncodeCivil(baseYear, 3, 20), 0.0);
    return (PrecessionSinceJ2000(jd) - PrecessionSinceJ2000(baseJd)) * kRadToDeg;
}

double SiderealLongitude(const SettingsSource& settings, double jd, double tropicalDeg) {
    return Normalize360(tropicalDeg - SiderealOffset(settings, jd));
}

double NormalizeAngle(double value, double low, double high, double period) {
    if (!std::isfinite(value) || period <= 0.0) return value;
    // Far-away values are first brought near the range in one step; the loops below
    // then decide the bounds exactly as stepping by whole periods would.
    const double span = 4.0 * period;
    // fmod keeps the sign of value - low, so the result may still lie below low; the loops finish
    // the job.
    if (value < low - span || value > high + span) value = low + std::fmod(value - low, period);
    while (value < low) value += period;
    while (value > high) value -= period;
    return value;
}

double AngularSeparation(double a, double b) {
    double d = std::fabs(a - b);
    // Example: 350 and 10 give d = 340, reported as 20.
    if (d > 180.0) d = std::fabs(360.0 - d);
    return d;
}

double MidpointLongitude(double a, double b) {
    const double d = std::fabs(a - b);
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    if (d <= 180.0) return lo + d / 2.0;
    // The shorter arc crosses 0 here. For 340 and 30, m = 340 + 25 = 365, reduced to 5. For 350
    // and 10 the result is 360, which is kept.
    double m = hi + (lo + 360.0 - hi) / 2.0;
    while (m > 360.0) m -= 360.0;
    return m;
}

bool IsOnShorterArc(double a, double b, double x) {
    if (a == -1.0 || b == -1.0 || x == -1.0) return false;
    a = Normalize360(a);
    b = Normalize360(b);
    x = Normalize360(x);
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // An arc of exactly 180 is taken as the wrapping one: for 10 and 190, x = 100 is false and x =
    // 0 is true.
    if (hi - lo < 180.0) return lo <= x && x <= hi;
    return x <= lo || x >= hi;
}

double DmsToRadians(double degrees, double arcminutes, double arcseconds) {
    // 10800 arcminutes and 648000 arcseconds make 180 degrees.
    return degrees * kPi / 180.0 + arcminutes * kPi / 10800.0 + arcseconds * kPi / 648000.0;
}

double LongitudeStep(double earlier, double later) {
    double d = later - earlier;
    while (d > 180.0) d -= 360.0;
    while (d <= -180.0) d += 360.0;
    // Example: from 350 to 10 gives 20; from 10 to 190 gives 180, not -180.
    return d;
}

double MeanDailyMotion(int object) {
    // Values are arcminutes per day divided by 60.
    switch (object) {
        case 1: return 59.0 / 60.0;
        case 2: return 13.0 + 11.0 / 60.0;
        case 3: return 59.0 / 60.0;
        case 4: return 59.0 / 60.0;
        case 5: return 31.0 / 60.0;
        case 6: return 12.0 / 60.0;
        case 7: return 5.0 / 60.0;
        case 8: return 2.0 / 60.0;
        case 9: return 1.0 / 60.0;
        case 10: return 0.5 / 60.0;
        default: return 0.0;
    }
}

double GuardedAsin(double x, double fallback) {
    // The negated test also sends NaN to the fallback.
    if (!(x >= -1.0 && x <= 1.0)) return fallback;
    return std::asin(x);
}

double GuardedAcos(double x, double fallback) {
    if (!(x >= -1.0 && x <= 1.0)) return fallback;
    return std::acos(x);
}

double GuardedAtanRatio(double numerator, double denominator, double fallback) {
    // Plain atan, so the result lies in (-pi/2, pi/2) whatever the signs. A ratio that overflows
    // to infinity gives the fallback.
    if (denominator == 0.0 || !std::isfinite(numerator / denominator)) return fallback;
    return std::atan(numerator / denominator);
}

int SettingInt(const SettingsSource& settings, const std::string& key, const std::string& def) {
    const std::string text = settings.GetString(key, def);
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // strtol skips leading spaces, so " 12" passes, but "12 ", "" and "x" throw.
    if (text.empty() || end == text.c_str() || *end != '\0')
        throw SettingError("Setting \"" + key + "\" is not a whole number: \"" + text + "\"");
    return static_cast<int>(v);
}

}  // namespace orvelan
