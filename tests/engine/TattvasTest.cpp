#include <gtest/gtest.h>

#include "engine/SkyEvents.h"
#include "engine/Tattvas.h"

using namespace orvelan;

namespace {
SunDay Day(double rise, double set) {
    SunDay d;
    d.rise = rise;
    d.set = set;
    d.dayLength = set - rise;
    return d;
}
}  // namespace

TEST(Tattvas, PeriodStarts) {
    // Equal periods from a 06:00 sunrise: 24 minutes each; period 46 starts at midnight.
    const TattvaDay equal = TattvaPeriods(Day(6.0, 18.0), false);
    ASSERT_TRUE(equal.valid);
    EXPECT_EQ(TattvaTime(equal.start[0]), "06:00");
    EXPECT_EQ(TattvaTime(equal.start[1]), "06:24");
    EXPECT_EQ(TattvaTime(equal.start[45]), "00:00");
    EXPECT_EQ(TattvaTime(equal.start[59]), "05:36");
    // A 12-hour day divides the same way in both systems.
    const TattvaDay split = TattvaPeriods(Day(6.0, 18.0), true);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(TattvaTime(split.start[i]), TattvaTime(equal.start[i])) << i;
    // Sunrise 05:00 and sunset 21:00: day periods of 32 minutes, night periods of 16.
    const TattvaDay summer = TattvaPeriods(Day(5.0, 21.0), true);
    EXPECT_EQ(TattvaTime(summer.start[1]), "05:32");
    EXPECT_EQ(TattvaTime(summer.start[30]), "21:00");
    EXPECT_EQ(TattvaTime(summer.start[31]), "21:16");
    EXPECT_EQ(TattvaTime(summer.start[59]), "04:44");
    // No sunrise (polar day or night): no periods.
    SunDay polar;
    polar.rise = polar.set = -1.0;
    polar.dayLength = 24.0;
    EXPECT_FALSE(TattvaPeriods(polar, false).valid);
}

TEST(Tattvas, CurrentPeriod) {
    const TattvaDay d = TattvaPeriods(Day(6.0, 18.0), false);
    // A moment exactly at a start belongs to the period that begins there; one second before
    // it to the previous one.
    EXPECT_EQ(TattvaPeriodAt(d, 6.0 / 24.0), 1);
    EXPECT_EQ(TattvaPeriodAt(d, 6.4 / 24.0), 2);
    EXPECT_EQ(TattvaPeriodAt(d, 6.4 / 24.0 - 1.0 / 86400.0), 1);
    EXPECT_EQ(TattvaPeriodAt(d, 0.0), 46);
    EXPECT_EQ(TattvaPeriodAt(d, 5.9 / 24.0), 60);
    EXPECT_EQ(TattvaColumn(60), 12);
    EXPECT_EQ(TattvaRow(60), 5);
    EXPECT_EQ(TattvaColumn(1), 1);
    EXPECT_EQ(TattvaRow(1), 1);
    // First row tattva 3: rows show 3, 4, 5, 1, 2.
    const int rows[5] = {3, 4, 5, 1, 2};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(TattvaOfRow(r, 3), rows[r - 1]);
}
