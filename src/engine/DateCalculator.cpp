/*
 * Arithmetic on civil day counts, each cut to the whole minute by CutToMinute before use. A span
 * is a difference in whole minutes, shown in four units. An addition checks each amount against
 * its limit, then refuses results outside years 1..9999. A calendar-year move goes through the
 * date fields instead.
 */
#include "engine/DateCalculator.h"

#include <cmath>
#include <cstdlib>

#include "engine/TimeBase.h"

namespace orvelan {

namespace {
constexpr double kMinutesPerDay = 1440.0;
}

double CutToMinute(double civil) {
    // The fraction of a civil count is the time since the midnight before, also before 1899.
    const double day = std::floor(civil);
    // The 1e-7 keeps a minute whose fraction is stored slightly low, such as 10:01 (601/1440),
    // from flooring to 600.
    const double minutes = std::floor((civil - day) * kMinutesPerDay + 1e-7);
    return day + minutes / kMinutesPerDay;
}

DateSpan DateDifference(double a, double b) {
    // Whole minutes of the two day counts, so the minutes row carries no floating remainder.
    const long long ma = std::llround(CutToMinute(a) * kMinutesPerDay);
    const long long mb = std::llround(CutToMinute(b) * kMinutesPerDay);
    DateSpan span;
    // Example: a 1.5 days after b gives 2160 minutes, 1.5 days, 36 hours.
    span.minutes = ma - mb;
    const double m = static_cast<double>(span.minutes);
    span.days = m / kMinutesPerDay;
    span.hours = m / 60.0;
    span.years = span.days / kCalculatorYear;
    return span;
}

int ShiftFieldOutOfRange(const DateShift& s) {
    if (std::llabs(s.years) > kMaxShiftYears) return 1;
    if (std::llabs(s.days) > kMaxShiftDays) return 2;
    if (std::llabs(s.hours) > kMaxShiftHours) return 3;
    if (std::llabs(s.minutes) > kMaxShiftMinutes) return 4;
    return 0;
}

std::optional<double> AddToDate(double start, const DateShift& s, bool subtract) {
    // Checked before the products below, so they stay within representable values.
    if (ShiftFieldOutOfRange(s) != 0) return std::nullopt;
    const double sign = subtract ? -1.0 : 1.0;
    // A year here is kCalculatorYear days, not a calendar year.
    const double shift = static_cast<double>(s.years) * kCalculatorYear + static_cast<double>(s.days) +
                         static_cast<double>(s.hours) / 24.0 + static_cast<double>(s.minutes) / kMinutesPerDay;
    const double result = CutToMinute(start) + sign * shift;
    if (result < EncodeCivil(1, 1, 1) || result >= EncodeCivil(10000, 1, 1)) return std::nullopt;
    return result;
}

double AddCalendarYears(double civil, int years) {
    const CivilDateTime t = DecodeCivil(civil);
    const int year = t.year + years;
    // The day is clamped to the target month's length, e.g. 29 February 2024 plus 1 gives 28
    // February 2025.
    const int day = t.day > DaysInMonth(year, t.month) ? DaysInMonth(year, t.month) : t.day;
    return EncodeCivil(year, t.month, day, t.hour, t.minute);
}

}  // namespace orvelan
