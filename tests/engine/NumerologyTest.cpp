#include <gtest/gtest.h>

#include "engine/ChartData.h"
#include "engine/Numerology.h"
#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"

using namespace orvelan;

TEST(Numerology, DigitCountsAndLines) {
    // 1 January 2000: digits 1, 1, 2 (zeros are not counted), sum 4, the life number counted
    // once more.
    const Numerology a = ComputeNumerology(2000, 1, 1);
    EXPECT_EQ(a.count[1], 2);
    EXPECT_EQ(a.count[2], 1);
    EXPECT_EQ(a.count[4], 1);
    EXPECT_EQ(a.life, 4);
    EXPECT_EQ(a.count[3] + a.count[5] + a.count[6] + a.count[7] + a.count[8] + a.count[9], 0);
    // Body: 1*2, 4*1, 7*0 -> "240" -> 6; childhood 1*2, 2*1, 3*0 -> "220" -> 4; spirit empty.
    EXPECT_EQ(a.body, 6);
    EXPECT_EQ(a.childhood, 4);
    EXPECT_EQ(a.spirit, 0);
    EXPECT_EQ(a.weekday, 7);  // a Saturday

    // 29 December 1999: 2, 9, 1, 2, 1, 9, 9, 9 sum 42, whose 4 and 2 count too, then 6.
    const Numerology b = ComputeNumerology(1999, 12, 29);
    EXPECT_EQ(b.count[1], 2);
    EXPECT_EQ(b.count[2], 3);
    EXPECT_EQ(b.count[4], 1);
    EXPECT_EQ(b.count[6], 1);
    EXPECT_EQ(b.count[9], 4);
    EXPECT_EQ(b.life, 6);
    // Spirit 3*0, 6*1, 9*4 -> "0636" -> 15 -> 6; hell 3*0, 5*0, 7*0 -> 0; heaven 2, 0, 36 -> 11 -> 2.
    EXPECT_EQ(b.spirit, 6);
    EXPECT_EQ(b.hell, 0);
    EXPECT_EQ(b.heaven, 2);
    EXPECT_EQ(b.weekday, 4);  // a Wednesday
}

TEST(Numerology, WeekdayRulers) {
    const int expected[8] = {0, obj::Sun, obj::Moon, obj::Mars, obj::Mercury, obj::Jupiter, obj::Venus, obj::Saturn};
    for (int w = 1; w <= 7; ++w) EXPECT_EQ(WeekdayRuler(w), expected[w]) << w;
}

namespace {
SunDay Day(double rise, double set) {
    SunDay d;
    d.rise = rise;
    d.set = set;
    d.dayLength = set - rise;
    return d;
}
}  // namespace

TEST(PlanetaryHour, HandWorkedDays) {
    // Sunrise 06:00 and sunset 18:00 every day: hours of one hour. A Sunday's day hours run
    // Sun, Venus, Mercury, Moon, Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon, Saturn,
    // its night hours Jupiter, Mars, Sun, ...; Saturday's night ends with Mars.
    const SunDay d = Day(6.0, 18.0);
    struct Case {
        double hours;
        int hour;
        bool night;
        int ruler, dayRuler;
    };
    const Case cases[] = {
        {6.5, 1, false, obj::Sun, obj::Sun},         // 30 minutes after sunrise
        {6.0, 1, false, obj::Sun, obj::Sun},         // exactly at sunrise: the first hour
        {11.99, 6, false, obj::Jupiter, obj::Sun},
        {17.99, 12, false, obj::Saturn, obj::Sun},
        {18.0, 1, true, obj::Jupiter, obj::Sun},     // the first night hour
        {23.5, 6, true, obj::Moon, obj::Sun},
        {0.5, 7, true, obj::Venus, obj::Saturn},     // after midnight: Saturday's night
        {5.0, 12, true, obj::Mars, obj::Saturn},     // the last hour before Sunday's sunrise
    };
    for (const Case& c : cases) {
        const PlanetaryHour p = PlanetaryHourFromSunDays(d, d, d, c.hours, 1);
        ASSERT_EQ(p.state, PlanetaryHour::State::Known) << c.hours;
        EXPECT_EQ(p.hour, c.hour) << c.hours;
        EXPECT_EQ(p.night, c.night) << c.hours;
        EXPECT_EQ(p.ruler, c.ruler) << c.hours;
        EXPECT_EQ(p.dayRuler, c.dayRuler) << c.hours;
    }
}

TEST(PlanetaryHour, SunsetAfterMidnight) {
    // Sunrise 02:00, sunset 00:30 of the next day (24.5): at 00:15 the previous day's light
    // still lasts, in its last (12th) hour; a Monday moment belongs to Sunday, whose 12th day
    // hour is Saturn's.
    const SunDay d = Day(2.0, 24.5);
    const PlanetaryHour p = PlanetaryHourFromSunDays(d, d, d, 0.25, 2);
    ASSERT_EQ(p.state, PlanetaryHour::State::Known);
    EXPECT_FALSE(p.night);
    EXPECT_EQ(p.hour, 12);
    EXPECT_EQ(p.dayRuler, obj::Sun);
    EXPECT_EQ(p.ruler, obj::Saturn);
    // At 01:00 the short night (00:30..02:00, hours of 7.5 minutes) is in its 5th hour.
    const PlanetaryHour q = PlanetaryHourFromSunDays(d, d, d, 1.0, 2);
    EXPECT_TRUE(q.night);
    EXPECT_EQ(q.hour, 5);
}

TEST(PlanetaryHour, RealPlaceAndPolarDays) {
    // London, Sunday 16 June 2024, 12:00 BST (+1): sunrise about 04:43 and sunset 21:21 BST
    // (HM Nautical Almanac Office, upper limb at -0.833 degrees); the Sun's centre at the
    // horizon comes about 7 minutes later and earlier. Day hours of 82 minutes; noon is
    // 7 h 10 min after sunrise, in the 6th hour, Jupiter's on a Sunday.
    const double noon = EncodeCivil(2024, 6, 16, 12);
    const PlanetaryHour p = PlanetaryHourAt(noon, 1.0, 51.5074, -0.1278, false);
    ASSERT_EQ(p.state, PlanetaryHour::State::Known);
    EXPECT_NEAR(p.sunrise, 4.0 + 50.0 / 60.0, 0.05);
    EXPECT_NEAR(p.sunset, 21.0 + 14.0 / 60.0, 0.05);
    EXPECT_EQ(p.hour, 6);
    EXPECT_FALSE(p.night);
    EXPECT_EQ(p.ruler, obj::Jupiter);

    EXPECT_EQ(PlanetaryHourAt(noon, 1.0, 51.5, -0.1, true).state, PlanetaryHour::State::TimeUnknown);
    // Tromsø at midsummer and midwinter.
    EXPECT_EQ(PlanetaryHourAt(EncodeCivil(2024, 6, 21, 12), 2.0, 69.65, 18.96, false).state,
              PlanetaryHour::State::SunAlwaysUp);
    EXPECT_EQ(PlanetaryHourAt(EncodeCivil(2024, 12, 21, 12), 1.0, 69.65, 18.96, false).state,
              PlanetaryHour::State::SunNeverUp);
}
