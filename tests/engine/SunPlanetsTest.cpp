// The Sun and the planets against the Swiss Ephemeris in its analytical mode (Moshier's
// theories, fitted to JPL DE404; independent of our mean elements), mean equinox of date
// without nutation, geometric positions. Our theories have no Delta-T, so the reference is
// given the same Julian day as TT: what is compared is the theories themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "engine/PlanetTheory.h"
#include "engine/SunPlanets.h"
#include "engine/SweReference.h"
#include "engine/TimeBase.h"

using namespace orvelan;
using reference::LongitudeDifference;
using reference::SweAtTT;
using reference::SweDeclinationAtTT;
using reference::SweMode;

namespace {

double Jd(int y, int mo, int d, int h = 0, int mi = 0) { return JulianDayFromCivil(EncodeCivil(y, mo, d, h, mi), 0.0); }

// Our precession, accumulated in 365-day years at a constant rate growing 0.02222" a
// year per century, against the IAU 1976 general precession in longitude (Lieske et al.
// 1977: 5029.0966" T + 1.11113" T^2 - 0.000006" T^3). The difference (about 150" in 3000,
// 18" in 1601) shifts every longitude of date; it is the engine's formula, not an error
// of the orbits, so it is added to the tolerance, with 0.4" a century for the reference's
// newer precession model (Vondrak et al. 2011), 3.9" from IAU 1976 in 3000.
double PrecessionModelDifferenceArcsec(double jd) {
    const double t = (jd - kJ2000) / 36525.0;
    const double iau = 5029.0966 * t + 1.11113 * t * t - 0.000006 * t * t * t;
    return std::fabs(PrecessionSinceJ2000(jd) * kRadToDeg * 3600.0 - iau) + 0.4 * std::fabs(t);
}

// Error of the orbits alone, in the J2000 frame, as measured over 1601..3000 (see
// docs/accuracy.md), with a margin: the Sun carries the Earth-Moon barycentre's offset
// from the Earth (up to 6.4"), which Mercury and Mars at their closest see up to 2 and 3
// times larger; Uranus and Neptune drift from the reference by up to 15" and 23" towards
// 3000 (the data file drops the series' T^4 and T^5 terms). Venus uses simple elements of
// date good to a few arcminutes; they carry no precession model of ours. Pluto's fit is
// checked separately, within its span.
double OrbitToleranceArcsec(int object) {
    switch (object) {
        case obj::Sun: return 8.0;
        case obj::Mercury: return 15.0;
        case obj::Venus: return 240.0;
        case obj::Mars: return 35.0;
        case obj::Jupiter: return 7.0;
        case obj::Saturn: return 9.0;
        case obj::Uranus: return 17.0;
        case obj::Neptune: return 26.0;
        default: return 0.0;
    }
}

struct DateCase {
    const char* name;
    double jd;
};

const DateCase kDates[] = {
    {"1601-01-01 00:00", Jd(1601, 1, 1)},
    {"1687-07-05 12:00", Jd(1687, 7, 5, 12)},
    {"1781-03-13 22:00", Jd(1781, 3, 13, 22)},
    {"1899-12-31 06:30", Jd(1899, 12, 31, 6, 30)},
    {"1969-07-20 20:17", Jd(1969, 7, 20, 20, 17)},
    {"2000-01-01 12:00", kJ2000},
    {"2024-03-20 03:06", Jd(2024, 3, 20, 3, 6)},
    {"2137-10-02 18:00", Jd(2137, 10, 2, 18)},
    {"2388-05-17 09:00", Jd(2388, 5, 17, 9)},
    {"2612-11-29 00:00", Jd(2612, 11, 29)},
    {"2850-08-08 15:45", Jd(2850, 8, 8, 15, 45)},
    {"3000-12-31 23:59", Jd(3000, 12, 31, 23, 59)},
};

// The Sun and the planets of one moment into a slot of the test's engine.
void ComputeAll(EngineState& e, int slot, double jd) {
    PositionSet& pl = e.chart[slot].pl;
    pl[obj::Sun] = ComputeSun(jd).pl;
    for (int object = obj::Mercury; object <= obj::Pluto; ++object) pl[object] = ComputePlanet(object, jd).pl;
}

}  // namespace

