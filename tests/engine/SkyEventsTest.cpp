// The Sun's altitude, rise and set, the equation of time and the time searches against the
// Swiss Ephemeris in its analytical mode (test-only reference) and published values.
#include <gtest/gtest.h>

#include <swephexp.h>

#include <cmath>
#include <string>

#include "RealChart.h"
#include "engine/Chart.h"
#include "engine/SkyEvents.h"
#include "engine/SweReference.h"

using namespace orvelan;
using orvelan::testing::RealChartEngine;
using reference::SweAtTT;
using reference::SweMode;

namespace {

constexpr int kSweFlags = SEFLG_MOSEPH;

double LocalCivil(int y, int mo, int d, int h = 0, int mi = 0) { return EncodeCivil(y, mo, d, h, mi); }

// True (unrefracted) altitude of the Sun's centre from the reference's apparent right
// ascension and declination and its apparent sidereal time.
double ReferenceAltitude(double jdUT, double latitude, double longitude) {
    double x[6] = {};
    char err[AS_MAXCH] = {};
    swe_calc_ut(jdUT, SE_SUN, kSweFlags | SEFLG_EQUATORIAL, x, err);
    const double hourAngle = (swe_sidtime(jdUT) * 15.0 + longitude - x[0]) * kDegToRad;
    const double phi = latitude * kDegToRad, delta = x[1] * kDegToRad;
    return std::asin(std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(hourAngle)) * kRadToDeg;
}

// The inverse of our refraction rule above -0.8333°.
double Unrefracted(double h) {
    const double k = 34.0 / 60.0;
    const double raw = (h - k) / (1.0 - k / 90.0);
    return raw > -0.8333 ? raw : h;
}

// The next event of the Sun's centre at the horizon altitude h0, no refraction, as hours
// after the given local midnight; a value beyond 30 hours means none that day.
double ReferenceEvent(double midnightUT, int which, double h0, double latitude, double longitude) {
    double geopos[3] = {longitude, latitude, 0.0};
    double t = 0.0;
    char err[AS_MAXCH] = {};
    const int rc = swe_rise_trans_true_hor(midnightUT, SE_SUN, nullptr, kSweFlags,
                                           which | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION, geopos, 0.0, 0.0, h0, &t, err);
    if (rc < 0) return 1e9;
    if (rc == -2) return 1e9;
    return (t - midnightUT) * 24.0;
}

}  // namespace

TEST(SkyEvents, SunAltitude) {
    // Tolerance 0.02°: our sidereal time drops the fraction of the UT second (up to 15″ of
    // hour angle) and nutation (the equation of the equinoxes cancels against the apparent
    // right ascension up to a few arcseconds), the Sun's theory is good to about 10″, and
    // the mean obliquity differs from the true one by up to 9″.
    struct Case {
        const char* name;
        double local;
        double zone, latitude, longitude;
    };
    const Case cases[] = {
        {"Prague midsummer noon", LocalCivil(2024, 6, 21, 13, 10), 2.0, 50.0875, 14.4214},
        {"Prague winter morning", LocalCivil(2023, 12, 21, 8, 0), 1.0, 50.0875, 14.4214},
        {"Sydney evening", LocalCivil(2024, 1, 15, 19, 45), 11.0, -33.8688, 151.2093},
        {"Quito", LocalCivil(1990, 9, 1, 10, 0), -5.0, -0.1807, -78.4678},
        {"Tromso midnight sun", LocalCivil(2024, 6, 21, 0, 30), 2.0, 69.6492, 18.9553},
        {"Washington 1850", LocalCivil(1850, 4, 2, 15, 0), -5.0, 38.8951, -77.0364},
    };
    for (const Case& c : cases) {
        const double ours = SunAltitude(c.zone, c.longitude, c.latitude, c.local);
        const double ref = ReferenceAltitude(JulianDayFromCivil(c.local, c.zone), c.latitude, c.longitude);
        EXPECT_NEAR(Unrefracted(ours), ref, 0.02) << c.name;
    }
}

TEST(SkyEvents, SunAltitudeAtTheMarchEquinox) {
    // Around the March equinox the light-corrected longitude and the uncorrected declination
    // put the cosine of the right ascension a hair above 1 for some minutes; the altitude
    // must stay continuous (Prague 2024-03-20 03:06 UT: about -19.1°, the Sun below the
    // horizon before dawn).
    for (int minute = 0; minute <= 30; ++minute) {
        const double local = LocalCivil(2024, 3, 20, 3, 50 + minute);  // 02:50..03:20 UT at +1
        const double ours = SunAltitude(1.0, 14.4214, 50.0875, local);
        const double ref = ReferenceAltitude(JulianDayFromCivil(local, 1.0), 50.0875, 14.4214);
        EXPECT_NEAR(Unrefracted(ours), ref, 0.02) << minute;
    }
    EXPECT_NEAR(SunAltitude(1.0, 14.4214, 50.0875, LocalCivil(2024, 3, 20, 4, 6)), -19.1, 0.2);
}

