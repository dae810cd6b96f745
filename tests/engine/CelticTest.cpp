#include <gtest/gtest.h>

#include "engine/Celtic.h"
#include "engine/TimeBase.h"

using namespace orvelan;

TEST(Celtic, EveryDayOfTheYearHasATree) {
    for (int year : {2023, 2024}) {
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const int tree = CelticTreeOf(EncodeCivil(year, month, day));
                EXPECT_GE(tree, 1) << year << "-" << month << "-" << day;
                EXPECT_LE(tree, 21);
            }
    }
}

TEST(Celtic, RangeEdges) {
    struct Case {
        int month, day, tree;
    };
    const Case cases[] = {
        {3, 21, 1},  {9, 23, 2},   {3, 22, 3},  {3, 31, 3},  {10, 3, 3},  {4, 1, 4},   {11, 11, 6},
        {2, 4, 7},   {2, 8, 7},    {8, 5, 7},   {6, 24, 12}, {12, 22, 13}, {12, 23, 14}, {12, 31, 14},
        {1, 1, 14},  {1, 2, 15},   {2, 3, 17},  {2, 18, 18}, {2, 19, 19}, {3, 1, 20},  {3, 20, 21},
        {9, 22, 21}, {6, 25, 14},  {7, 4, 14},
    };
    for (const Case& c : cases) EXPECT_EQ(CelticTreeOf(EncodeCivil(2023, c.month, c.day)), c.tree) << c.month << "/" << c.day;
    // The last day of February belongs to tree 19 in leap and common years.
    EXPECT_EQ(CelticTreeOf(EncodeCivil(2024, 2, 29)), 19);
    EXPECT_EQ(CelticTreeOf(EncodeCivil(2023, 2, 28)), 19);
    EXPECT_EQ(CelticTreeOf(EncodeCivil(1650, 7, 25)), 16);
}

TEST(Celtic, WholeDaysOnly) {
    // A time of day on the last day of a range, or on a single-day tree, lies in no range.
    EXPECT_EQ(CelticTreeOf(EncodeCivil(2023, 3, 21, 12)), 0);
    EXPECT_EQ(CelticTreeOf(EncodeCivil(2023, 6, 24, 0, 1)), 0);
    EXPECT_EQ(CelticTreeOf(EncodeCivil(2023, 3, 31, 18)), 0);
    // Within a range the time does not matter.
    EXPECT_EQ(CelticTreeOf(EncodeCivil(2023, 3, 25, 18)), 3);
}