TEST(SunPlanets, LongitudesAgainstReferenceAcross1601To3000) {
    auto e = MakeEngineState();
    for (const DateCase& c : kDates) {
        ComputeAll(*e, slot::Nat, c.jd);
        for (int object : {1, 3, 4, 5, 6, 7, 8, 9}) {
            const PL& pl = e->chart[slot::Nat].pl[object];
            const double ref = SweAtTT(object, c.jd, SweMode::Geometric).longitude;
            double tolerance = OrbitToleranceArcsec(object);
            if (object != obj::Venus) tolerance += PrecessionModelDifferenceArcsec(c.jd);
            EXPECT_NEAR(LongitudeDifference(pl.delka, ref) * 3600.0, 0.0, tolerance) << c.name << " object " << object;
            EXPECT_GE(pl.delka, 0.0);
            EXPECT_LT(pl.delka, 360.0);
        }
    }
}

TEST(SunPlanets, SpeedsAgainstReference) {
    // The one-minute difference against the reference's instantaneous speed: the theories'
    // position errors change slowly, so the speeds agree to about 0.2% of the mean motion
    // for the Sun and the element planets (Venus's simple elements: 1%).
    auto e = MakeEngineState();
    for (const DateCase& c : kDates) {
        ComputeAll(*e, slot::Nat, c.jd);
        for (int object : {1, 3, 4, 5, 6, 7, 8, 9}) {
            const PL& pl = e->chart[slot::Nat].pl[object];
            const double mean = MeanDailyMotion(object);
            const double ref = SweAtTT(object, c.jd, SweMode::Geometric).speed / mean;
            EXPECT_NEAR(pl.rychlost, ref, object == obj::Venus ? 0.01 : 0.002) << c.name << " object " << object;
            EXPECT_EQ(pl.retr, pl.rychlost < 0.0) << c.name << " object " << object;
        }
    }
}

TEST(SunPlanets, PlutoWithinItsFit) {
    // The periodic fit follows Pluto to within 10" from 1850 to 2030 (docs/accuracy.md);
    // it is of date and is seen from the Sun vector of date. Seen from the J2000 Sun vector
    // instead, 1880 would be off by about 200".
    for (double jd : {Jd(1855, 2, 1), Jd(1880, 6, 1), Jd(1930, 2, 18), Jd(1992, 10, 13), Jd(2024, 5, 2)}) {
        const PL pl = ComputePlanet(obj::Pluto, jd).pl;
        EXPECT_NEAR(LongitudeDifference(pl.delka, SweAtTT(obj::Pluto, jd, SweMode::Geometric).longitude) * 3600.0, 0.0, 15.0)
            << std::fixed << jd;
        // Declination from Pluto's own longitude of date (adding the precession once more
        // would move it by up to 0.7 degrees in 1880).
        EXPECT_NEAR((pl.deklinace - SweDeclinationAtTT(obj::Pluto, jd)) * 3600.0, 0.0, 15.0) << std::fixed << jd;
    }
}

TEST(SunPlanets, PlutoCheckValue) {
    // For JD 2448908.5 the fit gives heliocentric longitude 232.639 degrees of date,
    // latitude 14.5886 degrees and distance 29.7118 AU (given to those digits).
    double l, b, r;
    PlutoHeliocentric(2448908.5, l, b, r);
    EXPECT_NEAR(l * kRadToDeg, 232.639, 0.0005);
    EXPECT_NEAR(b * kRadToDeg, 14.5886, 0.00005);
    EXPECT_NEAR(r, 29.7118, 0.00005);

    const PL pl = ComputePlanet(obj::Pluto, 2448908.5).pl;
    EXPECT_NEAR(pl.delka_helio * kRadToDeg, 232.639, 0.0005);
    EXPECT_NEAR(pl.sirka_helio * kRadToDeg, 14.5886, 0.00005);
    EXPECT_NEAR(pl.Vzdalenost_helio, 29.7118, 0.00005);
    EXPECT_FALSE(IsSet(pl.excentricita));
    EXPECT_FALSE(IsSet(pl.delka_uzlu));
}