TEST(SkyEvents, RefractionAtTheHorizon) {
    EXPECT_DOUBLE_EQ(ApplyHorizonRefraction(0.0), 34.0 / 60.0);
    EXPECT_DOUBLE_EQ(ApplyHorizonRefraction(-0.8333), -0.8333);
    EXPECT_DOUBLE_EQ(ApplyHorizonRefraction(-5.0), -5.0);
    EXPECT_DOUBLE_EQ(ApplyHorizonRefraction(90.0), 90.0);
    EXPECT_NEAR(ApplyHorizonRefraction(-0.8), -0.8 + (1 + 0.8 / 90) * 34.0 / 60.0, 1e-12);
}

TEST(SkyEvents, EquationOfTime) {
    // Our series keeps y·sin 2L and the first eccentricity term; the terms it leaves out
    // (4ey sin M cos 2L, y²/2 sin 4L, 5e²/4 sin 2M; Meeus, Astronomical Algorithms, eq. 28.3)
    // reach at most 40 s + 13 s + 5 s: tolerance 60 s.
    // Meeus, example 28.b: 1992 October 13, 0h TD: E = +13m42.7s.
    EXPECT_NEAR(EquationOfTime(2448908.5), 13 * 60 + 42.7, 60.0);
    for (int day = 0; day < 366; day += 3) {
        const double jd = JulianDayFromCivil(LocalCivil(2024, 1, 1), 0.0) + day;
        double e = 0.0;
        char err[AS_MAXCH] = {};
        swe_time_equ(jd, &e, err);
        EXPECT_NEAR(EquationOfTime(jd), e * 86400.0, 60.0) << day;
    }
}

TEST(SkyEvents, SunriseSunsetAndTwilights) {
    // Tolerance 3 minutes of time. The declination is taken once, at local midnight: it
    // moves up to 0.4° a day, so by an evening event it can be 0.35° off, which at 50°
    // of latitude shifts the hour angle by up to 0.45° (1.8 min); the equation of time is
    // good to 1 min (above). Noon does not depend on the declination: 1.1 min.
    struct Case {
        const char* name;
        int y, mo, d;
        double zone, latitude, longitude;
    };
    const Case cases[] = {
        {"Prague spring", 2024, 3, 20, 1.0, 50.0875, 14.4214},
        {"Prague midsummer", 2024, 6, 21, 2.0, 50.0875, 14.4214},
        {"Prague winter", 2023, 12, 21, 1.0, 50.0875, 14.4214},
        {"Washington autumn", 2023, 10, 15, -4.0, 38.8951, -77.0364},
        {"Sydney", 2024, 1, 15, 11.0, -33.8688, 151.2093},
        {"Quito", 1990, 9, 1, -5.0, -0.1807, -78.4678},
    };
    const double horizons[] = {horizon::SunriseSunset, horizon::CivilTwilight, horizon::NauticalTwilight,
                               horizon::AstronomicalTwilight};
    for (const Case& c : cases)
        for (double h0 : horizons) {
            const std::string where = std::string(c.name) + " h0 " + std::to_string(h0);
            const SunDay day = SunriseSunset(h0, c.zone, c.latitude, c.longitude, LocalCivil(c.y, c.mo, c.d));
            const double midnight = JulianDayFromCivil(LocalCivil(c.y, c.mo, c.d), c.zone);
            const double rise = ReferenceEvent(midnight, SE_CALC_RISE, h0, c.latitude, c.longitude);
            const double set = ReferenceEvent(midnight, SE_CALC_SET, h0, c.latitude, c.longitude);
            if (rise > 24.0 && set > 24.0) {
                // No event that day: the Sun stays above h0 (short summer nights).
                EXPECT_EQ(day.rise, -1.0) << where;
                continue;
            }
            EXPECT_NEAR(day.rise, rise, 3.0 / 60.0) << where;
            EXPECT_NEAR(day.set, set, 3.0 / 60.0) << where;
            EXPECT_NEAR(day.dayLength, set - rise, 4.0 / 60.0) << where;
            double transit = 0.0;
            double geopos[3] = {c.longitude, c.latitude, 0.0};
            char err[AS_MAXCH] = {};
            swe_rise_trans(midnight, SE_SUN, nullptr, kSweFlags, SE_CALC_MTRANSIT, geopos, 0, 0, &transit, err);
            EXPECT_NEAR(day.noon, (transit - midnight) * 24.0, 1.1 / 60.0) << where;
            EXPECT_NEAR(day.transit, day.noon, 1e-9) << where;
        }
}

TEST(SkyEvents, PolarDayAndNight) {
    const SunDay summer = SunriseSunset(horizon::SunriseSunset, 2.0, 70.0, 19.0, LocalCivil(2024, 6, 21));
    EXPECT_EQ(summer.rise, -1.0);
    EXPECT_EQ(summer.set, -1.0);
    EXPECT_EQ(summer.dayLength, 24.0);
    EXPECT_TRUE(std::isnan(summer.noon));
    EXPECT_NEAR(summer.transit, 2.0 + 12.0 - 19.0 / 15.0, 0.1);  // about 12:44 local
    const SunDay winter = SunriseSunset(horizon::SunriseSunset, 1.0, 70.0, 19.0, LocalCivil(2024, 12, 21));
    EXPECT_EQ(winter.rise, -2.0);
    EXPECT_EQ(winter.set, -2.0);
    EXPECT_EQ(winter.dayLength, 0.0);
}

