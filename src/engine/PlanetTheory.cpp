#include "engine/PlanetTheory.h"

#include <cmath>
#include <stdexcept>

#include "engine/TimeBase.h"

namespace orvelan {

namespace {

constexpr double kTwoPi = 2.0 * kPi;
constexpr double kArcsecToRad = kPi / 648000.0;

// Into [0, 2 pi).
double Turn(double rad) {
    double x = std::fmod(rad, kTwoPi);
    if (x < 0.0) x += kTwoPi;
    if (x >= kTwoPi) x -= kTwoPi;
    return x;
}

// Into [0, 360).
double Degrees360(double rad) {
    double x = std::fmod(rad * kRadToDeg, 360.0);
    if (x < 0.0) x += 360.0;
    if (x >= 360.0) x -= 360.0;
    return x;
}

// The angle of the vector (x, y) in [0, 2 pi); 0 for the null vector.
double AngleOf(double x, double y) { return Turn(std::atan2(y, x)); }

// Kepler's equation: the fixed point of E <- M + e sin E as far as double precision takes
// it (at most 1000 rounds, the last value used). Newton's method brings E next to the
// fixed point in a few steps; the iteration itself then settles it, ending when two
// successive values are equal or when they alternate between two neighbouring doubles
// (which the plain iteration from E = M often ends in, using all 1000 rounds).
double EccentricAnomaly(double meanAnomaly, double e) {
    const double m = std::remainder(meanAnomaly, kTwoPi);
    double ecc = m;
    for (int round = 0; round < 20; ++round) {
        const double delta = (ecc - e * std::sin(ecc) - m) / (1.0 - e * std::cos(ecc));
        ecc -= delta;
        if (std::fabs(delta) < 1e-12) break;
    }
    double before = kUnset;
    for (int round = 0; round < 1000; ++round) {
        const double next = m + e * std::sin(ecc);
        if (next == ecc) break;
        if (next == before) break;
        before = ecc;
        ecc = next;
    }
    return ecc;
}

double TrueAnomaly(double eccentricAnomaly, double e) {
    return 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(eccentricAnomaly / 2.0));
}

// Inclination from q = sin(i/2) cos(node) and p = sin(i/2) sin(node); pi when the arcsine fails.
double Inclination(double q, double p) {
    const double s = std::sqrt(q * q + p * p);
    return s <= 1.0 ? 2.0 * std::asin(s) : kPi;
}

SeriesBody SeriesBodyOf(int object) {
    switch (object) {
        case obj::Mercury: return SeriesBody::Mercury;
        case obj::Mars: return SeriesBody::Mars;
        case obj::Jupiter: return SeriesBody::Jupiter;
        case obj::Saturn: return SeriesBody::Saturn;
        case obj::Uranus: return SeriesBody::Uranus;
        case obj::Neptune: return SeriesBody::Neptune;
        default: throw std::invalid_argument("not a planet with mean elements: " + std::to_string(object));
    }
}

// Geocentric longitude (radians, not reduced), latitude (radians) and distance of a
// heliocentric vector seen from the Sun vector.
struct Geocentric {
    double longitude, latitude, distance;
};

Geocentric FromSun(double x, double y, double z, double sunX, double sunY, double sunZ) {
    const double xg = x + sunX, yg = y + sunY, zg = z + sunZ;
    Geocentric g;
    g.distance = std::sqrt(xg * xg + yg * yg + zg * zg);
    g.latitude = GuardedAsin(zg / g.distance, kPi / 2.0);
    g.longitude = std::atan2(yg, xg);
    return g;
}

// Declination from ecliptic longitude and latitude of date and the obliquity (radians).
double Declination(double longitude, double latitude, double obliquity) {
    return GuardedAsin(std::sin(latitude) * std::cos(obliquity) + std::cos(latitude) * std::sin(obliquity) * std::sin(longitude),
                       kPi / 2.0);
}

}  // namespace

