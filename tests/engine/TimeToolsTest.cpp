// Firdaria, directions and the date calculator's arithmetic. The firdaria periods come from
// the classical table (Abu Ma'shar, as given by Guido Bonatti, Liber Astronomiae, tr. 9):
// by day Sun 10, Venus 8, Mercury 13, Moon 9, Saturn 11, Jupiter 12, Mars 7, the North Node
// 3 and the South Node 2 years; by night Moon, Saturn, Jupiter, Mars, Sun, Venus, Mercury,
// then the nodes. Calendar facts (leap years, month lengths) are those of the Gregorian
// calendar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ChartData.h"
#include "engine/DateCalculator.h"
#include "engine/Directions.h"
#include "engine/Firdaria.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

// Defaults make the civil value midnight; seconds can be given for tests that check they are
// dropped.
double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return EncodeCivil(y, mo, d, h, mi, s); }

// Compares civil values as text to the second, so one changed second fails a test instead of
// hiding inside a tolerance.
std::string Text(double civil) {
    const CivilDateTime t = DecodeCivil(civil);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

// One row of a published table: the major ruler and its period in whole years.
struct PublishedPeriod {
    int ruler;
    int years;
};
// Sums to 75 years, as does the night table below: 10+8+13+9+11+12+7+3+2.
const std::vector<PublishedPeriod> kDiurnal = {{obj::Sun, 10},    {obj::Venus, 8},  {obj::Mercury, 13},
                                               {obj::Moon, 9},    {obj::Saturn, 11}, {obj::Jupiter, 12},
                                               {obj::Mars, 7},    {obj::Node, 3},    {obj::OppositeNode, 2}};
const std::vector<PublishedPeriod> kNocturnal = {{obj::Moon, 9},    {obj::Saturn, 11}, {obj::Jupiter, 12},
                                                 {obj::Mars, 7},    {obj::Sun, 10},    {obj::Venus, 8},
                                                 {obj::Mercury, 13}, {obj::Node, 3},   {obj::OppositeNode, 2}};
// Sub-periods of a major period run through this seven-ruler cycle, starting from the major ruler
// itself (index (k0 + k) % 7 below).
const int kChaldean[] = {obj::Sun, obj::Venus, obj::Mercury, obj::Moon, obj::Saturn, obj::Jupiter, obj::Mars};

// Checks the rows of two cycles against the published periods from a birth on 1 January at
// noon (so every period starts on 1 January at noon of its year).
void ExpectPeriods(const std::vector<FirdariaRow>& rows, const std::vector<PublishedPeriod>& table, int birthYear) {
    // Each cycle has seven rulers with seven sub-rows plus two node rows, so 51 rows; two cycles
    // give 102.
    ASSERT_EQ(rows.size(), 102u);
    std::size_t row = 0;
    int year = birthYear;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (const PublishedPeriod& p : table) {
            ASSERT_LT(row, rows.size());
            const FirdariaRow& first = rows[row];
            EXPECT_EQ(first.ruler, p.ruler) << "row " << row;
            EXPECT_TRUE(first.periodStart) << "row " << row;
            // With a birth on 1 January at noon, a sum of whole years lands every period start on
            // that noon.
            EXPECT_EQ(Text(first.start), Text(At(year, 1, 1, 12))) << "row " << row;
            // The age is measured in years of 365.25 days. The Sun's 3653-day period thus ends at
            // about age 10.0014, not exactly 10.
            EXPECT_NEAR(first.age, (first.start - At(birthYear, 1, 1, 12)) / 365.25, 1e-9);
            const double end = At(year + p.years, 1, 1, 12);
            // Node periods have no sub-periods: a single row whose subRuler is 0.
            if (p.ruler == obj::Node || p.ruler == obj::OppositeNode) {
                EXPECT_EQ(first.subRuler, 0);
                ++row;
            } else {
                int k0 = 0;
                while (kChaldean[k0] != p.ruler) ++k0;
                // Sub-periods split the period's real elapsed time into seven equal parts, so leap
                // days inside the period lengthen each part.
                for (int k = 0; k < 7; ++k, ++row) {
                    EXPECT_EQ(rows[row].ruler, p.ruler);
                    EXPECT_EQ(rows[row].subRuler, kChaldean[(k0 + k) % 7]) << "row " << row;
                    EXPECT_NEAR(rows[row].start, first.start + k * (end - first.start) / 7.0, 1e-9);
                    EXPECT_EQ(rows[row].periodStart, k == 0);
                }
            }
            year += p.years;
        }
        // After each table pass the running year has advanced exactly 75 years.
        EXPECT_EQ(year, birthYear + 75 * (cycle + 1));
    }
}

}  // namespace

