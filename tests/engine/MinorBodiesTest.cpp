// Minor bodies from their J2000 elements, checked against an independent formulation of the
// same two-body problem: Gaussian constant, Gauss's P/Q orbit vectors, the Earth from Swiss
// Ephemeris (Moshier mode, J2000 frame) and the IAU 1976 precession matrix (Meeus,
// Astronomical Algorithms, ch. 21) to the ecliptic of date. This checks the engine's
// arithmetic; how well two-body elements follow the real bodies is a property of the element
// set, measured in the header of data/program/Asteroid.tsv (0.01 deg for the distant bodies,
// 1 deg for Ceres, up to 10 deg for Hygiea over 1900..2100).
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "engine/MinorBodyTable.h"
#include "engine/MoonPoints.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

struct Vec {
    double x, y, z;
};

double Length(const Vec& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Heliocentric position, ecliptic and equinox J2000, by Gauss's vectors.
Vec Heliocentric(const MinorBodyElements& el, double jd) {
    const double k = 0.01720209895;  // Gaussian gravitational constant
    const double n = k / std::pow(el.Den, 1.5);
    const double M = std::remainder(el.m * kDegToRad + n * (jd - el.JD), 2.0 * kPi);
    double E = M + el.e * std::sin(M);
    for (int i = 0; i < 50; ++i) E -= (E - el.e * std::sin(E) - M) / (1.0 - el.e * std::cos(E));
    const double O = el.n * kDegToRad, w = el.w * kDegToRad, inc = el.i * kDegToRad;
    const Vec P{std::cos(w) * std::cos(O) - std::sin(w) * std::sin(O) * std::cos(inc),
                std::cos(w) * std::sin(O) + std::sin(w) * std::cos(O) * std::cos(inc), std::sin(w) * std::sin(inc)};
    const Vec Q{-std::sin(w) * std::cos(O) - std::cos(w) * std::sin(O) * std::cos(inc),
                -std::sin(w) * std::sin(O) + std::cos(w) * std::cos(O) * std::cos(inc), std::cos(w) * std::sin(inc)};
    const double xv = el.Den * (std::cos(E) - el.e);
    const double yv = el.Den * std::sqrt(1.0 - el.e * el.e) * std::sin(E);
    return {xv * P.x + yv * Q.x, xv * P.y + yv * Q.y, xv * P.z + yv * Q.z};
}

// Geocentric vector of the Sun, J2000 ecliptic, geometric.
Vec SweSun(double jd, bool ofDate) {
    const int flags = SEFLG_MOSEPH | SEFLG_XYZ | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL | (ofDate ? SEFLG_NONUT : SEFLG_J2000);
    double x[6] = {};
    char error[256] = {};
    swe_calc(jd, SE_SUN, flags, x, error);
    return {x[0], x[1], x[2]};
}

// J2000 ecliptic -> ecliptic of date: to the J2000 equator, precess with zeta, z, theta
// (IAU 1976, Meeus eq. 21.2 and 21.4), back to the ecliptic with the mean obliquity of date.
Vec ToEclipticOfDate(const Vec& v, double jd) {
    const double e0 = 23.4392911 * kDegToRad;
    const Vec q{v.x, v.y * std::cos(e0) - v.z * std::sin(e0), v.y * std::sin(e0) + v.z * std::cos(e0)};
    const double t = (jd - 2451545.0) / 36525.0;
    const double as = kPi / 648000.0;
    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) * as;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) * as;
    const double th = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) * as;
    const double cz = std::cos(zeta), sz = std::sin(zeta), cZ = std::cos(z), sZ = std::sin(z), ct = std::cos(th), st = std::sin(th);
    const Vec r{(cz * ct * cZ - sz * sZ) * q.x + (-sz * ct * cZ - cz * sZ) * q.y - st * cZ * q.z,
                (cz * ct * sZ + sz * cZ) * q.x + (-sz * ct * sZ + cz * cZ) * q.y - st * sZ * q.z,
                cz * st * q.x - sz * st * q.y + ct * q.z};
    const double eps = MeanObliquity(jd);
    return {r.x, r.y * std::cos(eps) + r.z * std::sin(eps), -r.y * std::sin(eps) + r.z * std::cos(eps)};
}