BodyPosition SunPosition(const SeriesSet& set, double jd, SunWorkingValues& sun) {
    const double t = CenturiesSinceJ2000(jd);
    const double precession = PrecessionSinceJ2000(jd);
    const double obliquity = MeanObliquity(jd);
    double el[kSeriesElementCount];
    EvaluateMeanElements(set, SeriesBody::Earth, t, el);

    const double e = std::sqrt(el[kElementK] * el[kElementK] + el[kElementH] * el[kElementH]);
    const double perihelion = AngleOf(el[kElementK], el[kElementH]);
    const double inclination = Inclination(el[kElementQ], el[kElementP]);
    const double node = AngleOf(el[kElementQ], el[kElementP]);
    const double ecc = EccentricAnomaly(el[kElementLambda] - perihelion, e);
    const double v = TrueAnomaly(ecc, e);
    const double r = el[kElementA] * (1.0 - e * std::cos(ecc));

    // The Earth's heliocentric longitude (J2000 frame) with its quadrant from the vector;
    // the Sun is opposite, moved to the equinox of date.
    const double u = v + perihelion - node;
    const double earth = node + std::atan2(std::cos(inclination) * std::sin(u), std::cos(u));
    const double sunLongitude = Turn(earth + kPi + precession);

    BodyPosition pos;
    pos.longitude = Degrees360(sunLongitude);
    pos.latitude = 0.0;
    pos.declination = GuardedAsin(std::sin(sunLongitude) * std::sin(obliquity), kPi / 2.0) * kRadToDeg;
    pos.geoDistance = r;
    pos.helioLongitude = Turn(sunLongitude + kPi);
    pos.helioLatitude = 0.0;
    pos.helioDistance = 0.0;
    pos.eccentricity = e;
    pos.perihelion = perihelion * kRadToDeg;
    pos.inclination = inclination * kRadToDeg;

    sun.X = r * std::cos(sunLongitude - precession);
    sun.Y = r * std::sin(sunLongitude - precession);
    sun.Z = 0.0;
    sun.longitude = pos.longitude;
    return pos;
}

BodyPosition ElementsToGeocentric(const double el[kSeriesElementCount], double precession, double obliquity,
                                  const SunWorkingValues& sun) {
    const double a = el[kElementA], k = el[kElementK], h = el[kElementH];
    const double q = el[kElementQ], p = el[kElementP];
    const double e = std::sqrt(k * k + h * h);
    const double perihelion = AngleOf(k, h);
    const double inclination = Inclination(q, p);
    const double node = NormalizeAngle(GuardedAtanRatio(p, q, kPi / 2.0), 0.0, kPi, kPi);

    const double ecc = EccentricAnomaly(el[kElementLambda] - perihelion, e);
    const double v = TrueAnomaly(ecc, e);
    const double r = a * (1.0 - e * std::cos(ecc));

    // Heliocentric longitude on the orbit's side of the ecliptic: l - node in [0, pi] north
    // of the ecliptic, outside (0, pi) south of it.
    const double u = NormalizeAngle(v + perihelion - node, 0.0, kTwoPi, kTwoPi);
    double d = GuardedAtanRatio(std::cos(inclination) * std::sin(u), std::cos(u), kPi / 2.0);
    if (std::sin(inclination) * std::sin(u) >= 0.0) {
        if (d < 0.0) d += kPi;
    } else if (d > 0.0) {
        d += kPi;
    }
    const double l = NormalizeAngle(node + d, 0.0, kTwoPi, kTwoPi);
    const double b = inclination * std::sin(l - node);

    const double x = r * std::cos(b) * std::cos(l);
    const double y = r * std::cos(b) * std::sin(l);
    const double z = r * std::sin(b);
    const Geocentric g = FromSun(x, y, z, sun.X, sun.Y, sun.Z);

    BodyPosition pos;
    pos.longitude = Degrees360(g.longitude + precession);
    pos.latitude = g.latitude * kRadToDeg;
    pos.declination = Declination(g.longitude + precession, g.latitude, obliquity) * kRadToDeg;
    pos.geoDistance = g.distance;
    pos.helioLongitude = l;
    pos.helioDistance = r;
    pos.eccentricity = e;
    pos.perihelion = perihelion * kRadToDeg;
    pos.inclination = inclination * kRadToDeg;
    pos.node = node;
    return pos;
}

BodyPosition ElementPlanetPosition(const SeriesSet& set, int object, double jd, const SunWorkingValues& sun) {
    const SeriesBody body = SeriesBodyOf(object);
    double el[kSeriesElementCount];
    EvaluateMeanElements(set, body, CenturiesSinceJ2000(jd), el);
    return ElementsToGeocentric(el, PrecessionSinceJ2000(jd), MeanObliquity(jd), sun);
}

