// The minor bodies from their orbital elements (objects 11..36).
#include <cmath>

#include "engine/ChartTables.h"
#include "engine/MinorBodyTable.h"
#include "engine/MoonPoints.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

struct Position {
    double longitude = 0.0;  // degrees [0, 360)
    double latitude = 0.0;   // degrees
    double declination = 0.0;
    double geocentricDistance = 0.0;
    double heliocentricDistance = 0.0;
};

// What every minor body shares at one moment: the geocentric Sun of date, the precession
// and the mean obliquity.
struct Moment {
    double jd = kUnset;
    double sunX = 0.0, sunY = 0.0;
    double cosP = 1.0, sinP = 0.0;
    double cosEps = 1.0, sinEps = 0.0;
};

// The Sun from the simple elements of date that Venus also uses (P. Schlyter, "How to
// compute planetary positions"), with Kepler's equation iterated.
Moment ComputeMoment(double jd) {
    Moment m;
    m.jd = jd;
    const double d = jd - 2451543.5;
    const double perihelion = (282.9404 + 0.0000470935 * d) * kDegToRad;
    const double anomaly = (356.0470 + 0.9856002585 * d) * kDegToRad;
    const double ecc = 0.016709 - 0.000000001151 * d;
    double ea = anomaly;
    for (int round = 0; round < 1000; ++round) {
        const double next = anomaly + ecc * std::sin(ea);
        const double change = std::fabs(next - ea);
        ea = next;
        if (change < 1e-7) break;
    }
    const double xv = std::cos(ea) - ecc;
    const double yv = std::sqrt(1.0 - ecc * ecc) * std::sin(ea);
    const double trueAnomaly = std::atan2(yv, xv);
    const double radius = std::hypot(xv, yv);
    m.sunX = radius * std::cos(trueAnomaly + perihelion);
    m.sunY = radius * std::sin(trueAnomaly + perihelion);
    const double precession = PrecessionSinceJ2000(jd);
    m.cosP = std::cos(precession);
    m.sinP = std::sin(precession);
    const double eps = MeanObliquity(jd);
    m.cosEps = std::cos(eps);
    m.sinEps = std::sin(eps);
    return m;
}

// A chart evaluates all bodies at its moment and the minute after: the last few moments are
// kept (they depend on the Julian day only).
const Moment& MomentAt(double jd) {
    thread_local Moment recent[4];
    thread_local int next = 0;
    for (const Moment& m : recent)
        if (m.jd == jd) return m;
    Moment& m = recent[next];
    next = (next + 1) % 4;
    m = ComputeMoment(jd);
    return m;
}

