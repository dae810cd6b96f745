// Tattvas: the day from sunrise to the next sunrise divided into sixty periods, five tattvas
// repeating twelve times.
#pragma once

#include <array>
#include <string>

namespace orvelan {

struct SunDay;

struct TattvaDay {
    bool valid = false;          // false when the Sun does not rise or set that day
    double sunrise = 0.0, sunset = 0.0, dayLength = 0.0;  // local hours
    std::array<double, 60> start{};  // fractions of a day in [0, 1]
};

// Equal periods of 24 minutes from sunrise, or (dayAndNight) thirty periods from sunrise to
// sunset and thirty from sunset to the next sunrise.
TattvaDay TattvaPeriods(const SunDay& sun, bool dayAndNight);
// The same for a local date at a place, with the Sun's centre at the geometric horizon.
TattvaDay TattvaPeriodsAt(double localDate, double zoneHours, double latitude, double longitude, bool dayAndNight);

// The period 1..60 holding a time of day (fraction of a day): each period runs from its start
// up to, not including, the next start, compared in whole seconds.
int TattvaPeriodAt(const TattvaDay& day, double timeOfDay);
// The tattva 1..5 shown in grid row 1..5 when the first row shows `first`.
int TattvaOfRow(int row, int first);
// Grid column 1..12 and row 1..5 of a period.
inline int TattvaColumn(int period) { return (period - 1) / 5 + 1; }
inline int TattvaRow(int period) { return (period - 1) % 5 + 1; }
// "hh:nn" of a start; the midnight that ends the day reads "00:00".
std::string TattvaTime(double start);

}  // namespace orvelan