// Both calls pass true as the third argument, which keeps the nodes last in the night order; the
// next test passes false.
TEST(Firdaria, PublishedOrderAndLengths) {
    ExpectPeriods(FirdariaPeriods(At(2000, 1, 1, 12), true, true), kDiurnal, 2000);
    ExpectPeriods(FirdariaPeriods(At(1950, 1, 1, 12), false, true), kNocturnal, 1950);
    // The Sun's period from 2000 to 2010 holds 3653 days: seven sub-periods of 3653/7 days.
    const auto day = FirdariaPeriods(At(2000, 1, 1, 12), true, true);
    // 2000 to 2010 holds the leap days of 2000, 2004 and 2008: 3650 + 3 = 3653 days.
    EXPECT_NEAR(day[1].start - day[0].start, 3653.0 / 7.0, 1e-9);
}

TEST(Firdaria, NightOrderWithNodesAfterMars) {
    // With false the nodes follow Mars. The first nine period starts give the major order, and the
    // row count stays 102.
    const auto rows = FirdariaPeriods(At(1950, 1, 1, 12), false, false);
    std::vector<int> majors;
    for (const auto& r : rows)
        if (r.periodStart && majors.size() < 9) majors.push_back(r.ruler);
    EXPECT_EQ(majors, (std::vector<int>{obj::Moon, obj::Saturn, obj::Jupiter, obj::Mars, obj::Node, obj::OppositeNode,
                                        obj::Sun, obj::Venus, obj::Mercury}));
    EXPECT_EQ(rows.size(), 102u);
}

// Time of day is kept when a period end moves from 29 February to 28 February.
TEST(Firdaria, BirthOn29February) {
    // A period ending in a common year ends on 28 February.
    const auto rows = FirdariaPeriods(At(2000, 2, 29, 6, 30), true, true);
    // Row 7 is the first after the Sun's seven sub-rows 0..6; row 14 follows Venus's seven.
    EXPECT_EQ(Text(rows[7].start), "2010-02-28 06:30:00");   // Venus after the Sun's 10 years
    EXPECT_EQ(Text(rows[14].start), "2018-02-28 06:30:00");  // Mercury after Venus's 8
}

