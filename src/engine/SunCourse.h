// The Sun's course over one day at a place, as the Sun window shows it: the apparent
// altitude (refraction by Bennett's formula), the culmination and the day's altitude curve.
#pragma once

#include <array>

namespace orvelan {

// Refraction in degrees for a true altitude in degrees: Bennett's formula
// R = cot(h_a + 7.31 / (h_a + 4.4)) arcminutes (J. Meeus, Astronomical Algorithms, 2nd ed.,
// eq. 16.3) for the apparent altitude h_a = h + R, solved by iteration. None while the true
// altitude is at or below -0.8333° (the upper limb below the horizon).
double BennettRefraction(double trueAltitude);

// The Sun's apparent altitude (true altitude + BennettRefraction) at a local civil moment.
double SunApparentAltitude(double zoneHours, double longitude, double latitude, double localCivil);

constexpr int kSunCourseSamples = 96;

struct SunCourse {
    double transit = 0.0;       // hours of local zone time, 0..24
    double culmination = 0.0;   // apparent altitude at the transit, degrees
    // Apparent altitude at k/95 of the day, k = 0..95 (00:00 to 24:00).
    std::array<double, kSunCourseSamples> altitude{};
};
// The course of the local date's day: the transit from SunriseSunset (on a day without rise
// or set the same formula gives it), the culmination at the transit and the samples.
SunCourse ComputeSunCourse(double zoneHours, double latitude, double longitude, double localDate);

}  // namespace orvelan