TEST(SkyEvents, LongitudeCrossings) {
    RealChartEngine h;
    char err[AS_MAXCH] = {};
    // The Sun at 0°, March 2024. The engine has no Delta-T, so the reference crossing is
    // searched with the same Julian day read as TT. Tolerance 7 min: the Sun's theory and
    // its constant 16″ correction (against 20.5″ of aberration) differ from the reference by
    // up to 14″, which the Sun covers in 5.7 min, plus the one-minute step.
    const double start = JulianDayFromCivil(LocalCivil(2024, 3, 20, 12), 0.0);
    const double sunRef = swe_solcross(0.0, start - 1.0, kSweFlags | SEFLG_NONUT, err);
    EXPECT_NEAR(FindLongitudeCrossing(*h.e, obj::Sun, 0.0, start), sunRef, 7.0 / 1440.0);
    // The Moon at the whole degree it passes about half a day after the search begins: its
    // theory is good to about 1′, which it covers in 2 min; with the step 3 min.
    const double moonStart = JulianDayFromCivil(LocalCivil(2024, 5, 14), 0.0);
    const double target = std::ceil(SweAtTT(obj::Moon, moonStart - 0.5, SweMode::Apparent).longitude);
    const double moonRef = swe_mooncross(target, moonStart - 1.0, kSweFlags | SEFLG_NONUT, err);
    ASSERT_LT(moonRef, moonStart);
    EXPECT_NEAR(FindLongitudeCrossing(*h.e, obj::Moon, target, moonStart), moonRef, 3.0 / 1440.0);
    // Not within the 29 hours searched: none.
    EXPECT_EQ(FindLongitudeCrossing(*h.e, obj::Sun, 180.0, start), -1.0);
    // The Sun never reaches a target that the Moon passes: -1 for a slow body far away.
    EXPECT_EQ(FindLongitudeCrossing(*h.e, obj::Mars, 0.5, start), -1.0);
}

TEST(SkyEvents, CrossingExactlyAtAnHourlySample) {
    // The target is the Moon's own value at the fifth hourly sample: it is found in the hour
    // that ends there, at its last minute, which is that sample.
    RealChartEngine h;
    const double start = JulianDayFromCivil(LocalCivil(2024, 5, 14), 0.0);
    const double sample = start - 1.0 + 300 * kMinuteStep;
    const double target = ObjectLongitudeAt(*h.e, obj::Moon, sample);
    EXPECT_EQ(FindLongitudeCrossing(*h.e, obj::Moon, target, start), sample);
}

TEST(SkyEvents, MoonPhaseCrossings) {
    // The new moon of 2024 April 8 and the first quarter of 2024 April 15, as elongations of
    // the Moon from the Sun, geometric as the engine's phase is; reference by bisection on
    // the Swiss Ephemeris with the same Julian day as TT. Tolerance 4 min: about 1′ of the
    // Moon's theory at a relative speed of about 0.5° an hour, plus the one-minute step.
    auto elongation = [](double jd) {
        return Normalize360(SweAtTT(obj::Moon, jd, SweMode::Geometric).longitude -
                            SweAtTT(obj::Sun, jd, SweMode::Geometric).longitude);
    };
    auto bisect = [&](double target, double a, double b) {
        for (int i = 0; i < 60; ++i) {
            const double m = (a + b) / 2;
            const double d = std::fmod(elongation(m) - target + 540.0, 360.0) - 180.0;
            (d < 0 ? a : b) = m;
        }
        return (a + b) / 2;
    };
    // The search runs from one day before the given moment for 29 hours.
    const double newMoonStart = JulianDayFromCivil(LocalCivil(2024, 4, 8, 18), 0.0);
    const double newMoon = bisect(0.0, newMoonStart - 0.5, newMoonStart + 0.5);
    EXPECT_NEAR(FindMoonPhaseCrossing(0.0, newMoonStart), newMoon, 4.0 / 1440.0);
    const double quarterStart = JulianDayFromCivil(LocalCivil(2024, 4, 16, 0), 0.0);
    const double quarter = bisect(90.0, quarterStart - 0.5, quarterStart + 1.0);
    EXPECT_NEAR(FindMoonPhaseCrossingWide(90.0, quarterStart), quarter, 4.0 / 1440.0);
    // The narrow window starts one day back: a phase two days back is found only by the wide one.
    EXPECT_EQ(FindMoonPhaseCrossing(0.0, newMoonStart + 2.0), -1.0);
    EXPECT_NEAR(FindMoonPhaseCrossingWide(0.0, newMoon + 1.5), newMoon, 4.0 / 1440.0);
}
