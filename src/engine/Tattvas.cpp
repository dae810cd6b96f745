/*
 * Splits a day into sixty tattva periods as day fractions starting at sunrise, using SunriseSunset
 * at the geometric horizon. TattvaPeriodAt finds the period holding a time, and TattvaTime formats
 * a start. Both compare in whole seconds, wrapped modulo a day.
 */
#include "engine/Tattvas.h"

#include <cmath>
#include <cstdio>

#include "engine/SkyEvents.h"

namespace orvelan {

namespace {

constexpr long long kDaySeconds = 86400;

// Only values above 1 are reduced, so exactly 1.0 is kept as the midnight that ends the day.
double ReduceToDay(double f) {
    while (f > 1.0) f -= 1.0;
    return f;
}

long long Seconds(double fraction) {
    // Rounds to whole seconds and wraps into [0, 86400): 1.0 becomes 86400 and then 0, and
    // negative values wrap forward.
    const long long s = std::llround(fraction * kDaySeconds);
    return ((s % kDaySeconds) + kDaySeconds) % kDaySeconds;
}

}  // namespace

TattvaDay TattvaPeriods(const SunDay& sun, bool dayAndNight) {
    TattvaDay t;
    t.sunrise = sun.rise;
    t.sunset = sun.set;
    t.dayLength = sun.dayLength;
    // Rise and set values of -1 or -2 (Sun always up or never up) leave `valid` false and every
    // start at 0.
    if (sun.rise < 0.0 || sun.set < 0.0) return t;
    t.valid = true;
    const double rise = sun.rise / 24.0;
    if (!dayAndNight) {
        for (int i = 0; i < 60; ++i) t.start[static_cast<std::size_t>(i)] = ReduceToDay(rise + i / 60.0);
    } else {
        // Example: a 12-hour day gives d = 0.5/30 = 1/60 of a day, so each period is 24 minutes.
        const double d = sun.dayLength / 24.0 / 30.0;
        const double n = (1.0 - sun.dayLength / 24.0) / 30.0;
        for (int i = 0; i < 30; ++i) t.start[static_cast<std::size_t>(i)] = ReduceToDay(rise + i * d);
        for (int i = 30; i < 60; ++i) t.start[static_cast<std::size_t>(i)] = ReduceToDay(sun.set / 24.0 + (i - 30) * n);
    }
    return t;
}

TattvaDay TattvaPeriodsAt(double localDate, double zoneHours, double latitude, double longitude, bool dayAndNight) {
    return TattvaPeriods(SunriseSunset(horizon::Geometric, zoneHours, latitude, longitude, std::floor(localDate)),
                         dayAndNight);
}

int TattvaPeriodAt(const TattvaDay& day, double timeOfDay) {
    if (!day.valid) return 0;
    const long long t = Seconds(timeOfDay - std::floor(timeOfDay));
    for (int i = 0; i < 60; ++i) {
        const long long from = Seconds(day.start[static_cast<std::size_t>(i)]);
        const long long to = Seconds(day.start[static_cast<std::size_t>((i + 1) % 60)]);
        // Working modulo a day lets a period that crosses midnight still match. From 86000 to 400
        // the span is 800, and t = 100 has offset 500, which is less than 800.
        const long long span = ((to - from) % kDaySeconds + kDaySeconds) % kDaySeconds;
        const long long offset = ((t - from) % kDaySeconds + kDaySeconds) % kDaySeconds;
        if (offset < span) return i + 1;
    }
    return 0;
}

// Example: first = 3 and row = 4 give (2+3)%5+1 = 1.
int TattvaOfRow(int row, int first) { return (first - 1 + row - 1) % 5 + 1; }

std::string TattvaTime(double start) {
    const long long s = Seconds(start);
    char buf[8];
    // Whole seconds become hours and minutes; leftover seconds are dropped, not rounded.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 3600, s / 60 % 60);
    return buf;
}

}  // namespace orvelan
