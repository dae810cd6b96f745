#include "engine/SkyEvents.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Chart.h"
#include "engine/ChartTables.h"
#include "engine/MoonPoints.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// The Sun of a moment, corrected for light time.
PL CorrectedSun(double jd) {
    PL sun = ComputeSun(jd).pl;
    ApplyLightCorrection(obj::Sun, sun);
    return sun;
}

// The Moon's elongation from the Sun of the same moment, reckoned before the light
// corrections as in a chart.
double MoonElongation(double jd) { return ComputeMoon(jd, ComputeSun(jd).vector.longitude).moon.FazeStupne; }

// Hourly steps from `start` until the target lies between two successive values, then
// minute steps through that hour. A target exactly on a sample is found in the interval
// that ends there.
double TwoStageSearch(const std::function<double(double)>& value, double target, double start, int hourLimit) {
    // Every moment is start + a whole number of minutes, so that the end of the last minute
    // of an hour is exactly that hour's sample.
    auto at = [start](int minutes) { return start + minutes * kMinuteStep; };
    double previous = value(start);
    int g = 1;
    for (;; ++g) {
        if (g >= hourLimit) return -1.0;
        const double v = value(at(60 * g));
        if (IsOnShorterArc(previous, v, target)) break;
        previous = v;
    }
    const int hourStart = 60 * (g - 1);
    double before = previous;
    for (int i = 1; i <= 70; ++i) {
        const double t = at(hourStart + i);
        const double v = value(t);
        if (IsOnShorterArc(before, v, target)) return i <= 68 ? t : -1.0;
        before = v;
    }
    return -1.0;
}

}  // namespace

double ApplyHorizonRefraction(double h) {
    if (h > -0.8333) return h + (1.0 - h / 90.0) * 34.0 / 60.0;
    return h;
}

double SunTrueAltitude(double zoneHours, double longitude, double latitude, double localCivil) {
    const double jd = JulianDayFromCivil(localCivil, zoneHours);
    const PL sun = CorrectedSun(jd);
    const double lambda = sun.delka * kDegToRad;
    const double beta = 0.0;
    const double delta = sun.deklinace * kDegToRad;
    const double eps = MeanObliquity(jd);

    // Right ascension from the light-corrected longitude and the uncorrected declination: the
    // cosine may exceed 1 by a hair near the equinoxes, so it is clamped.
    const double c = std::cos(beta) * std::cos(lambda) / std::cos(delta);
    const double s = (std::cos(beta) * std::sin(lambda) * std::cos(eps) - std::sin(beta) * std::sin(eps)) / std::cos(delta);
    double alpha = std::acos(std::clamp(c, -1.0, 1.0));
    if (s < 0.0) alpha = 2.0 * kPi - alpha;

    const double hourAngle = (LocalSiderealTime(longitude, jd) - alpha * kRadToDeg) * kDegToRad;
    const double phi = latitude * kDegToRad;
    const double x = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(hourAngle);
    return x > 1.0 ? 90.0 : x < -1.0 ? -90.0 : std::asin(x) * kRadToDeg;
}

double SunAltitude(double zoneHours, double longitude, double latitude, double localCivil) {
    return ApplyHorizonRefraction(SunTrueAltitude(zoneHours, longitude, latitude, localCivil));
}

double EquationOfTime(double jd) {
    const double t = CenturiesSinceJ2000(jd);
    const double l = Normalize360(280.5 + 36000.8 * t) * kDegToRad;
    return (592.0 - t) * std::sin(2.0 * l) - (103.0 + 13.0 * t) * std::sin(l) - (448.0 - 4.0 * t) * std::cos(l);
}

SunDay SunriseSunset(double h0, double zoneHours, double latitude, double longitude, double localDate) {
    SunDay day;
    const double jd = JulianDayFromCivil(std::floor(localDate), zoneHours);
    const PL sun = CorrectedSun(jd);
    const double eps = MeanObliquity(jd);
    const double delta = GuardedAsin(std::sin(sun.delka * kDegToRad) * std::sin(eps), kPi / 2.0);
    const double eot = EquationOfTime(jd) * kPi / 43200.0;  // radians
    const double lon = longitude * kPi / 180.0;
    const double zone = zoneHours * kPi / 12.0;

    double transit = std::fmod(zone + kPi - lon - eot, 2.0 * kPi);
    if (transit < 0.0) transit += 2.0 * kPi;
    day.transit = transit * 12.0 / kPi;

    const double phi = latitude * kDegToRad;
    const double c = (std::sin(h0 * kDegToRad) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
    if (c < -1.0) {
        day.rise = day.set = -1.0;
        day.dayLength = 24.0;
        day.noon = kUnset;
        return day;
    }
    if (c > 1.0) {
        day.rise = day.set = -2.0;
        day.dayLength = 0.0;
        day.noon = kUnset;
        return day;
    }
    const double h = GuardedAcos(c, 0.0);
    day.dayLength = 24.0 * h / kPi;
    double first = std::fmod(zone + kPi - h - lon - eot, 2.0 * kPi);
    if (first < 0.0) first += 2.0 * kPi;
    const double t = first * 12.0 / kPi;
    day.noon = t + day.dayLength / 2.0;
    day.rise = day.noon - day.dayLength / 2.0;
    day.set = day.noon + day.dayLength / 2.0;
    return day;
}

double FindLongitudeCrossing(const ChartTables& tables, int object, double longitude, double jd) {
    const bool sidereal = tables.settings->GetBool("Sider", false);
    auto value = [&](double t) {
        const double l = ObjectLongitudeAt(tables, object, t);
        return sidereal ? SiderealLongitude(*tables.settings, t, l) : l;
    };
    return TwoStageSearch(value, longitude, jd - 1.0, 30);
}

double FindSunLongitudeCrossing(double longitude, double jd) {
    return TwoStageSearch([](double t) { return CorrectedSun(t).delka; }, longitude, jd - 1.0, 30);
}

double FindMoonPhaseCrossing(double elongation, double jd) {
    return TwoStageSearch(MoonElongation, elongation, jd - 1.0, 30);
}

double FindMoonPhaseCrossingWide(double elongation, double jd) {
    return TwoStageSearch(MoonElongation, elongation, jd - 2.0, 50);
}

}  // namespace orvelan
