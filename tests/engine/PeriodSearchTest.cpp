// Aspects over a period: the intervals found against an hourly scan of the same year, the
// exact passes against the Swiss Ephemeris, kind changes, retrograde loops and the edges.
#include <gtest/gtest.h>

#include <cmath>

#include "RealChart.h"
#include "SweReference.h"
#include "engine/AspectMatcher.h"
#include "engine/Chart.h"
#include "engine/ObjectCatalogue.h"
#include "engine/PeriodSearch.h"

namespace orvelan {
namespace {

using testing::RealChartEngine;

constexpr double kMinute = 1.0 / 1440.0;

struct Fixture : RealChartEngine {
    Fixture() {
        settings.Set("orbis_tranzit", "50");
        // A natal chart: 1990-03-14 08:30 in Prague.
        Input(slot::Nat, 1990, 3, 14, 8, 30, 1.0, 50.08, 14.42);
        ComputeChart(*e, slot::Nat);
    }
    PeriodRequest Request(std::vector<int> bodies, double jd0, int days) {
        PeriodRequest r;
        r.jd0 = jd0;
        r.days = days;
        r.bodies = std::move(bodies);
        for (int o = 1; o <= 10; ++o) r.natalObjects.push_back(o);
        for (int o = obj::Ascendant; o <= obj::ImumCoeli; ++o) r.natalObjects.push_back(o);
        for (int o = 1; o <= obj::Count; ++o) r.natalLongitude[o] = e->chart[slot::Nat].pl[o].delka;
        for (int k = 1; k <= kAspectKindCount; ++k) r.kinds[k] = true;
        return r;
    }
};

// An hour-by-hour scan of one pair: each run of hours with the same aspect kind.
struct ScanRun {
    int natal, kind;
    double first, last;
};
std::vector<ScanRun> HourlyScan(const ChartTables& t, const PeriodRequest& r, int body) {
    AspectMatcher matcher(t, ChartKind::Transit);
    std::vector<ScanRun> runs;
    for (int natal : r.natalObjects) {
        int open = 0;
        for (int h = 0; h <= r.days * 24; ++h) {
            const double jd = r.jd0 + h / 24.0;
            AspectCell cell;
            matcher.Match(natal, body, r.natalLongitude[natal], ObjectLongitudeAt(t, body, jd), cell);
            const int kind = r.kinds[cell.kind] ? cell.kind : 0;
            if (kind != open) {
                if (open) runs.back().last = jd - 1.0 / 24.0;
                if (kind) runs.push_back({natal, kind, jd, jd});
                open = kind;
            }
        }
        if (open) runs.back().last = r.jd0 + r.days;
    }
    return runs;
}

TEST(PeriodSearch, FindsEveryIntervalAnHourlyScanFindsForMercuryOverAYear) {
    Fixture f;
    const PeriodRequest r = f.Request({obj::Mercury}, 2460311.0, 366);  // 2024-01-01 12:00 UT
    const std::vector<PeriodRow> rows = SearchAspectPeriods(*f.e, r);
    const std::vector<ScanRun> runs = HourlyScan(*f.e, r, obj::Mercury);
    ASSERT_GT(runs.size(), 100u);
    for (const ScanRun& run : runs) {
        bool found = false;
        for (const PeriodRow& row : rows) {
            if (row.natal != run.natal || row.kind != run.kind) continue;
            const double start = row.already ? r.jd0 : row.start;
            const double end = row.still ? r.jd0 + r.days : row.end;
            // The row covers the run and begins and ends within the hour around its edges.
            if (start <= run.first + kMinute && end >= run.last - kMinute && start > run.first - 1.0 / 24 - kMinute &&
                end < run.last + 1.0 / 24 + kMinute)
                found = true;
        }
        EXPECT_TRUE(found) << "natal " << run.natal << " kind " << run.kind << " from " << run.first << " to "
                           << run.last;
    }
    // And nothing more than an hour's pass that the scan may have stepped over.
    for (const PeriodRow& row : rows) {
        if (row.already || row.still || row.end - row.start < 1.0 / 24) continue;
        bool scanned = false;
        for (const ScanRun& run : runs)
            if (run.natal == row.natal && run.kind == row.kind && std::fabs(run.first - row.start) < 1.0 / 24 + kMinute)
                scanned = true;
        EXPECT_TRUE(scanned) << "natal " << row.natal << " kind " << row.kind << " at " << row.start;
    }
}

TEST(PeriodSearch, ExactSolarReturnsMatchTheSwissEphemeris) {
    Fixture f;
    PeriodRequest r = f.Request({obj::Sun}, 2460311.0, 3 * 365);
    r.natalObjects = {obj::Sun};
    r.kinds = {};
    r.kinds[1] = true;
    r.exact = true;
    const std::vector<PeriodRow> rows = SearchAspectPeriods(*f.e, r);
    ASSERT_EQ(rows.size(), 3u);
    const double natal = f.e->chart[slot::Nat].pl[obj::Sun].delka;
    for (const PeriodRow& row : rows) {
        ASSERT_EQ(row.exact.size(), 1u);
        EXPECT_LT(row.start, row.exact[0]);
        EXPECT_GT(row.end, row.exact[0]);
        // The Swiss Ephemeris' apparent Sun (no nutation) at the found moment stands on the
        // natal longitude within 30″: the chart Sun's largest difference from it read in UT
        // (docs/accuracy.md) and the minute of the search (2.5″).
        const double sun = reference::SweAtUT(obj::Sun, row.exact[0], reference::SweMode::Apparent).longitude;
        EXPECT_NEAR(reference::LongitudeDifference(sun, natal), 0.0, 30.0 / 3600.0);
    }
}

TEST(PeriodSearch, RetrogradeLoopGivesOneRowPerEntryAndThreeExactPasses) {
    // Mercury's retrograde loop of April 2024 (stations 1 April at 27°13' Aries and
    // 25 April at 15°58' Aries): a natal point at 20° Aries is passed three times.
    Fixture f;
    PeriodRequest r = f.Request({obj::Mercury}, 2460371.0, 90);  // 2024-03-01 12:00 UT
    r.natalObjects = {obj::Sun};
    r.natalLongitude[obj::Sun] = 20.0;
    r.kinds = {};
    r.kinds[1] = true;
    r.exact = true;
    r.orbPercent = 10;  // a narrow orb, so the loop leaves it between the passes
    const std::vector<PeriodRow> rows = SearchAspectPeriods(*f.e, r);
    int exact = 0;
    for (const PeriodRow& row : rows) exact += static_cast<int>(row.exact.size());
    EXPECT_EQ(exact, 3);
    EXPECT_EQ(rows.size(), 3u);
    for (const PeriodRow& row : rows) {
        EXPECT_FALSE(row.already);
        EXPECT_FALSE(row.still);
        EXPECT_LT(row.start, row.end);
    }
}

TEST(PeriodSearch, OneDayRangeAndEdgesOfTheRange) {
    Fixture f;
    // The Sun stands on its natal place at the first sample: "already"; a one-day range
    // samples day 0 and day 1 and leaves it in orb: "still".
    const double natal = f.e->chart[slot::Nat].pl[obj::Sun].delka;
    PeriodRequest r = f.Request({obj::Sun}, 2460384.0, 1);  // 2024-03-14 12:00 UT
    r.natalObjects = {obj::Sun};
    r.natalLongitude[obj::Sun] = natal;
    const std::vector<PeriodRow> rows = SearchAspectPeriods(*f.e, r);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kind, 1);
    EXPECT_TRUE(rows[0].already);
    EXPECT_TRUE(rows[0].still);
}

TEST(PeriodSearch, KindChangeEndsTheOldRowAndStartsTheNew) {
    // Semisextile (30°) and its neighbour 32° with windows touching at 31°: the Sun moving
    // from 28° to 34° ahead of a natal point passes from one kind straight into the other.
    Fixture f;
    PeriodRequest r = f.Request({obj::Sun}, 2460311.0, 10);
    const double sun0 = ObjectLongitudeAt(*f.e, obj::Sun, r.jd0);
    r.natalObjects = {obj::Moon};
    r.natalLongitude[obj::Moon] = Normalize360(sun0 - 28.5);
    r.kinds = {};
    r.kinds[13] = r.kinds[20] = true;  // PS 30°, UP 32°
    r.orbPercent = 100;                 // Sun-Moon orb 2° for both: 28..32 and 30..34
    const std::vector<PeriodRow> rows = SearchAspectPeriods(*f.e, r);
    ASSERT_GE(rows.size(), 2u);
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].kind == 13 && rows[i + 1].kind == 20) {
            EXPECT_FALSE(rows[i].still);
            EXPECT_NEAR(rows[i].end, rows[i + 1].start, kMinute);
            return;
        }
    FAIL() << "no change from 30 to 32 degrees";
}

TEST(PeriodSearch, CancelKeepsRowsFoundSoFar) {
    Fixture f;
    const PeriodRequest r = f.Request({obj::Sun, obj::Mercury}, 2460311.0, 365);
    SearchControl control;
    control.cancel = true;
    const std::vector<PeriodRow> rows = SearchAspectPeriods(*f.e, r, &control);
    for (const PeriodRow& row : rows) {
        EXPECT_TRUE(row.already);
        EXPECT_FALSE(row.still);
    }
    EXPECT_EQ(control.done, 0);
}

}  // namespace
}  // namespace orvelan
