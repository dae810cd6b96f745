// ZoneOffset over hand-made Stat/LC rows, the European summer-time rule and the
// date-time text of the databases.
#include <gtest/gtest.h>

#include "engine/TimeBase.h"
#include "store/ZoneDateText.h"
#include "store/ZoneEuRule.h"
#include "store/ZoneTable.h"

namespace orvelan {
namespace {

// Parses database date-time text into a fractional day count (1899-12-30 00:00 is 0.0, per the
// last test) and fails the current test on text that does not parse, returning 0.0 so the test can
// carry on.
double At(const char* text) {
    const auto civil = CivilFromDateText(text);
    EXPECT_TRUE(civil.has_value()) << text;
    return civil.value_or(0.0);
}

// Prague: standard +1, the 2024 row as the Czech summer-time decree gives it
// (Sbirka zakonu 2020: 31 March 02:00 CET to 27 October 03:00 CEST).
ZoneTable PragueTable(int currentYear) {
    ZoneTable t;
    // ZoneTable asks this source for "now"; rows more than five years past it are ignored, so the
    // tests fix it instead of using the clock.
    t.SetCurrentYearSource([currentYear] { return currentYear; });
    // State 1 with standard offset +1; ZoneOffset is queried by this first field.
    t.AddState({1, 1.0, 1, "CZ", "Europe/Prague"});
    TimeChange c;
    c.stat = 1;
    c.rok = 2024;
    c.typ = TimeChange::Kind::OnePeriod;
    c.standard = 1.0;
    // Start and stop are local civil times, and the tests show both ends count as inside the
    // summer period.
    c.start1 = At("2024-03-31 02:00:00");
    c.stop1 = At("2024-10-27 03:00:00");
    c.posun1 = 2.0;
    t.SetChange(c);
    // Rows that cover the whole year at +2 probe the year limits: 1899 is ignored, 2029 (2024 + 5)
    // is used, and 2030 is used only when the current year is 2025 or later.
    for (int year : {1899, 2029, 2030}) {
        c.rok = year;
        c.start1 = EncodeCivil(year, 1, 1);
        c.stop1 = EncodeCivil(year, 12, 31, 23, 59, 59);
        t.SetChange(c);
    }
    // A type-0 row: the whole of 1950 at +2, whatever the standard zone says.
    TimeChange whole;
    whole.stat = 1;
    whole.rok = 1950;
    whole.typ = TimeChange::Kind::WholeYear;
    whole.standard = 2.0;
    t.SetChange(whole);
    return t;
}

TEST(ZoneOffsetTest, RowsAndCutOffs) {
    const ZoneTable t = PragueTable(2024);
    struct Case {
        const char* name;
        const char* local;
        double hours;
    } cases[] = {
        {"summer", "2024-07-01 12:00:00", 2.0},
        {"winter", "2024-01-15 12:00:00", 1.0},
        {"start included", "2024-03-31 02:00:00", 2.0},
        {"one second before the start", "2024-03-31 01:59:59", 1.0},
        {"stop included", "2024-10-27 03:00:00", 2.0},
        {"one minute after the stop", "2024-10-27 03:01:00", 1.0},
        {"year without a row", "2023-07-01 12:00:00", 1.0},
        {"1899 ignores its row", "1899-07-01 12:00:00", 1.0},
        {"current year + 5 uses its row", "2029-07-01 12:00:00", 2.0},
        {"beyond current year + 5", "2030-07-01 12:00:00", 1.0},
        {"type 0 in January", "1950-01-01 00:00:00", 2.0},
        {"type 0 in December", "1950-12-31 23:59:59", 2.0},
    };
    for (const Case& c : cases) {
        // Each case is tagged by name so a failing row can be identified.
        EXPECT_DOUBLE_EQ(t.ZoneOffset(1, At(c.local)), c.hours) << c.name;
    }
    // A state that was never added yields 0.0 rather than an error.
    EXPECT_DOUBLE_EQ(t.ZoneOffset(99, At("2024-07-01 12:00:00")), 0.0) << "unknown state";
    // The cut-off moves with "now".
    EXPECT_DOUBLE_EQ(PragueTable(2025).ZoneOffset(1, At("2030-07-01 12:00:00")), 2.0);
}

TEST(ZoneOffsetTest, TwoPeriodsFirstWins) {
    // Southern summer in one calendar year (Sydney 2024: AEDT +11 until 7 April 03:00,
    // again from 6 October 02:00; standard +10), and a nested double summer time shaped
    // like Portugal's wartime years (+1 in spring and autumn, +2 inside, 0 otherwise).
    ZoneTable t;
    t.SetCurrentYearSource([] { return 2024; });
    t.AddState({2, 10.0, 0, "AU", "Australia/Sydney"});
    t.AddState({3, 0.0, 1, "PT", "Europe/Lisbon"});
    TimeChange s;
    s.stat = 2;
    s.rok = 2024;
    // Sydney's summer straddles New Year, so within one calendar year it is split into January to
    // April and October to December, with standard +10 in between.
    s.typ = TimeChange::Kind::TwoPeriods;
    s.standard = 10.0;
    s.start1 = At("2024-01-01 00:00:00");
    s.stop1 = At("2024-04-07 03:00:00");
    s.posun1 = 11.0;
    s.start2 = At("2024-10-06 02:00:00");
    s.stop2 = At("2024-12-31 23:59:59");
    s.posun2 = 11.0;
    t.SetChange(s);
    TimeChange l;
    l.stat = 3;
    l.rok = 1944;
    l.typ = TimeChange::Kind::TwoPeriods;
    l.standard = 0.0;
    // The first period (+2) lies inside the second (+1); on 1 June both match and the expected 2.0
    // shows that the first period is checked first. Swapping the checks would give 1.0.
    l.start1 = At("1944-04-22 23:00:00");
    l.stop1 = At("1944-08-28 00:00:00");
    l.posun1 = 2.0;
    l.start2 = At("1944-03-11 23:00:00");
    l.stop2 = At("1944-10-29 00:00:00");
    l.posun2 = 1.0;
    t.SetChange(l);
    EXPECT_DOUBLE_EQ(t.ZoneOffset(2, At("2024-02-01 12:00:00")), 11.0);
    EXPECT_DOUBLE_EQ(t.ZoneOffset(2, At("2024-07-01 12:00:00")), 10.0);
    EXPECT_DOUBLE_EQ(t.ZoneOffset(2, At("2024-12-25 12:00:00")), 11.0);
    EXPECT_DOUBLE_EQ(t.ZoneOffset(3, At("1944-01-10 12:00:00")), 0.0);
    EXPECT_DOUBLE_EQ(t.ZoneOffset(3, At("1944-04-01 12:00:00")), 1.0);
    EXPECT_DOUBLE_EQ(t.ZoneOffset(3, At("1944-06-01 12:00:00")), 2.0);
    EXPECT_DOUBLE_EQ(t.ZoneOffset(3, At("1944-09-15 12:00:00")), 1.0);
    EXPECT_DOUBLE_EQ(t.ZoneOffset(3, At("1944-11-01 12:00:00")), 0.0);
}

TEST(ZoneEuRuleTest, LastSundaysAndTimes) {
    // Last Sundays of March and October, read off a printed Gregorian calendar.
    struct Case {
        int year;
        int march, october;
    } cases[] = {{2024, 31, 27}, {2025, 30, 26}, {2026, 29, 25}, {2000, 26, 29},
                 {1996, 31, 27}, {1900, 25, 28}, {2100, 28, 31}};
    for (const Case& c : cases) {
        const EuSummerTime r = EuRule(c.year, 1.0);
        EXPECT_EQ(r.marchDay, c.march) << c.year;
        EXPECT_EQ(r.octoberDay, c.october) << c.year;
    }
    // EuRule(year, standard) gives the last Sundays, the local start and stop times, and the
    // summer offset posun, which is standard + 1.
    const EuSummerTime cet = EuRule(2024, 1.0);
    EXPECT_EQ(DateTextFromCivil(cet.start), "2024-03-31 02:00:00");
    EXPECT_EQ(DateTextFromCivil(cet.stop), "2024-10-27 03:00:00");
    EXPECT_DOUBLE_EQ(cet.posun, 2.0);
    // 01:00 UTC in the other EU zones: London 01:00/02:00, Helsinki 03:00/04:00, Azores
    // 00:00/01:00.
    EXPECT_EQ(DateTextFromCivil(EuRule(2025, 0.0).start), "2025-03-30 01:00:00");
    EXPECT_EQ(DateTextFromCivil(EuRule(2025, 2.0).stop), "2025-10-26 04:00:00");
    EXPECT_EQ(DateTextFromCivil(EuRule(2025, -1.0).start), "2025-03-30 00:00:00");
    EXPECT_EQ(DateTextFromCivil(EuRule(2025, -1.0).stop), "2025-10-26 01:00:00");
    EXPECT_DOUBLE_EQ(EuRule(2025, -1.0).posun, 0.0);
}

TEST(ZoneDateTextTest, ReadsAndWrites) {
    EXPECT_EQ(DateTextFromCivil(At("2024-02-29 23:59:59")), "2024-02-29 23:59:59");
    // A date without a time reads as midnight, and the time may omit seconds.
    EXPECT_EQ(DateTextFromCivil(At("1899-12-30")), "1899-12-30 00:00:00");
    EXPECT_DOUBLE_EQ(At("1899-12-30 12:00"), 0.5);
    // Rejected inputs: empty text, 29 February in a common year, month 13, hour 24, a "T"
    // separator, a one-digit month and a non-digit in the seconds.
    for (const char* bad : {"", "2023-02-29 00:00:00", "2024-13-01", "2024-01-01 24:00:00",
                            "2024-01-01T12:00:00", "2024-1-01", "2024-01-01 12:00:0x"}) {
        EXPECT_FALSE(CivilFromDateText(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace orvelan
