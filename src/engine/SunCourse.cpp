/*
 * Adds Bennett refraction to the Sun's true altitude and samples one local day: the transit comes
 * from SunriseSunset, then the apparent altitude is taken at the transit and at 96 evenly spaced
 * moments.
 */
#include "engine/SunCourse.h"

#include <cmath>

#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {
constexpr double kNoRefractionBelow = -0.8333;
}

double BennettRefraction(double h) {
    // Written as a negated test, this also returns 0 when h is NaN.
    if (!(h > kNoRefractionBelow)) return 0.0;
    double apparent = h;
    double r = 0.0;
    // The formula needs the apparent altitude, which itself depends on R, so the result is
    // iterated. At h = 0 the first pass gives about 34.5′ and the second about 28′.
    for (int i = 0; i < 6; ++i) {
        const double arg = (apparent + 7.31 / (apparent + 4.4)) * kDegToRad;
        r = 1.0 / std::tan(arg) / 60.0;
        apparent = h + r;
    }
    return r;
}

double SunApparentAltitude(double zoneHours, double longitude, double latitude, double localCivil) {
    const double h = SunTrueAltitude(zoneHours, longitude, latitude, localCivil);
    return h + BennettRefraction(h);
}

SunCourse ComputeSunCourse(double zoneHours, double latitude, double longitude, double localDate) {
    const double day = std::floor(localDate);
    SunCourse c;
    // The transit does not depend on the event altitude: SunriseSunset gives it on every day.
    c.transit = SunriseSunset(horizon::SunriseSunset, zoneHours, latitude, longitude, day).transit;
    // The transit is in hours, so dividing by 24 turns it into a fraction of the day.
    c.culmination = SunApparentAltitude(zoneHours, longitude, latitude, day + c.transit / 24.0);
    // The divisor 95 places the first sample at 00:00 and the last at the following midnight.
    for (int k = 0; k < kSunCourseSamples; ++k)
        c.altitude[static_cast<std::size_t>(k)] =
            SunApparentAltitude(zoneHours, longitude, latitude, day + static_cast<double>(k) / (kSunCourseSamples - 1));
    return c;
}

}  // namespace orvelan
