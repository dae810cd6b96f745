/*
 * Finds a date's tree by scanning the table of day ranges, each turned into civil day counts in
 * the date's own year. The first range that contains the date decides the tree.
 */
#include "engine/Celtic.h"

#include "engine/TimeBase.h"

namespace orvelan {

namespace {

struct DayRange {
    int tree;
    int fromMonth, fromDay, toMonth, toDay;  // inclusive; toDay 0 = the last day of the month
};

// The days of each tree; several trees hold two or three ranges in the year.
constexpr DayRange kRanges[] = {
    {1, 3, 21, 3, 21},   {2, 9, 23, 9, 23},   {3, 3, 22, 3, 31},   {3, 9, 24, 10, 3},   {4, 4, 1, 4, 10},
    {4, 10, 4, 10, 13},  {5, 4, 11, 4, 20},   {5, 10, 14, 10, 23}, {6, 4, 21, 4, 30},   {6, 10, 24, 11, 11},
    {7, 5, 1, 5, 14},    {7, 8, 5, 8, 13},    {7, 2, 4, 2, 8},     {8, 5, 15, 5, 24},   {8, 11, 12, 11, 21},
    {9, 5, 25, 6, 3},    {9, 11, 22, 12, 1},  {10, 6, 4, 6, 13},   {10, 12, 2, 12, 11}, {11, 6, 14, 6, 23},
    {11, 12, 12, 12, 21}, {12, 6, 24, 6, 24}, {13, 12, 22, 12, 22}, {14, 6, 25, 7, 4},  {14, 12, 23, 12, 31},
    {14, 1, 1, 1, 1},    {15, 7, 5, 7, 14},   {15, 1, 2, 1, 11},   {16, 7, 15, 7, 25},  {16, 1, 12, 1, 24},
    {17, 7, 26, 8, 4},   {17, 1, 25, 2, 3},   {18, 8, 14, 8, 23},  {18, 2, 9, 2, 18},   {19, 8, 24, 9, 2},
    {19, 2, 19, 2, 0},   {20, 9, 3, 9, 12},   {20, 3, 1, 3, 10},   {21, 9, 13, 9, 22},  {21, 3, 11, 3, 20},
};

}  // namespace

int CelticTreeOf(double civilDate) {
    const int year = CivilYear(civilDate);
    for (const DayRange& r : kRanges) {
        // A toDay of 0 follows leap years: the range from February 19 ends on the 28th or the
        // 29th.
        const int toDay = r.toDay == 0 ? DaysInMonth(year, r.toMonth) : r.toDay;
        const double from = EncodeCivil(year, r.fromMonth, r.fromDay);
        // A range lies within one year, so a span that crosses the new year is held as two
        // entries, such as tree 14 from December 23 and again on January 1.
        const double to = EncodeCivil(year, r.toMonth, toDay);
        // Both ends are midnights of their days, and both are included.
        if (civilDate >= from && civilDate <= to) return r.tree;
    }
    return 0;
}

}  // namespace orvelan
