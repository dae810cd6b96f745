// Arithmetic on civil moments for the date calculator and the time tools: the span between
// two moments, a moment moved by years, days, hours and minutes, and a calendar date moved
// by whole years. Civil moments are the engine's linear day counts of local clock time
// (TimeBase.h), so a span is a plain difference of two counts: it does not depend on the
// zone or the summer time of the computer that runs it.
#pragma once

#include <optional>

namespace orvelan {

// The calculator's year: the tropical year as the single-precision number 365.2421875
// (365 + 31/128 days, exact in binary).
constexpr double kCalculatorYear = 365.2421875;

// The moment with its seconds and milliseconds dropped.
double CutToMinute(double civil);

// A - B, both cut to whole minutes, in four units.
struct DateSpan {
    double years = 0.0;      // in calculator years
    double days = 0.0;
    double hours = 0.0;
    long long minutes = 0;
};
DateSpan DateDifference(double a, double b);

// The amounts of an addition. The limits keep every result representable: beyond them a
// box's value is refused before any decoding.
struct DateShift {
    long long years = 0, days = 0, hours = 0, minutes = 0;
};
constexpr long long kMaxShiftYears = 9999;
constexpr long long kMaxShiftDays = 3700000;
constexpr long long kMaxShiftHours = 88000000;
constexpr long long kMaxShiftMinutes = 2000000000;
// 0 when every amount is within its limit, else 1 years, 2 days, 3 hours, 4 minutes: the
// first amount beyond its limit.
int ShiftFieldOutOfRange(const DateShift& shift);

// start (cut to the minute) + or - the amounts; none when an amount is beyond its limit
// or the result's year lies outside 1..9999.
std::optional<double> AddToDate(double start, const DateShift& shift, bool subtract);

// The same calendar date and clock time (hours and minutes) `years` later; 29 February
// becomes 28 February in a common year.
double AddCalendarYears(double civil, int years);

}  // namespace orvelan
