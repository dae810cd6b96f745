// Fixed stars: the catalogue longitudes of 1980.0 carried to the equinox of date by the
// engine's precession.
#include <gtest/gtest.h>

#include <cmath>

#include "RealChart.h"
#include "engine/Chart.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"

using namespace orvelan;
using orvelan::testing::RealChartEngine;

namespace {

// Ecliptic longitude of a catalogue position (right ascension in hours, declination in
// degrees) with the obliquity of J2000 (IAU 1976, 23.4392911 deg).
double EclipticLongitude(double raHours, double decDeg) {
    const double eps = 23.4392911 * kDegToRad;
    const double a = raHours * 15.0 * kDegToRad;
    const double d = decDeg * kDegToRad;
    return Normalize360(std::atan2(std::sin(a) * std::cos(eps) + std::tan(d) * std::sin(eps), std::cos(a)) * kRadToDeg);
}

double Hours(double h, double m, double s) { return h + m / 60.0 + s / 3600.0; }
double Degrees(double d, double m, double s) { return (d < 0 ? -1.0 : 1.0) * (std::fabs(d) + m / 60.0 + s / 3600.0); }

}  // namespace

TEST(FixedStar, CatalogueLongitudesAtTheirEpoch) {
    // At 1980-01-01 0h (JD 2444239.5) each star stands at its listed degree and minute.
    struct Case {
        int id;
        double longitude;
    };
    const Case cases[] = {
        {47, 2.0 + 18.0 / 60.0},            // first star, 2 deg 18' Aries
        {57, 30.0 + 29.0 + 42.0 / 60.0},    // 29 deg 42' Taurus
        {79, 120.0 + 29.0 + 33.0 / 60.0},   // 29 deg 33' Leo
        {87, 210.0 + 12.0},                 // 12 deg 00' Scorpio
        {101, 300.0 + 0.0 + 58.0 / 60.0},   // 0 deg 58' Aquarius
        {111, 330.0 + 29.0 + 5.0 / 60.0},   // last star, 29 deg 05' Pisces
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeFixedStar(c.id, 2444239.5), c.longitude, 1e-12) << c.id;
    }
    // Only the longitude is set in a chart.
    RealChartEngine h;
    h.Input(slot::Nat, 1980, 1, 1, 0, 0, 0.0, 50.0875, 14.4214);
    ComputeChart(*h.e, slot::Nat);
    EXPECT_TRUE(IsSet(h.At(slot::Nat, 47).delka));
    EXPECT_TRUE(std::isnan(h.At(slot::Nat, 47).sirka));
    EXPECT_TRUE(std::isnan(h.At(slot::Nat, 47).deklinace));
    // All 65 longitudes are distinct and ascend through the zodiac in catalogue order.
    for (int id = 48; id <= 111; ++id) EXPECT_GT(FixedStarLongitude1980(id), FixedStarLongitude1980(id - 1)) << id;
}

TEST(FixedStar, PrecessedToJ2000AgreesWithTheStarCatalogue) {
    // Reference: Hipparcos positions (ICRS, J2000.0) converted to ecliptic longitude. The
    // table is given to the arcminute (0.5'), and carries its own rounding from older
    // catalogues; proper motion over 20 years is a few arcseconds for these stars: 1'.
    struct Case {
        int id;
        const char* name;
        double raHours, decDeg;
    };
    const Case cases[] = {
        {59, "Aldebaran", Hours(4, 35, 55.24), Degrees(16, 30, 33.5)},
        {66, "Polaris", Hours(2, 31, 49.09), Degrees(89, 15, 50.8)},
        {73, "Pollux", Hours(7, 45, 18.95), Degrees(28, 1, 34.3)},
        {79, "Regulus", Hours(10, 8, 22.31), Degrees(11, 58, 1.95)},
        {84, "Spica", Hours(13, 25, 11.58), Degrees(-11, 9, 40.8)},
        {94, "Antares", Hours(16, 29, 24.46), Degrees(-26, 25, 55.2)},
        {99, "Vega", Hours(18, 36, 56.34), Degrees(38, 47, 1.3)},
        {107, "Fomalhaut", Hours(22, 57, 39.05), Degrees(-29, 37, 20.1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ObjectEnglishName(c.id), c.name);
        const double ours = ComputeFixedStar(c.id, kJ2000);
        EXPECT_LT(std::fabs(std::remainder(ours - EclipticLongitude(c.raHours, c.decDeg), 360.0)) * 60.0, 1.0) << c.name;
    }
}

TEST(FixedStar, MovesWithPrecessionOnly) {
    // Between two dates a star moves by the engine's precession and nothing else: 50.29" per
    // 365-day year, about 19.6 degrees from 1601 to 3000.
    const double jd1 = JulianDayFromCivil(EncodeCivil(1601, 1, 1), 0.0);
    const double jd2 = JulianDayFromCivil(EncodeCivil(3000, 1, 1), 0.0);
    const double early = ComputeFixedStar(79, jd1);
    const double late = ComputeFixedStar(79, jd2);
    EXPECT_NEAR(late - early, (PrecessionSinceJ2000(jd2) - PrecessionSinceJ2000(jd1)) * kRadToDeg, 1e-9);
    EXPECT_NEAR(late - early, 19.6, 0.05);
    // Ids outside 47..111 have no star longitude.
    EXPECT_TRUE(std::isnan(ComputeFixedStar(46, kJ2000)));
    EXPECT_TRUE(std::isnan(ComputeFixedStar(112, kJ2000)));
}