// Each case passes the local time, the zone in hours, the latitude and the east longitude
// (negative for Fairbanks). With an unknown time, 23:00 still counts as day.
TEST(Firdaria, DayOrNight) {
    struct Case {
        const char* name;
        bool timeKnown;
        double local, zone, latitude, longitude;
        bool day;
    };
    const Case cases[] = {
        {"unknown time", false, At(2024, 1, 15, 23), 1.0, 50.0875, 14.4214, true},
        {"Prague noon", true, At(2024, 1, 15, 12), 1.0, 50.0875, 14.4214, true},
        {"Prague winter evening", true, At(2024, 1, 15, 22), 1.0, 50.0875, 14.4214, false},
        {"Prague before dawn", true, At(2024, 1, 15, 5), 1.0, 50.0875, 14.4214, false},
        // Polar night: the Sun stays about 3 degrees below the horizon at noon.
        {"Tromso midwinter noon", true, At(2024, 12, 21, 12), 1.0, 69.6492, 18.9553, false},
        // Midnight sun.
        {"Tromso midsummer midnight", true, At(2024, 6, 21, 0, 30), 2.0, 69.6492, 18.9553, true},
        // The previous evening's sunset falls at about 00:47 AKDT: 00:20 is still daylight.
        {"Fairbanks after midnight", true, At(2024, 6, 21, 0, 20), -8.0, 64.8378, -147.7164, true},
        {"Fairbanks 02:30", true, At(2024, 6, 21, 2, 30), -8.0, 64.8378, -147.7164, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirdariaSect(c.timeKnown, c.local, c.zone, c.latitude, c.longitude).day, c.day) << c.name;
}

// Returns i where starts[i] <= t < starts[i + 1]. Before the first start and from the last start
// on, the result is -1, so the last entry only closes the row before it.
TEST(Firdaria, CurrentRowInUniversalTime) {
    const std::vector<double> starts = {100.0, 200.0, 300.0};
    EXPECT_EQ(CurrentFirdariaRow(starts, 99.9), -1);
    EXPECT_EQ(CurrentFirdariaRow(starts, 100.0), 0);
    EXPECT_EQ(CurrentFirdariaRow(starts, 299.9), 1);
    EXPECT_EQ(CurrentFirdariaRow(starts, 300.0), -1);
}

// DirectedAge ignores the birth's clock time and counts local calendar days. DirectedJD adds the
// age as whole days: 46 gives natalJD + 46.0. DirectedDayJD drops the clock time and reads the
// day's midnight as UT.
TEST(Directions, AgeOfAChosenDay) {
    // A birth at 00:30 at +2 has the previous day's Universal Time date; the age counts
    // local calendar days.
    const double birth = At(1980, 5, 10, 0, 30);
    EXPECT_EQ(DirectedAge(At(1980, 5, 10), birth), 0);
    EXPECT_EQ(DirectedAge(At(1980, 5, 11), birth), 1);
    EXPECT_EQ(DirectedAge(At(1980, 5, 7), birth), -3);
    EXPECT_EQ(DirectedAge(At(1981, 5, 10), birth), 365);
    const double natalJD = JulianDayFromCivil(At(1980, 5, 10, 13, 0), 0.0);
    EXPECT_DOUBLE_EQ(DirectedJD(natalJD, 46), natalJD + 46.0);
    EXPECT_DOUBLE_EQ(DirectedDayJD(At(1980, 5, 11, 17, 45)), JulianDayFromCivil(At(1980, 5, 11), 0.0));
}

// 100000 days is about 274 years. From 1650 the upper limit therefore stays at 100000, while the
// lower limit stops the directed date at 1601. From 2950 the mirror case holds at 3000.
TEST(Directions, AgesStayInTheProgramsYears) {
    // Near the range's ends the years bound the age; elsewhere the box's limit of 100000.
    const double early = JulianDayFromCivil(At(1650, 5, 10, 13, 0), 0.0);
    const double late = JulianDayFromCivil(At(2950, 5, 10, 13, 0), 0.0);
    const AgeRange a = DirectionAgeRange(early), b = DirectionAgeRange(late);
    EXPECT_EQ(CivilYear(CivilFromJulianDay(DirectedJD(early, a.low))), 1601);
    EXPECT_EQ(CivilYear(CivilFromJulianDay(DirectedJD(early, a.low - 1))), 1600);
    EXPECT_EQ(a.high, 100000);
    EXPECT_EQ(CivilYear(CivilFromJulianDay(DirectedJD(late, b.high))), 3000);
    EXPECT_EQ(CivilYear(CivilFromJulianDay(DirectedJD(late, b.high + 1))), 3001);
    EXPECT_EQ(b.low, -100000);
}

// The difference is a - b. Seconds are dropped from each side first, so 10:00:59 minus 10:00:01 is
// 0 minutes. In every case days equal minutes / 1440, and years divide days by 365.2421875.
TEST(DateCalculator, Differences) {
    struct Case {
        const char* name;
        double a, b;
        long long minutes;
        double days;
    };
    const Case cases[] = {
        {"same moment", At(2024, 5, 1, 10), At(2024, 5, 1, 10), 0, 0.0},
        {"a minute earlier", At(2024, 5, 1, 9, 59), At(2024, 5, 1, 10), -1, -1.0 / 1440.0},
        {"seconds dropped", At(2024, 5, 1, 10, 0, 59), At(2024, 5, 1, 10, 0, 1), 0, 0.0},
        {"leap year 2000", At(2001, 1, 1), At(2000, 1, 1), 527040, 366.0},
        {"February of a leap year", At(2024, 3, 1, 12), At(2024, 2, 28, 12), 2880, 2.0},
        {"February of a common year", At(2023, 3, 1, 12), At(2023, 2, 28, 12), 1440, 1.0},
        {"1900 is no leap year", At(1900, 3, 1), At(1900, 2, 28), 1440, 1.0},
        {"negative over month ends", At(2024, 1, 31), At(2024, 3, 31), -86400, -60.0},
        // Civil clock times: the night summer time began in Prague still counts 3 hours of clock.
        {"through a summer-time night", At(2024, 3, 31, 4), At(2024, 3, 31, 1), 180, 0.125},
        {"before 1899", At(1850, 1, 1, 6), At(1849, 12, 31, 18), 720, 0.5},
    };
    for (const Case& c : cases) {
        const DateSpan s = DateDifference(c.a, c.b);
        EXPECT_EQ(s.minutes, c.minutes) << c.name;
        EXPECT_NEAR(s.days, c.days, 1e-12) << c.name;
        EXPECT_NEAR(s.hours, c.days * 24.0, 1e-9) << c.name;
        EXPECT_NEAR(s.years, c.days / 365.2421875, 1e-12) << c.name;
    }
    // 366 / 365.2421875 = 1 + 0.7578125 / 365.2421875, which is about 1.0020748.
    EXPECT_NEAR(DateDifference(At(2001, 1, 1), At(2000, 1, 1)).years, 1.0020748, 5e-8);
}

// A year added here is 365.2421875 days, not a calendar year. From 2000-01-01, a leap year, this
// gives 365 days plus 0.2421875 × 24 h = 5.8125 h, which is 05:48:45 on 31 December. Days are
// whole days with no month arithmetic.
TEST(DateCalculator, Additions) {
    struct Case {
        const char* name;
        double start;
        DateShift shift;
        bool subtract;
        const char* result;  // nullptr: no valid result
    };
    // A negative amount with subtract set moves forward. Results before year 1 or after 9999, or a
    // day count past its limit, give no value.
    const Case cases[] = {
        {"one calculator year", At(2000, 1, 1), {1, 0, 0, 0}, false, "2000-12-31 05:48:45"},
        {"into 29 February", At(2024, 2, 28, 8), {0, 1, 0, 0}, false, "2024-02-29 08:00:00"},
        {"over a common February", At(2023, 2, 28, 8), {0, 1, 0, 0}, false, "2023-03-01 08:00:00"},
        {"back into 29 February", At(2024, 3, 1, 8), {0, 1, 0, 0}, true, "2024-02-29 08:00:00"},
        {"31 days from 31 January", At(2024, 1, 31), {0, 31, 0, 0}, false, "2024-03-02 00:00:00"},
        {"hours over the year end", At(1999, 12, 31, 22, 30), {0, 0, 2, 0}, false, "2000-01-01 00:30:00"},
        {"minutes back over midnight", At(2024, 1, 1, 0, 10), {0, 0, 0, 20}, true, "2023-12-31 23:50:00"},
        {"seconds dropped", At(2024, 1, 1, 0, 10, 45), {0, 0, 0, 1}, false, "2024-01-01 00:11:00"},
        {"negative amounts subtracted", At(2024, 1, 1), {0, -1, 0, 0}, true, "2024-01-02 00:00:00"},
        {"year 1500 still valid", At(2000, 1, 1), {0, -182621, 0, 0}, false, "1500-01-01 00:00:00"},
        {"before year 1", At(1000, 6, 1), {2000, 0, 0, 0}, true, nullptr},
        {"after year 9999", At(9999, 12, 31, 23, 59), {0, 0, 0, 1}, false, nullptr},
        {"days beyond their limit", At(2000, 1, 1), {0, 3700001, 0, 0}, false, nullptr},
        {"minutes at their limit", At(2000, 1, 1), {0, 0, 0, 2000000000}, false, "5802-08-25 21:20:00"},
    };
    for (const Case& c : cases) {
        const auto r = AddToDate(c.start, c.shift, c.subtract);
        if (!c.result) {
            EXPECT_FALSE(r.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.name;
        EXPECT_EQ(Text(*r), c.result) << c.name;
    }
}

// Returns 0 when every field is within its limit, otherwise the 1-based position {years, days,
// hours, minutes} of an out-of-range field. The limits, in absolute value, are 9999, 3700000,
// 88000000 and 2000000000, each still accepted.
TEST(DateCalculator, ShiftLimits) {
    EXPECT_EQ(ShiftFieldOutOfRange({9999, -3700000, 88000000, -2000000000}), 0);
    EXPECT_EQ(ShiftFieldOutOfRange({-10000, 0, 0, 0}), 1);
    EXPECT_EQ(ShiftFieldOutOfRange({0, 0, -88000001, 0}), 3);
    EXPECT_EQ(ShiftFieldOutOfRange({0, 0, 0, 2000000001}), 4);
}

// Changes the calendar year and keeps month, day and clock. 29 February falls back to 28 in a
// common year, and seconds are dropped: the 40 s in the first case are gone.
TEST(DateCalculator, CalendarYears) {
    EXPECT_EQ(Text(AddCalendarYears(At(2000, 2, 29, 6, 30, 40), 1)), "2001-02-28 06:30:00");
    EXPECT_EQ(Text(AddCalendarYears(At(2000, 2, 29, 6, 30), 4)), "2004-02-29 06:30:00");
    EXPECT_EQ(Text(AddCalendarYears(At(2000, 12, 31, 23, 59), -1)), "1999-12-31 23:59:00");
}