BodyPosition VenusPosition(double jd, double& sunX, double& sunY) {
    // Elements of date after P. Schlyter, "How to compute planetary positions"; d counts
    // days from 1999-12-31 0h.
    const double d = jd - 2451543.5;
    const double obliquity = MeanObliquity(jd);

    // The Sun vector of the same elements (one step of Kepler's equation).
    const double ws = (282.9404 + 0.0000470935 * d) * kDegToRad;
    const double ms = (356.047 + 0.9856002585 * d) * kDegToRad;
    const double es = 0.016709 - 0.000000001151 * d;
    const double eccS = ms + es * std::sin(ms) * (1.0 + es * std::cos(ms));
    const double xv0 = std::cos(eccS) - es;
    const double yv0 = std::sqrt(1.0 - es * es) * std::sin(eccS);
    const double vs = std::atan2(yv0, xv0);
    const double rs = std::sqrt(xv0 * xv0 + yv0 * yv0);
    sunX = rs * std::cos(vs + ws);
    sunY = rs * std::sin(vs + ws);

    const double node = (76.6799 + 0.000024658 * d) * kDegToRad;
    const double incl = (3.3946 + 0.0000000275 * d) * kDegToRad;
    const double w = (54.891 + 0.0000138374 * d) * kDegToRad;
    const double a = 0.72333;
    const double e = 0.006773 - 0.000000001302 * d;
    const double m = (48.0052 + 1.6021302244 * d) * kDegToRad;
    const double ecc = m + e * std::sin(m) * (1.0 + e * std::cos(m));
    const double xv = a * (std::cos(ecc) - e);
    const double yv = a * std::sqrt(1.0 - e * e) * std::sin(ecc);
    const double v = std::atan2(yv, xv);
    const double r = std::sqrt(xv * xv + yv * yv);

    const double vw = v + w;
    const double xh = r * (std::cos(node) * std::cos(vw) - std::sin(node) * std::sin(vw) * std::cos(incl));
    const double yh = r * (std::sin(node) * std::cos(vw) + std::cos(node) * std::sin(vw) * std::cos(incl));
    const double zh = r * std::sin(vw) * std::sin(incl);
    const double hl = AngleOf(xh, yh);
    const double hb = std::atan2(zh, std::sqrt(xh * xh + yh * yh));

    const double xg = r * std::cos(hl) * std::cos(hb) + sunX;
    const double yg = r * std::sin(hl) * std::cos(hb) + sunY;
    const double zg = r * std::sin(hb);
    const double dist = std::sqrt(xg * xg + yg * yg + zg * zg);

    // To the equator and back to the ecliptic, with the mean obliquity.
    const double ye = yg * std::cos(obliquity) - zg * std::sin(obliquity);
    const double ze = yg * std::sin(obliquity) + zg * std::cos(obliquity);
    const double ra = std::atan2(ye, xg);
    const double dec = std::atan2(ze, std::sqrt(xg * xg + ye * ye));
    const double beta = GuardedAsin(std::sin(dec) * std::cos(obliquity) - std::cos(dec) * std::sin(ra) * std::sin(obliquity), kPi / 2.0);
    const double c = GuardedAcos(std::cos(dec) * std::cos(ra) / std::cos(beta), 0.0);
    const double s = GuardedAsin((std::sin(dec) * std::sin(obliquity) + std::cos(dec) * std::sin(ra) * std::cos(obliquity)) / std::cos(beta),
                                 kPi / 2.0);
    double lambda = c;
    if (c == 0.0)
        lambda = 0.0;
    else if (s < 0.0)
        lambda = kTwoPi - c;

    BodyPosition pos;
    pos.longitude = lambda * kRadToDeg;
    pos.latitude = beta * kRadToDeg;
    pos.declination = Declination(lambda, beta, obliquity) * kRadToDeg;
    pos.geoDistance = dist;
    pos.helioLongitude = hl;
    pos.helioDistance = r;
    pos.node = node;
    return pos;
}