TEST(SunPlanets, SunQuadrantWhereTheMonthRuleFailed) {
    // On these dates the Earth's node angle jumps (its q is tiny near J2000, later its
    // perihelion and node lie so that the sum leaves the month rule's range) and a branch
    // chosen by calendar month put the Sun 180 degrees off, and every planet with it.
    auto e = MakeEngineState();
    for (double jd : {Jd(1999, 1, 1, 12), Jd(1999, 1, 2, 6), Jd(1999, 7, 1), Jd(1999, 7, 5, 18), Jd(1999, 7, 9, 12),
                      Jd(1999, 9, 4), Jd(1999, 9, 10, 9), Jd(1999, 9, 17, 20), Jd(2667, 7, 3), Jd(2700, 1, 6), Jd(2950, 7, 8)}) {
        ComputeAll(*e, slot::Nat, jd);
        for (int object : {obj::Sun, obj::Mars, obj::Jupiter}) {
            const double ref = SweAtTT(object, jd, SweMode::Geometric).longitude;
            const double tolerance = OrbitToleranceArcsec(object) + PrecessionModelDifferenceArcsec(jd);
            EXPECT_NEAR(LongitudeDifference(e->chart[slot::Nat].pl[object].delka, ref) * 3600.0, 0.0, tolerance)
                << std::fixed << jd << " object " << object;
        }
    }
}

TEST(SunPlanets, PerihelionIsTheAngleOfKAndH) {
    // Where h < 0 the arctangent brought into [0, pi] is not the angle of (k, h): Neptune
    // was up to 1.8 degrees off in 1983-1985 and Uranus up to 11.8 degrees after 2576.
    auto e = MakeEngineState();
    struct Case {
        int object;
        double jd;
    } cases[] = {{obj::Neptune, Jd(1983, 4, 15)}, {obj::Neptune, Jd(1984, 6, 1)}, {obj::Neptune, Jd(1985, 5, 20)},
                 {obj::Uranus, Jd(2600, 3, 1)},   {obj::Uranus, Jd(2750, 9, 1)},  {obj::Uranus, Jd(2990, 1, 1)}};
    for (const Case& c : cases) {
        ComputeAll(*e, slot::Nat, c.jd);
        const PL& pl = e->chart[slot::Nat].pl[c.object];
        const double ref = SweAtTT(c.object, c.jd, SweMode::Geometric).longitude;
        const double tolerance = OrbitToleranceArcsec(c.object) + PrecessionModelDifferenceArcsec(c.jd);
        EXPECT_NEAR(LongitudeDifference(pl.delka, ref) * 3600.0, 0.0, tolerance) << std::fixed << c.jd;
        EXPECT_GE(pl.delka_perihelia, 0.0);
        EXPECT_LT(pl.delka_perihelia, 360.0);
    }
}

TEST(SunPlanets, SunRecord) {
    // The Sun's speed stays near the mean: 1.0194 deg/day at perihelion, 0.9533 at
    // aphelion, i.e. 1.037 and 0.969 of 0.98333 (Astronomical Almanac); never retrograde.
    for (int month = 1; month <= 12; ++month) {
        const double jd = Jd(2023, month, 3, 7);
        const SunRecord record = ComputeSun(jd);
        const PL& sun = record.pl;
        EXPECT_GT(sun.rychlost, 0.965) << month;
        EXPECT_LT(sun.rychlost, 1.040) << month;
        EXPECT_FALSE(sun.retr);
        EXPECT_EQ(sun.sirka, 0.0);
        EXPECT_EQ(sun.sirka_helio, 0.0);
        EXPECT_EQ(sun.Vzdalenost_helio, 0.0);
        EXPECT_FALSE(IsSet(sun.delka_uzlu));
        // Declination from the longitude and the mean obliquity (reference within 8").
        EXPECT_NEAR((sun.deklinace - SweDeclinationAtTT(obj::Sun, jd)) * 3600.0, 0.0, 8.0) << month;
        // Earth-Sun distance against the reference (the barycentre offset: 3e-5 AU).
        EXPECT_NEAR(sun.Vzdalenost_Geo, SweAtTT(obj::Sun, jd, SweMode::Geometric).distance, 5e-5);
        // The working values: the Sun vector of the J2000 frame and the longitude of date.
        const double lambda = (sun.delka * kDegToRad) - PrecessionSinceJ2000(jd);
        EXPECT_NEAR(record.vector.X, sun.Vzdalenost_Geo * std::cos(lambda), 1e-12);
        EXPECT_NEAR(record.vector.Y, sun.Vzdalenost_Geo * std::sin(lambda), 1e-12);
        EXPECT_EQ(record.vector.Z, 0.0);
        EXPECT_EQ(record.vector.longitude, sun.delka);
    }
    // The Earth's mean orbit at J2000 (Simon et al. 1994): e = 0.0167086, perihelion
    // 102.937 degrees, inclination to the J2000 ecliptic 0; the periodic terms move e by
    // about 1e-5 and the perihelion by a few hundredths of a degree.
    const PL sun = ComputeSun(kJ2000).pl;
    EXPECT_NEAR(sun.excentricita, 0.0167086, 2e-5);
    EXPECT_NEAR(sun.delka_perihelia, 102.937, 0.05);
    EXPECT_NEAR(sun.sklon_drahy, 0.0, 0.001);
    EXPECT_NEAR(sun.delka_helio * kRadToDeg, Normalize360(sun.delka + 180.0), 1e-9);
}

