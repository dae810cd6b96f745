/*
 * Computes one body at a time for ephemeris rows. Sun, Moon and planets are light-corrected, minor
 * bodies come from their tables, and the other objects get only a longitude. A sign ingress is
 * found by sampling the object's longitude hourly, then by the minute. A quarter is read from two
 * successive elongations.
 */
#include "engine/Ephemeris.h"

#include <cmath>
#include <limits>

#include "engine/Chart.h"
#include "engine/ChartTables.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {
// The % 12 keeps the result in 1..12 even when the normalized longitude reaches 360.
int SignOf(double lambda) { return static_cast<int>(std::floor(Normalize360(lambda) / 30.0)) % 12 + 1; }
}  // namespace

PL EphemerisBody(const ChartTables& tables, int object, double jd) {
    PL pl;
    if (object == obj::Sun) {
        pl = ComputeSun(jd).pl;
        ApplyLightCorrection(obj::Sun, pl);
    } else if (object == obj::Moon) {
        // The Moon's computation takes the Sun's longitude at the same jd.
        const SunRecord sun = ComputeSun(jd);
        pl = ComputeMoon(jd, sun.vector.longitude).moon;
        ApplyLightCorrection(obj::Moon, pl);
    } else if (object >= obj::Mercury && object <= obj::Pluto) {
        pl = ComputePlanet(object, jd).pl;
        ApplyLightCorrection(object, pl);
    } else if (IsMinorBody(object)) {
        // Minor bodies are numbered from 1 within their own table.
        pl = ComputeMinorBody(tables, object - obj::FirstMinorBody + 1, jd).pl;
    } else {
        pl.delka = ObjectLongitudeAt(tables, object, jd);
    }
    return pl;
}

double SpeedDegreesPerDay(int object, const PL& pl) {
    const double mean = MeanDailyMotion(object);
    if (mean == 0.0 || !IsSet(pl.rychlost)) return std::numeric_limits<double>::quiet_NaN();
    return pl.rychlost * mean;
}

double FindSignIngress(const ChartTables& tables, int object, double jd) {
    auto sign = [&](double t) { return SignOf(ObjectLongitudeAt(tables, object, t)); };
    const double start = jd - 1.0;
    const int first = sign(start);
    int h = 1;
    // Stops at the first hourly sample whose sign differs. A change first seen after hour 26, or
    // not within 49 hours, gives -1.
    for (; h <= 49; ++h)
        if (sign(start + h / 24.0) != first) break;
    if (h > 26) return -1.0;
    // The minute scan starts at the last hourly sample still in the old sign.
    const double hour = start + (h - 1) / 24.0;
    int m = 1;
    for (; m <= 121; ++m)
        if (sign(hour + m / 1440.0) != first) break;
    // A change first seen after minute 65 of that hour, or not at all, gives -1.
    if (m > 65) return -1.0;
    return hour + m / 1440.0;
}

int PassedQuarter(double before, double now) {
    int passed = -1;
    for (int angle : {0, 90, 180, 270})
        if (IsOnShorterArc(before, now, angle) && std::fmod(before - angle + 360.0, 360.0) != 0.0) passed = angle;
    return passed;
}

}  // namespace orvelan
