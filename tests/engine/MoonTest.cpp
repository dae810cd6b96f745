// The Moon, its phase, the node pair, the Black Moon and Selena.
//
// Reference: Swiss Ephemeris in its analytical Moshier mode (ELP-2000/85 fitted to DE404),
// geometric positions of the mean equinox of date, evaluated with the same Julian day as
// dynamical time so that only the lunar theory is compared (the engine applies no Delta-T).
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <string>

#include "engine/MoonPoints.h"
#include "engine/SunPlanets.h"
#include "engine/SweReference.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

constexpr double kAuKm = 149597870.7;

double ArcSeconds(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) * 3600.0; }

// Geometric mean-equinox longitude of a lunar point (node, apogee) from the reference.
double SweLongitude(double jd, int body) {
    const int flags = SEFLG_MOSEPH | SEFLG_NONUT | SEFLG_TRUEPOS;
    double x[6] = {};
    char error[256] = {};
    swe_calc(jd, body, flags, x, error);
    return x[0];
}

double Jd(int y, int mo, int d, int h = 0) { return JulianDayFromCivil(EncodeCivil(y, mo, d, h), 0.0); }

}  // namespace

// The engine's series keeps the 37 largest longitude terms of Meeus's Table 47.A in whole
// arcseconds, without the eccentricity factor E, and the ELP mean longitude without the
// modern T^2/T^3 corrections. Its error budget against the reference:
//  - the dropped rows 38..60 of the table sum to 45" (absolute values), rounding adds up
//    to a few arcseconds: 50" at any date;
//  - the missing factor E = 1 - 0.002516 T on the terms in l' (together 1430") adds 3.6"|T|;
//  - the T^2 coefficient of L' (-4.776") differs from the fitted one by about 0.9"T^2,
//    and the fit has further T^3 terms: 1.0"T^2.
// Measured over 1601..3000 the error stays inside this budget (max 59" in 1601..1699,
// 34" in 2000..2099, 145" in 2900..2999).
double LongitudeToleranceArcsec(double jd) {
    const double t = CenturiesSinceJ2000(jd);
    return 50.0 + 3.6 * std::fabs(t) + 1.0 * t * t;
}

TEST(Moon, AgreesWithSwissEphemerisOverTheRange) {
    const double dates[] = {Jd(1601, 3, 1),  Jd(1700, 1, 1, 6), Jd(1815, 6, 18),  Jd(1900, 1, 1),
                            Jd(1969, 7, 20, 20), Jd(2000, 1, 1, 12), Jd(2024, 4, 8, 18), Jd(2100, 12, 31),
                            Jd(2250, 6, 1),  Jd(2500, 1, 1),    Jd(2750, 9, 15),  Jd(2999, 12, 31, 23)};
    for (double jd : dates) {
        const MoonRecord record = ComputeMoon(jd, ComputeSun(jd).vector.longitude);
        const PL& moon = record.moon;
        const reference::SwePosition ref = reference::SweAtTT(obj::Moon, jd, reference::SweMode::Geometric);
        const std::string where = "JD " + std::to_string(jd);
        EXPECT_LT(ArcSeconds(moon.delka, ref.longitude), LongitudeToleranceArcsec(jd)) << where;
        // Latitude: the 42 terms on the first 21 arguments leave out rows worth 25" at most
        // (measured max 24").
        EXPECT_LT(std::fabs(moon.sirka - ref.latitude) * 3600.0, 30.0) << where;
        // Distance: the dropped cosine terms sum to 36 km, whole-km rounding adds the rest
        // (measured max 38 km).
        EXPECT_NEAR(moon.Vzdalenost_Geo, ref.distance * kAuKm, 45.0) << where;
        // Speed from the one-minute difference of the truncated series (measured max error
        // 0.0066 degrees a day), expressed against the mean motion of 13 deg 11'.
        EXPECT_NEAR(moon.rychlost * (13.0 + 11.0 / 60.0), ref.speed, 0.01) << where;
        EXPECT_FALSE(moon.retr);
        // Declination from the engine's own longitude and latitude with the mean obliquity.
        const double eps = MeanObliquity(jd);
        const double l = moon.delka * kDegToRad, b = moon.sirka * kDegToRad;
        EXPECT_NEAR(moon.deklinace,
                    std::asin(std::sin(b) * std::cos(eps) + std::cos(b) * std::sin(eps) * std::sin(l)) * kRadToDeg, 1e-9);

        // The mean node: same ELP mean elements, at most 2" apart (measured) over the range.
        EXPECT_LT(ArcSeconds(record.node, SweLongitude(jd, SE_MEAN_NODE)), 3.0) << where;
    }
}

TEST(Moon, MeeusWorkedExample) {
    // Meeus, Astronomical Algorithms, example 47.a: 1992-04-12 0h TD, from the full series
    // lambda = 133.162655, beta = -3.229126, distance 368409.7 km. Tolerances as above.
    const PL moon = ComputeMoon(2448724.5, ComputeSun(2448724.5).vector.longitude).moon;
    EXPECT_LT(ArcSeconds(moon.delka, 133.162655), 50.0);
    EXPECT_LT(std::fabs(moon.sirka + 3.229126) * 3600.0, 30.0);
    EXPECT_NEAR(moon.Vzdalenost_Geo, 368409.7, 45.0);
}

