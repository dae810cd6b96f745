/*
 * Wraps the Swiss Ephemeris so tests get positions as a plain record. Each public call maps the
 * chart object to a library body, builds flags from the mode, calls swe_calc or swe_calc_ut and
 * converts the result array. A negative return code throws. Every call uses the analytical Moshier
 * mode without nutation.
 */
#include "engine/SweReference.h"

#include <swephexp.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace orvelan::reference {

namespace {

// Apparent adds no flag: without SEFLG_TRUEPOS the library applies light time and aberration
// itself.
int FlagsOf(SweMode mode) {
    int flags = SEFLG_MOSEPH | SEFLG_NONUT | SEFLG_SPEED;
    if (mode == SweMode::Geometric) flags |= SEFLG_TRUEPOS;
    if (mode == SweMode::GeometricJ2000) flags |= SEFLG_TRUEPOS | SEFLG_J2000;
    if (mode == SweMode::Heliocentric) flags |= SEFLG_HELCTR | SEFLG_TRUEPOS;
    return flags;
}

// Only four of the six values are kept; the latitude and distance speeds are dropped.
SwePosition ToPosition(int rc, const double xx[6], const char* err) {
    if (rc < 0) throw std::runtime_error(std::string("Swiss Ephemeris: ") + err);
    SwePosition p;
    p.longitude = xx[0];
    p.latitude = xx[1];
    p.distance = xx[2];
    p.speed = xx[3];
    return p;
}

}  // namespace

// The table follows the chart's object numbers, so object 1 is index 0. The range check comes
// before indexing.
int SweBodyOf(int object) {
    static const int kBodies[] = {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS,
                                  SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
    if (object < 1 || object > 10) throw std::invalid_argument("no reference body for object " + std::to_string(object));
    return kBodies[object - 1];
}

SwePosition SweAtTT(int object, double jdTT, SweMode mode) {
    double xx[6] = {};
    char err[AS_MAXCH] = {};
    const int rc = swe_calc(jdTT, SweBodyOf(object), FlagsOf(mode), xx, err);
    return ToPosition(rc, xx, err);
}

SwePosition SweAtUT(int object, double jdUT, SweMode mode) {
    double xx[6] = {};
    char err[AS_MAXCH] = {};
    const int rc = swe_calc_ut(jdUT, SweBodyOf(object), FlagsOf(mode), xx, err);
    return ToPosition(rc, xx, err);
}

double SweDeclinationAtTT(int object, double jdTT) {
    double xx[6] = {};
    char err[AS_MAXCH] = {};
    // SEFLG_EQUATORIAL makes xx[1] the declination, which is why the latitude field is returned.
    const int rc = swe_calc(jdTT, SweBodyOf(object), SEFLG_MOSEPH | SEFLG_NONUT | SEFLG_TRUEPOS | SEFLG_EQUATORIAL, xx, err);
    return ToPosition(rc, xx, err).latitude;
}

// fmod keeps the sign of a - b, so d starts in (-360, 360). For example, a = 10 and b = 350 give
// -340, then 20.
double LongitudeDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

}  // namespace orvelan::reference