TEST(SunPlanets, OrbitalElementFields) {
    // Mars's perihelion lies in the fourth quadrant: 336.06 degrees at J2000 (Simon et al.
    // 1994), moving 0.44 degrees a century.
    auto e = MakeEngineState();
    ComputeAll(*e, slot::Nat, kJ2000);
    const PL& mars = e->chart[slot::Nat].pl[obj::Mars];
    EXPECT_NEAR(mars.delka_perihelia, 336.06, 0.05);
    EXPECT_NEAR(mars.excentricita, 0.0934, 0.0002);
    EXPECT_NEAR(mars.sklon_drahy, 1.8497, 0.001);
    EXPECT_NEAR(mars.delka_uzlu * kRadToDeg, 49.558, 0.01);
    for (double jd : {Jd(1601, 1, 1), Jd(3000, 12, 31)}) {
        const PL later = ComputePlanet(obj::Mars, jd).pl;
        EXPECT_GT(later.delka_perihelia, 270.0);
        EXPECT_LT(later.delka_perihelia, 360.0);
    }
    // Venus comes from simple elements of date and records no eccentricity, perihelion or
    // inclination; its node is 76.68 degrees at the elements' epoch.
    const PL venus = ComputePlanet(obj::Venus, kJ2000).pl;
    EXPECT_FALSE(IsSet(venus.excentricita));
    EXPECT_FALSE(IsSet(venus.delka_perihelia));
    EXPECT_FALSE(IsSet(venus.sklon_drahy));
    EXPECT_NEAR(venus.delka_uzlu * kRadToDeg, 76.68, 0.01);
    EXPECT_NEAR(venus.Vzdalenost_helio, 0.7200, 0.005);
}

namespace {

// Bisects for the moment the longitude of object crosses 0 degrees between jd0 and jd1;
// returns a moment less than a minute before the crossing.
double CrossingOfAries(int object, double jd0, double jd1) {
    auto side = [&](double jd) {
        const double lon = object == obj::Sun ? ComputeSun(jd).pl.delka : ComputePlanet(object, jd).pl.delka;
        return LongitudeStep(0.0, lon) >= 0.0;
    };
    const bool first = side(jd0);
    EXPECT_NE(first, side(jd1)) << "no crossing in the interval";
    while (jd1 - jd0 > 0.5 * kMinuteStep) {
        const double mid = 0.5 * (jd0 + jd1);
        (side(mid) == first ? jd0 : jd1) = mid;
    }
    return jd0;
}

}  // namespace

TEST(SunPlanets, CrossingAriesKeepsTheDirection) {
    struct Case {
        int object;
        double from, to;
        bool retrograde;
    } cases[] = {
        {obj::Sun, Jd(2024, 3, 19), Jd(2024, 3, 21), false},         // March equinox 2024
        {obj::Mars, Jd(2024, 4, 25), Jd(2024, 5, 5), false},         // Mars into Aries, 2024-04-30
        {obj::Neptune, Jd(2025, 10, 1), Jd(2025, 11, 15), true},     // Neptune back into Pisces
    };
    for (const Case& c : cases) {
        const double jd = CrossingOfAries(c.object, c.from, c.to);
        const PL pl = c.object == obj::Sun ? ComputeSun(jd).pl : ComputePlanet(c.object, jd).pl;
        const double ref = SweAtTT(c.object, jd, SweMode::Geometric).speed / MeanDailyMotion(c.object);
        EXPECT_EQ(pl.retr, c.retrograde) << c.object;
        EXPECT_NEAR(pl.rychlost, ref, 0.002 + 0.002 * std::fabs(ref)) << c.object;
    }
}

