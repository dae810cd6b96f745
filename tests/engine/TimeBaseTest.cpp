#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineError.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"

using namespace orvelan;

TEST(TimeBase, J2000Quantities) {
    EXPECT_DOUBLE_EQ(CenturiesSinceJ2000(2451545.0), 0.0);
    EXPECT_NEAR(MeanObliquity(2451545.0) * kRadToDeg, 23.4392911, 1e-7);
    EXPECT_NEAR(PrecessionSinceJ2000(2451545.0), 0.0002438175029226924 * (0.5 / 365.0), 1e-18);
}

TEST(TimeBase, CivilAndJulianDay) {
    // 2000-01-01 12:00 UT is JD 2451545.0; civil day 0 is JD 2415018.5.
    EXPECT_DOUBLE_EQ(JulianDayFromCivil(EncodeCivil(2000, 1, 1, 12), 0.0), 2451545.0);
    EXPECT_DOUBLE_EQ(JulianDayFromCivil(0.0, 0.0), 2415018.5);
    // Prague summer time: 14:00 local at +2 is 12:00 UT.
    EXPECT_DOUBLE_EQ(JulianDayFromCivil(EncodeCivil(2000, 1, 1, 14), 2.0), 2451545.0);
    // Before 1899-12-30 the zone is subtracted on the instant: 1899-12-29 01:00 at +3
    // is 1899-12-28 22:00 UT.
    const double jd = JulianDayFromCivil(EncodeCivil(1899, 12, 29, 1), 3.0);
    const CivilDateTime ut = DecodeCivil(CivilFromJulianDay(jd));
    EXPECT_EQ(ut.year, 1899);
    EXPECT_EQ(ut.month, 12);
    EXPECT_EQ(ut.day, 28);
    EXPECT_EQ(ut.hour, 22);
    // Proleptic Gregorian: 1582-10-04 is followed by 1582-10-05 (no calendar switch);
    // JD of 1600-01-01 0h is 2305447.5 (Meeus, Astronomical Algorithms, ch. 7).
    EXPECT_DOUBLE_EQ(JulianDayFromCivil(EncodeCivil(1600, 1, 1), 0.0), 2305447.5);
    EXPECT_DOUBLE_EQ(EncodeCivil(1582, 10, 5) - EncodeCivil(1582, 10, 4), 1.0);
}

TEST(TimeBase, DecodeRoundTripsAcrossRange) {
    for (int year : {1601, 1899, 1900, 2000, 2024, 3000}) {
        const double c = EncodeCivil(year, 2, 28, 23, 59, 59);
        const CivilDateTime t = DecodeCivil(c);
        EXPECT_EQ(t.year, year);
        EXPECT_EQ(t.month, 2);
        EXPECT_EQ(t.day, 28);
        EXPECT_EQ(t.hour, 23);
        EXPECT_EQ(t.minute, 59);
        EXPECT_EQ(t.second, 59);
    }
    EXPECT_EQ(DayOfWeek(EncodeCivil(2024, 3, 31)), 0);  // a Sunday
}

TEST(TimeBase, NormalizeAngleKeepsHighBound) {
    EXPECT_EQ(NormalizeAngle(360.0, 0, 360, 360), 360.0);
    const double negZero = NormalizeAngle(-0.0, 0, 360, 360);
    EXPECT_EQ(negZero, 0.0);
    EXPECT_TRUE(std::signbit(negZero));
    EXPECT_DOUBLE_EQ(NormalizeAngle(-30.0, 0, 360, 360), 330.0);
    EXPECT_DOUBLE_EQ(NormalizeAngle(725.0, 0, 360, 360), 5.0);
    EXPECT_NEAR(NormalizeAngle(1e7 + 12.5, 0, 360, 360), std::fmod(1e7 + 12.5, 360.0), 1e-6);
}

TEST(TimeBase, SeparationMidpointAndArcs) {
    EXPECT_DOUBLE_EQ(AngularSeparation(350, 10), 20);
    EXPECT_DOUBLE_EQ(MidpointLongitude(350, 10), 360);
    EXPECT_DOUBLE_EQ(MidpointLongitude(10, 40), 25);
    EXPECT_TRUE(IsOnShorterArc(350, 10, 0));
    EXPECT_FALSE(IsOnShorterArc(350, 10, 180));
    // An arc of exactly 180 degrees takes the outer form.
    EXPECT_TRUE(IsOnShorterArc(0, 180, 270));
    EXPECT_FALSE(IsOnShorterArc(0, 180, 90));
    EXPECT_TRUE(IsOnShorterArc(0, 180, 0));
    EXPECT_FALSE(IsOnShorterArc(-1, 10, 5));
}

TEST(TimeBase, SiderealTimeAgainstAlmanac) {
    // Meeus, Astronomical Algorithms, example 12.a: 1987-04-10 0h UT, GMST = 13h10m46.3668s.
    const double jd = 2446895.5;
    EXPECT_NEAR(LocalSiderealTime(0.0, jd), (13 + 10 / 60.0 + 46.3668 / 3600.0) * 15.0, 1e-5);
    // Example 12.b: 19h21m00s UT the same day, GMST = 8h34m57.0896s.
    const double jd2 = 2446896.30625;
    EXPECT_NEAR(LocalSiderealTime(0.0, jd2), (8 + 34 / 60.0 + 57.0896 / 3600.0) * 15.0, 2e-5);
    // East longitude adds its own time: 15 degrees east is one hour later.
    EXPECT_NEAR(LocalSiderealTime(15.0, jd), LocalSiderealTime(0.0, jd) + 15.0, 1e-9);
    // The fraction of the UT second is dropped: 0.9 s later reads about the same.
    const double late = jd2 + 0.9 / 86400.0;
    EXPECT_NEAR(LocalSiderealTime(0.0, late) - LocalSiderealTime(0.0, jd2), 0.9 * 0.0027379 * 15.0 / 3600.0 * 1.0, 1e-6);
}

TEST(TimeBase, SiderealOffset) {
    MapSettings s;
    // About 24.66 degrees at J2000 with the default base year, growing ~50.3" per year.
    EXPECT_NEAR(SiderealOffset(s, 2451545.0), 24.66, 0.02);
    const double perYear = (SiderealOffset(s, 2451545.0 + 365.0) - SiderealOffset(s, 2451545.0)) * 3600.0;
    EXPECT_NEAR(perYear, 50.3, 0.05);
    EXPECT_NEAR(SiderealLongitude(s, 2451545.0, 10.0), 10.0 - SiderealOffset(s, 2451545.0) + 360.0, 1e-9);
    s.Set("JarniBod", "abc");
    EXPECT_THROW(SiderealOffset(s, 2451545.0), SettingError);
}

TEST(TimeBase, GuardsAndDms) {
    EXPECT_DOUBLE_EQ(GuardedAsin(1.5, kPi / 2), kPi / 2);
    EXPECT_DOUBLE_EQ(GuardedAcos(-1.0001, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(GuardedAtanRatio(1.0, 0.0, kPi / 2), kPi / 2);
    EXPECT_NEAR(DmsToRadians(23, 26, 21.448), 23.4392911 * kDegToRad, 1e-9);
}