void PlutoHeliocentric(double jd, double& longitude, double& latitude, double& distance) {
    // Periodic fit of Pluto's heliocentric coordinates of date: amplitudes and phases of
    // the harmonics n = 1..24 of the base frequency 0.0253333 rad per year.
    struct Harmonic {
        double lonA, lonPhi, latA, latPhi, distA, distPhi;
    };
    static const Harmonic kHarmonics[24] = {
        {100356.4, 0.2437848, 57494.7, 2.2502561, 9.5617, 4.969369},
        {18307.8, 0.6671514, 13980.4, 2.4986289, 1.1609, 5.24815},
        {4809.1, 1.053564, 3955.7, 2.789709, 0.2269, 5.53912},
        {1409.1, 1.431099, 1209.1, 3.100095, 0.0573, 5.64936},
        {448.0, 1.87761, 389.9, 3.4088, 0.0126, 5.2475},
        {179.3, 2.30195, 127.0, 3.68492, 0.0045, 3.2686},
        {79.7, 2.4031, 38.2, 3.9293, 0.0051, 2.247},
        {14.6, 2.5975, 10.3, 4.6163, 0.0053, 0.7},
        {3.9, 5.296, 6.4, 5.03, 0.0033, 6.121},
        {9.3, 4.64, 3.9, 4.859, 0.0029, 5.065},
        {7.8, 3.806, 1.9, 4.03, 0.0024, 4.024},
        {5.6, 2.701, 1.4, 2.726, 0.002, 2.974},
        {4.6, 1.502, 1.2, 1.599, 0.0016, 1.922},
        {4.0, 0.377, 1.1, 0.548, 0.0013, 0.876},
        {3.0, 5.559, 1.1, 5.891, 0.0011, 6.097},
        {2.2, 4.028, 1.0, 5.251, 0.001, 4.948},
        {3.2, 2.575, 0.7, 5.58, 0.0009, 3.907},
        {6.0, 2.001, 1.5, 0.481, 0.001, 3.174},
        {8.7, 2.221, 3.4, 0.757, 0.001, 3.392},
        {23.7, 2.887, 0.8, 4.518, 0.0043, 4.52},
        {3.5, 0.396, 3.0, 1.96, 0.0011, 1.721},
        {0.7, 0.05, 0.4, 1.96, 0.0001, 2.14},
        {0.2, 5.38, 0.1, 1.66, 0.0, 0.0},
        {0.1, 4.25, 0.0, 0.0, 0.0, 0.0},
    };
    const double years = (jd - kJ2000) / 365.25;
    const double omega = 0.0253333;
    double lon = 860205.103 + 5275.67422 * years;
    double lat = -14129.118 - 1.23903 * years;
    double dist = 40.668607 - 0.000431433 * years;
    for (int n = 1; n <= 24; ++n) {
        const Harmonic& hm = kHarmonics[n - 1];
        const double arg = n * omega * years;
        lon += hm.lonA * std::sin(arg + hm.lonPhi);
        if (n <= 23) lat += hm.latA * std::sin(arg + hm.latPhi);
        if (n <= 22) dist += hm.distA * std::sin(arg + hm.distPhi);
    }
    longitude = Turn(lon * kArcsecToRad);
    latitude = lat * kArcsecToRad;
    distance = dist;
}

BodyPosition PlutoPosition(double jd, const SunWorkingValues& sun) {
    double l, b, r;
    PlutoHeliocentric(jd, l, b, r);
    const double x = r * std::cos(b) * std::cos(l);
    const double y = r * std::cos(b) * std::sin(l);
    const double z = r * std::sin(b);

    // The fit is of date: turn the J2000 Sun vector to the equinox of date as well.
    const double precession = PrecessionSinceJ2000(jd);
    const double sunX = sun.X * std::cos(precession) - sun.Y * std::sin(precession);
    const double sunY = sun.X * std::sin(precession) + sun.Y * std::cos(precession);
    const Geocentric g = FromSun(x, y, z, sunX, sunY, sun.Z);
    const double obliquity = MeanObliquity(jd);

    BodyPosition pos;
    pos.longitude = Degrees360(g.longitude);
    pos.latitude = g.latitude * kRadToDeg;
    pos.declination = Declination(g.longitude, g.latitude, obliquity) * kRadToDeg;
    pos.geoDistance = g.distance;
    pos.helioLongitude = l;
    pos.helioLatitude = b;
    pos.helioDistance = r;
    return pos;
}

}  // namespace orvelan