TEST(SunPlanets, StationaryPlanetIsSteppedFurther) {
    // Pluto turned retrograde on 2024-05-02. Near the station its longitude, to the last
    // bit, is the same a minute later at some moments; the speed then comes from the first
    // later minute at which it differs.
    auto longitude = [&](double jd) { return ComputePlanet(obj::Pluto, jd).pl.delka; };
    auto minuteStep = [&](double jd) { return longitude(jd + kMinuteStep) - longitude(jd); };
    double a = Jd(2024, 4, 25), b = Jd(2024, 5, 10);
    const bool forwardAtA = minuteStep(a) > 0.0;
    double station = kUnset;
    for (int round = 0; round < 200 && !IsSet(station); ++round) {
        const double mid = 0.5 * (a + b);
        const double d = minuteStep(mid);
        if (d == 0.0)
            station = mid;
        else
            ((d > 0.0) == forwardAtA ? a : b) = mid;
        if (b - a < 1e-9) break;
    }
    ASSERT_TRUE(IsSet(station)) << "no moment found whose longitude stays the same for a minute";

    const PL pl = ComputePlanet(obj::Pluto, station).pl;
    EXPECT_NE(pl.rychlost, 0.0);
    EXPECT_LT(std::fabs(pl.rychlost), 1e-3);
    EXPECT_EQ(pl.retr, pl.rychlost < 0.0);
}

TEST(SunPlanets, PlanetsAreSeenFromTheSunOfTheirMoment) {
    const double jd = Jd(2010, 6, 1, 12);
    const SunRecord sunBefore = ComputeSun(jd);
    const PlanetRecord saturn = ComputePlanet(obj::Saturn, jd + 3.0);
    // The planet's record carries the Sun of the planet's moment.
    const SunRecord fresh = ComputeSun(jd + 3.0);
    EXPECT_EQ(saturn.sun.X, fresh.vector.X);
    EXPECT_EQ(saturn.sun.Y, fresh.vector.Y);
    EXPECT_EQ(saturn.sun.longitude, fresh.vector.longitude);
    // A later computation of another moment gives the first moment's Sun unchanged.
    EXPECT_EQ(ComputeSun(jd).pl.delka, sunBefore.pl.delka);
    EXPECT_EQ(ComputeSun(jd).pl.rychlost, sunBefore.pl.rychlost);
    // Venus is seen from the Sun vector of its own elements, which are of date: the Sun's
    // longitude of date to about an arcminute, its distance to 1e-4 AU.
    const PlanetRecord venus = ComputePlanet(obj::Venus, jd);
    EXPECT_NE(venus.sun.X, sunBefore.vector.X);
    const double venusSunLongitude = std::atan2(venus.sun.Y, venus.sun.X) * kRadToDeg;
    EXPECT_NEAR(LongitudeDifference(venusSunLongitude, sunBefore.vector.longitude) * 60.0, 0.0, 2.0);
    EXPECT_NEAR(std::hypot(venus.sun.X, venus.sun.Y), std::hypot(sunBefore.vector.X, sunBefore.vector.Y), 1e-4);
    EXPECT_EQ(venus.sun.longitude, sunBefore.vector.longitude);
}

TEST(SunPlanets, LightCorrection) {
    auto e = MakeEngineState();
    const double jd = Jd(2024, 1, 10);
    ComputeAll(*e, slot::Tranz, jd);
    ChartData before = e->chart[slot::Tranz];
    for (int object = obj::Sun; object <= obj::Pluto; ++object)
        ApplyLightCorrection(object, e->chart[slot::Tranz].pl[object]);
    const auto& after = e->chart[slot::Tranz].pl;
    EXPECT_NEAR(LongitudeDifference(before.pl[obj::Sun].delka, after[obj::Sun].delka) * 3600.0, 16.0, 1e-6);
    for (int object : {3, 4, 5, 6, 7, 8, 9, 10}) {
        const double expected = 20.49 / before.pl[object].Vzdalenost_Geo;
        EXPECT_NEAR(LongitudeDifference(before.pl[object].delka, after[object].delka) * 3600.0, expected, 1e-6) << object;
    }
    // An object without a distance (the Moon not computed here) is left alone.
    EXPECT_FALSE(IsSet(after[obj::Moon].delka));
    // The correction wraps below 0 degrees into [0, 360].
    e->chart[slot::Ted].pl[obj::Sun].delka = 0.001;
    ApplyLightCorrection(obj::Sun, e->chart[slot::Ted].pl[obj::Sun]);
    EXPECT_NEAR(e->chart[slot::Ted].pl[obj::Sun].delka, 360.0 + 0.001 - 16.0 / 3600.0, 1e-12);
}
