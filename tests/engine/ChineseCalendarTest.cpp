#include <gtest/gtest.h>

#include "engine/ChineseCalendar.h"
#include "engine/TimeBase.h"

using namespace orvelan;

TEST(ChineseCalendar, NewYearDates) {
    // Chinese new year dates from the Hong Kong Observatory's Gregorian-lunar calendar
    // conversion tables (1984 and 1985 start in early and late February; 2023 in January).
    struct Case {
        int year, month, day;
    };
    const Case cases[] = {{1984, 2, 2}, {1985, 2, 20}, {1996, 2, 19}, {2000, 2, 5}, {2020, 1, 25},
                          {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}};
    for (const Case& c : cases) {
        const LunarNewYear ny = ChineseNewYear(c.year);
        EXPECT_EQ(ny.date, EncodeCivil(c.year, c.month, c.day)) << c.year;
    }
}

TEST(ChineseCalendar, NewMoonAndSolarTerms) {
    // New moon 2024-02-09 22:59 UT; winter solstice 2023-12-22 03:27 UT; Lichun 2024-02-04
    // 08:27 UT (US Naval Observatory, Hong Kong Observatory). The engine applies no nutation
    // or Delta-T: within 12 minutes.
    const double tolerance = 12.0 / 1440.0;
    EXPECT_NEAR(NewMoonNear(JulianDayFromCivil(EncodeCivil(2024, 2, 5), 0)),
                JulianDayFromCivil(EncodeCivil(2024, 2, 9, 22, 59), 0), tolerance);
    EXPECT_NEAR(SolarTermNear(270.0, JulianDayFromCivil(EncodeCivil(2023, 12, 15), 0)),
                JulianDayFromCivil(EncodeCivil(2023, 12, 22, 3, 27), 0), tolerance);
    EXPECT_NEAR(SolarTermNear(315.0, JulianDayFromCivil(EncodeCivil(2024, 2, 1), 0)),
                JulianDayFromCivil(EncodeCivil(2024, 2, 4, 8, 27), 0), tolerance);
}

TEST(ChineseCalendar, Pillars) {
    struct Case {
        int y, m, d, hh, mm;
        double zone;
        int year, month, day, hour;  // cycle numbers 1 Jia-Zi .. 60 Gui-Hai
    };
    // 2000-01-01 is a Wu-Wu day (55) in the Bing-Zi month (13) of the Ji-Mao year (16); its
    // noon is a Wu-Wu hour (55). 1949-10-01 was a Jia-Zi day (1), Gui-You month (10) of the
    // Ji-Chou year (26). A Beijing birth at noon on the first day of the Jia-Chen year (41),
    // 2024-02-10, is in the Bing-Yin month (3) and a Horse hour: Geng-Wu (7) on a Jia day.
    // At 23:30 the hour is the next day's first: Jia-Zi after a Wu-Wu day.
    const Case cases[] = {
        {2000, 1, 1, 12, 0, 0.0, 16, 13, 55, 55},
        {1949, 10, 1, 15, 0, 8.0, 26, 10, 1, 0},
        {2024, 2, 10, 12, 0, 8.0, 41, 3, 41, 7},
        {2000, 1, 1, 23, 30, 1.0, 16, 13, 55, 1},
    };
    for (const Case& c : cases) {
        const FourPillars p = ComputePillars(EncodeCivil(c.y, c.m, c.d, c.hh, c.mm), c.zone);
        EXPECT_EQ(p.year.Cycle(), c.year) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(p.month.Cycle(), c.month) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(p.day.Cycle(), c.day) << c.y << "-" << c.m << "-" << c.d;
        if (c.hour) {
            EXPECT_EQ(p.hour.Cycle(), c.hour) << c.y << "-" << c.m << "-" << c.d;
        }
    }
    // The year changes at the new year, not at a fixed date: 8 February 2024 is still Gui-Mao.
    const FourPillars before = ComputePillars(EncodeCivil(2024, 2, 8, 12), 8.0);
    EXPECT_EQ(before.year.stem, 10);
    EXPECT_EQ(before.year.branch, 4);
    // The month changes at Lichun (2024-02-04 16:27 at UTC+8): the Chou month before, Yin after,
    // its stem from the solar year that begins there.
    EXPECT_EQ(ComputePillars(EncodeCivil(2024, 2, 4, 16, 0), 8.0).month.Cycle(), 2);   // Yi-Chou
    EXPECT_EQ(ComputePillars(EncodeCivil(2024, 2, 4, 17, 0), 8.0).month.Cycle(), 3);   // Bing-Yin
    // The day is that of the local date: 23:00 UT on 31 December 1999 is 2000-01-01 in Beijing.
    EXPECT_EQ(ComputePillars(EncodeCivil(2000, 1, 1, 7), 8.0).day.Cycle(), 55);
    // The double hours begin at odd whole hours: 23:00 Zi (1), 01:00 Chou (2), ... 13:00 Wei (8).
    const int hours[][3] = {{0, 0, 1}, {0, 59, 1}, {1, 0, 2}, {3, 0, 3}, {12, 59, 7}, {13, 0, 8}, {22, 59, 12}, {23, 0, 1}};
    for (const auto& h : hours)
        EXPECT_EQ(ComputePillars(EncodeCivil(2000, 1, 1, h[0], h[1]), 1.0).hour.branch, h[2]) << h[0] << ":" << h[1];
    // Before 1900 the civil moment is linear: a Beijing birth of 1850 keeps its date.
    const FourPillars old = ComputePillars(EncodeCivil(1850, 6, 15, 0, 30), 8.0);
    EXPECT_EQ(old.hour.branch, 1);
    EXPECT_EQ(old.year.Cycle(), 47);  // 1850 was a Geng-Xu year
}

TEST(ChineseCalendar, StemsAndBranchRelations) {
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(StemRelation(s, 1), s);
    // The day master (stem d) to itself is relation 1, to the other stem of its element 2.
    for (int d = 1; d <= 10; ++d) {
        EXPECT_EQ(StemRelation(d, d), 1) << d;
        EXPECT_EQ(StemRelation(d % 2 ? d + 1 : d - 1, d), 2) << d;
    }
    EXPECT_EQ(HiddenStems(2), (std::vector<int>{6, 10, 8}));
    EXPECT_EQ(HiddenStems(12), (std::vector<int>{9, 1}));

    // Rat (1), Horse (7), Dragon (5), Monkey (9): Rat-Dragon-Monkey make a group of three,
    // Rat-Horse an opposition.
    const std::array<int, 4> b = {1, 7, 5, 9};
    const auto trines = BranchTrines(b);
    ASSERT_EQ(trines.size(), 2u);
    EXPECT_EQ(trines[0], (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(trines[1], (std::vector<int>{2, 3}));
    const auto opposite = BranchPairs(b, 6);
    ASSERT_EQ(opposite.size(), 1u);
    EXPECT_EQ(opposite[0].first, 0);
    EXPECT_EQ(opposite[0].second, 1);
    // Two branches both two steps after the year's are each listed once.
    const auto two = BranchPairs({1, 3, 3, 6}, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].direction, 1);
    EXPECT_EQ(two[1].second, 2);

    // Scores are lifted so that the lowest is zero.
    FourPillars p;
    p.year = {1, 1};
    p.month = {3, 3};
    p.day = {5, 7};
    p.hour = {7, 7};
    const auto score = RelationScores(StemLevels(p), p.day.stem);
    int lowest = 99;
    for (int v : score) lowest = std::min(lowest, v);
    EXPECT_EQ(lowest, 0);
}