TEST(Moon, BlackMoonIsTheMeanApogeeInTheOrbit) {
    // Swiss Ephemeris gives the mean apogee projected onto the ecliptic; carried back into
    // the lunar orbit (mean inclination 5.1453964 deg, Meeus ch. 47) it is the mean perigee
    // + 180 deg. The modern fit adds a T^3 term the ELP elements lack (T^3/80053 deg in
    // Meeus's mean perigee): 6" + 0.045"|T|^3 (measured 5.2" at 1601, 42" at 3000).
    const int flags = SEFLG_MOSEPH | SEFLG_NONUT | SEFLG_TRUEPOS;
    for (double jd : {Jd(1601, 1, 1), Jd(1850, 5, 5), Jd(2000, 1, 1), Jd(2033, 8, 1), Jd(2600, 3, 3), Jd(3000, 12, 31)}) {
        const MoonRecord moon = ComputeMoon(jd, ComputeSun(jd).vector.longitude);
        double apogee[6] = {}, node[6] = {};
        char error[256] = {};
        swe_calc(jd, SE_MEAN_APOG, flags, apogee, error);
        swe_calc(jd, SE_MEAN_NODE, flags, node, error);
        const double i = 5.1453964 * kDegToRad;
        const double fromNode = (apogee[0] - node[0]) * kDegToRad;
        const double beta = apogee[1] * kDegToRad;
        const double u = std::atan2(std::cos(beta) * std::sin(fromNode) / std::cos(i), std::cos(beta) * std::cos(fromNode));
        const double t = CenturiesSinceJ2000(jd);
        EXPECT_LT(ArcSeconds(moon.blackMoon, node[0] + u * kRadToDeg), 6.0 + 0.045 * std::fabs(t * t * t))
            << "JD " << jd;
    }
}

TEST(Moon, NodePairIsExactlyOpposite) {
    for (double jd = Jd(1601, 1, 1); jd < Jd(3000, 12, 31); jd += 9131.7) {
        const MoonRecord moon = ComputeMoon(jd, ComputeSun(jd).vector.longitude);
        const double node = moon.node;
        const double opposite = moon.oppositeNode;
        EXPECT_EQ(opposite, Normalize360(node + 180.0));
        EXPECT_NEAR(AngularSeparation(node, opposite), 180.0, 1e-12);
        EXPECT_GE(node, 0.0);
        EXPECT_LE(node, 360.0);
    }
}

TEST(Moon, PhaseRules) {
    struct Case {
        const char* name;
        double sun, moon;
        int faze;
        double fazeStupne;
    };
    const Case cases[] = {
        {"exact new moon", 100.0, 100.0, 4, 0.0},
        {"new moon, Moon just behind", 100.0, 99.999, 4, 359.999},
        {"elongation 175 waxing stays waxing", 10.0, 185.0, 1, 175.0},
        {"elongation 175 waning stays waning", 10.0, 195.0, 2, 185.0},
        {"full moon", 10.0, 185.5, 3, 175.5},
        {"first quarter", 350.0, 80.0, 5, 90.0},
        {"last quarter", 80.0, 350.0, 6, 270.0},
        {"quarter bound is strict", 0.0, 85.0, 1, 85.0},
        {"waning crescent", 200.0, 150.0, 2, 310.0},
        {"across 0 Aries", 355.0, 3.0, 1, 8.0},
    };
    for (const Case& c : cases) {
        const MoonPhase p = ClassifyMoonPhase(c.sun, c.moon);
        EXPECT_EQ(p.Faze, c.faze) << c.name;
        EXPECT_NEAR(p.FazeStupne, c.fazeStupne, 1e-9) << c.name;
        // The age counts the eastward elongation at 29.50305 days a turn.
        EXPECT_NEAR(p.Stari, 29.50305 * std::floor(c.fazeStupne * 60.0 + 1e-9) / 60.0 / 360.0, 0.0021) << c.name;
    }
    // The age ignores the arcseconds: 10 deg 59' 59" counts as 10 deg 59'.
    const double e10 = 10.0 + 59.0 / 60.0 + 59.0 / 3600.0;
    EXPECT_NEAR(ClassifyMoonPhase(0.0, e10).Stari, 29.50305 * (10.0 + 59.0 / 60.0) / 360.0, 1e-12);
    EXPECT_NEAR(ClassifyMoonPhase(e10, 0.0).Stari, 29.50305 * (360.0 - (10.0 + 59.0 / 60.0)) / 360.0, 1e-12);

    // ComputeMoon reckons the phase from the Sun's longitude it is given.
    const double moonLongitude = ComputeMoon(2451545.0, 0.0).moon.delka;
    const PL moon = ComputeMoon(2451545.0, moonLongitude).moon;
    EXPECT_EQ(moon.Faze, 4);
    EXPECT_EQ(moon.FazeStupne, 0.0);
    EXPECT_EQ(moon.Stari, 0.0);
}

TEST(Moon, Selena) {
    // 1900-01-01 0h UT.
    EXPECT_DOUBLE_EQ(ComputeSelena(Jd(1900, 1, 1)), 138.75);
    // One turn in about seven years, normalized into [0, 360].
    EXPECT_NEAR(ArcSeconds(ComputeSelena(Jd(1900, 1, 1) + 360.0 / 0.14082250009082366702), 138.75), 0.0, 1e-6);
    const double early = ComputeSelena(Jd(1601, 1, 1));
    EXPECT_GE(early, 0.0);
    EXPECT_LE(early, 360.0);
}