struct Reference {
    double longitudeOfDate;  // degrees
    double longitudeJ2000;   // degrees
    double distance;         // AU
};

Reference Reference2Body(const MinorBodyElements& el, double jd) {
    const Vec h = Heliocentric(el, jd);
    const Vec s = SweSun(jd, false);
    const Vec g{h.x + s.x, h.y + s.y, h.z + s.z};
    const Vec d = ToEclipticOfDate(g, jd);
    return {Normalize360(std::atan2(d.y, d.x) * kRadToDeg), Normalize360(std::atan2(g.y, g.x) * kRadToDeg), Length(g)};
}

double ArcSeconds(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) * 3600.0; }

double Jd(int y, int mo, int d) { return JulianDayFromCivil(EncodeCivil(y, mo, d), 0.0); }

std::unique_ptr<EngineState> EngineWithShippedRows() {
    auto e = MakeEngineState();
    std::ifstream in(ORVELAN_SOURCE_DIR "/data/program/Asteroid.tsv");
    e->minorBodies = ReadMinorBodyTable(in);
    return e;
}

// The engine's Sun for minor bodies is the simple one of date (within 1.83e-4 AU of the
// reference over 1900..2100, measured), worth 38"/distance in AU; adding the precession to
// the longitude leaves out the slow turn of the ecliptic, up to 47" a century times the
// tangent of the latitude (measured at most 28", for Eris).
double ToleranceArcsec(double distanceAu) { return 45.0 / distanceAu + 30.0; }

}  // namespace

TEST(MinorBodies, AgreeWithTwoBodyReferenceOfDate) {
    auto e = EngineWithShippedRows();
    ASSERT_EQ(e->minorBodies.size(), 26u);
    // The ends of the range are where a J2000 longitude would be 1.4 deg off.
    const double dates[] = {Jd(1900, 1, 1), Jd(1957, 10, 4), Jd(2000, 1, 1), Jd(2024, 6, 30), Jd(2100, 12, 31)};
    for (double jd : dates) {
        for (int index = 1; index <= 26; ++index) {
            const MinorBodyElements& el = e->minorBodies[static_cast<std::size_t>(index - 1)];
            const PL p = ComputeMinorBody(*e, index, jd).pl;
            const Reference ref = Reference2Body(el, jd);
            const std::string where = el.Nazev + " at JD " + std::to_string(jd);
            EXPECT_LT(ArcSeconds(p.delka, ref.longitudeOfDate), ToleranceArcsec(ref.distance)) << where;
            EXPECT_NEAR(p.Vzdalenost_Geo, ref.distance, 2e-4) << where;
            // The engine's Gaussian year of 365.2568984 days matches 2 pi / k to ten digits:
            // about 1e-6 deg of mean anomaly a century.
            EXPECT_NEAR(p.Vzdalenost_helio, Length(Heliocentric(el, jd)), 1e-7 * el.Den) << where;
            EXPECT_GE(p.delka, 0.0);
            EXPECT_LT(p.delka, 360.0);
            EXPECT_EQ(p.znameni, static_cast<int>(p.delka / 30.0) + 1);
            EXPECT_EQ(p.Vladce, e->rulers[static_cast<std::size_t>(p.znameni)]);
            EXPECT_TRUE(std::isnan(p.rychlost));  // no speed for minor bodies
        }
    }
}

TEST(MinorBodies, LongitudesAreOfDateNotJ2000) {
    // The J2000 elements plus the precession give longitudes of date; a node correction would
    // cancel the precession and leave them in the J2000 frame, 1.4 deg off at the ends.
    auto e = EngineWithShippedRows();
    for (double jd : {Jd(1900, 1, 1), Jd(2100, 12, 31)}) {
        const double precession = PrecessionSinceJ2000(jd) * kRadToDeg;
        ASSERT_GT(std::fabs(precession), 1.3);
        for (int index : {1, 2, 5, 9}) {
            const MinorBodyElements& el = e->minorBodies[static_cast<std::size_t>(index - 1)];
            const double ours = ComputeMinorBody(*e, index, jd).pl.delka;
            const Reference ref = Reference2Body(el, jd);
            EXPECT_GT(ArcSeconds(ref.longitudeOfDate, ref.longitudeJ2000), 1.3 * 3600.0);
            EXPECT_LT(ArcSeconds(ours - precession, ref.longitudeJ2000), ToleranceArcsec(ref.distance)) << el.Nazev;
            EXPECT_LT(ArcSeconds(ours, ref.longitudeOfDate), ToleranceArcsec(ref.distance)) << el.Nazev;
        }
    }
}