// One evaluation of a minor body: two-body motion from its J2000 elements, seen from the
// simple Sun of date. The elements stay in the J2000 frame; turning the heliocentric
// longitude on by the precession P(JD) brings the position to the equinox of date.
Position Evaluate(const MinorBodyElements& el, double jd, bool longitudeOnly) {
    const Moment& m = MomentAt(jd);

    // Mean motion (Gaussian year) and the semi-major axis from Kepler's third law.
    const double meanMotion = 360.0 / (std::sqrt(el.Den * el.Den * el.Den) * 365.2568984);
    const double period = 360.0 / meanMotion;
    const double a = std::cbrt(period * period / 133412.6018287879);

    double meanAnomaly = std::fmod((meanMotion * (jd - el.JD) + el.m) * kDegToRad, 2.0 * kPi);
    if (meanAnomaly < 0.0) meanAnomaly += 2.0 * kPi;
    double E = meanAnomaly;
    for (int round = 0; round < 1000; ++round) {
        const double step = (E - el.e * std::sin(E) - meanAnomaly) / (1.0 - el.e * std::cos(E));
        E -= step;
        if (std::fabs(step) < 1e-7) break;
    }
    const double xv = a * (std::cos(E) - el.e);
    const double yv = a * std::sqrt(1.0 - el.e * el.e) * std::sin(E);
    const double r = std::hypot(xv, yv);

    // Heliocentric J2000 position: the orbit's unit vectors P (to the perihelion) and Q
    // (90 degrees on in the orbit), the same rotation as by the argument of latitude v + w.
    const double cO = std::cos(el.n * kDegToRad), sO = std::sin(el.n * kDegToRad);
    const double cw = std::cos(el.w * kDegToRad), sw = std::sin(el.w * kDegToRad);
    const double ci = std::cos(el.i * kDegToRad), si = std::sin(el.i * kDegToRad);
    const double x = xv * (cw * cO - sw * sO * ci) - yv * (sw * cO + cw * sO * ci);
    const double y = xv * (cw * sO + sw * cO * ci) + yv * (cw * cO * ci - sw * sO);
    const double z = (xv * sw + yv * cw) * si;

    // Turned by the precession and seen from the Earth.
    const double gx = x * m.cosP - y * m.sinP + m.sunX;
    const double gy = x * m.sinP + y * m.cosP + m.sunY;
    const double gz = z;

    Position p;
    double lambda = std::atan2(gy, gx) * kRadToDeg;
    if (lambda < 0.0) lambda += 360.0;
    if (lambda >= 360.0) lambda -= 360.0;
    p.longitude = lambda;
    if (longitudeOnly) return p;

    p.geocentricDistance = std::sqrt(gx * gx + gy * gy + gz * gz);
    p.heliocentricDistance = r;
    p.latitude = GuardedAsin(gz / p.geocentricDistance, kPi / 2.0) * kRadToDeg;
    // Declination from the vector turned to the equator by the mean obliquity.
    const double ye = gy * m.cosEps - gz * m.sinEps;
    const double ze = gy * m.sinEps + gz * m.cosEps;
    p.declination = std::atan2(ze, std::hypot(gx, ye)) * kRadToDeg;
    return p;
}

// A stationary body is stepped on minute by minute for at most a day.
constexpr int kMaxRetrogradeSteps = 1440;

}  // namespace

MinorBodyRecord ComputeMinorBody(const MinorBodyElements& el, const std::array<int, 13>& rulers, double jd) {
    MinorBodyRecord r;
    if (!HasUsableElements(el)) return r;
    const Position first = Evaluate(el, jd, false);
    PL& p = r.pl;
    p.delka = first.longitude;
    p.sirka = first.latitude;
    p.deklinace = first.declination;
    p.Vzdalenost_Geo = first.geocentricDistance;
    p.Vzdalenost_helio = first.heliocentricDistance;
    int sign = static_cast<int>(std::floor(first.longitude / 30.0)) + 1;
    if (sign > 12) sign = 1;
    p.znameni = sign;
    p.Vladce = rulers[static_cast<std::size_t>(sign)];

    // The direction of motion from the next minute in which the longitude changes.
    p.retr = false;
    for (int step = 1; step <= kMaxRetrogradeSteps; ++step) {
        const double later = Evaluate(el, jd + step * kMinuteStep, true).longitude;
        if (later != first.longitude) {
            p.retr = LongitudeStep(first.longitude, later) < 0.0;
            break;
        }
    }

    // The body is seen from the simple Sun of its moment, in the plane of the ecliptic.
    const Moment& m = MomentAt(jd);
    r.sun.X = m.sunX;
    r.sun.Y = m.sunY;
    r.sun.Z = 0.0;
    r.sun.longitude = ComputeSun(jd).vector.longitude;
    return r;
}

MinorBodyRecord ComputeMinorBody(const ChartTables& tables, int index, double jd) {
    if (index < 1 || index > obj::MinorBodyCount) return MinorBodyRecord();
    const std::size_t row = static_cast<std::size_t>(index - 1);
    // A body without a row, or whose row carries no elements, stays unset.
    if (row >= tables.minorBodies.size()) return MinorBodyRecord();
    return ComputeMinorBody(tables.minorBodies[row], tables.rulers, jd);
}

}  // namespace orvelan