TEST(MinorBodies, RetrogradeFlagFollowsTheMotion) {
    auto e = EngineWithShippedRows();
    int retrograde = 0, direct = 0;
    for (double jd = Jd(2000, 1, 1); jd < Jd(2003, 1, 1); jd += 41.3) {
        for (int index : {1, 4, 25}) {
            const MinorBodyElements& el = e->minorBodies[static_cast<std::size_t>(index - 1)];
            // Direction from the reference over two hours, away from the stations.
            const double rate = std::remainder(Reference2Body(el, jd + 1.0 / 24.0).longitudeOfDate -
                                                   Reference2Body(el, jd - 1.0 / 24.0).longitudeOfDate, 360.0) * 12.0;
            if (std::fabs(rate) < 0.01) continue;
            EXPECT_EQ(ComputeMinorBody(*e, index, jd).pl.retr, rate < 0.0) << el.Nazev << " JD " << jd;
            (rate < 0.0 ? retrograde : direct)++;
        }
    }
    EXPECT_GT(retrograde, 3);
    EXPECT_GT(direct, 3);
}

TEST(MinorBodies, SunWorkingValuesAndOtherDates) {
    auto e = EngineWithShippedRows();
    // A minor body is seen from the simple Sun of its date.
    const double jd = Jd(2024, 6, 30);
    const MinorBodyRecord body = ComputeMinorBody(*e, 1, jd);
    const Vec sun = SweSun(jd, true);
    EXPECT_NEAR(body.sun.X, sun.x, 2e-4);
    EXPECT_NEAR(body.sun.Y, sun.y, 2e-4);
    EXPECT_EQ(body.sun.longitude, ComputeSun(jd).vector.longitude);  // the Sun's longitude of date

    // Charts outside 1900..2100 have no minor bodies (chart assembly skips them), but the
    // computation itself still yields a position for any date of the program's range.
    for (double when : {Jd(1601, 1, 1), Jd(1899, 12, 31), Jd(2101, 1, 1), Jd(3000, 12, 31)}) {
        const PL p = ComputeMinorBody(*e, 9, when).pl;
        EXPECT_TRUE(std::isfinite(p.delka) && p.delka >= 0.0 && p.delka < 360.0);
        EXPECT_GT(p.Vzdalenost_Geo, 30.0);
    }
}

TEST(MinorBodies, MissingOrEmptyRowsStayUnset) {
    auto e = EngineWithShippedRows();
    e->minorBodies.resize(3);
    e->minorBodies[2] = MinorBodyElements();  // a row without elements
    EXPECT_TRUE(std::isnan(ComputeMinorBody(*e, 3, kJ2000).pl.delka));
    const PL noRow = ComputeMinorBody(*e, 4, kJ2000).pl;  // no row at all
    EXPECT_TRUE(std::isnan(noRow.delka));
    EXPECT_EQ(noRow.znameni, 0);
    // Indices outside 1..26 give nothing.
    EXPECT_TRUE(std::isnan(ComputeMinorBody(*e, 0, kJ2000).pl.delka));
    EXPECT_TRUE(std::isnan(ComputeMinorBody(*e, 27, kJ2000).pl.delka));
    // A chart of 2024 leaves the bodies without usable rows unset and computes the others.
    e->input[slot::Nat].DatumCas = EncodeCivil(2024, 6, 30);
    e->input[slot::Nat].JD = JulianDayFromCivil(e->input[slot::Nat].DatumCas, 0.0);
    ComputeChart(*e, slot::Nat);
    EXPECT_TRUE(IsSet(e->chart[slot::Nat].pl[obj::FirstMinorBody].delka));
    EXPECT_TRUE(std::isnan(e->chart[slot::Nat].pl[obj::FirstMinorBody + 2].delka));
    EXPECT_TRUE(std::isnan(e->chart[slot::Nat].pl[obj::FirstMinorBody + 3].delka));
}
