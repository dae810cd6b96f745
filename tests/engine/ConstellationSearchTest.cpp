// The constellation searches: the Moon through a narrow arc against an hourly scan, the end
// day sampled, and the phase returns with the Moon's sign of their own moment.
#include <gtest/gtest.h>

#include <cmath>

#include "RealChart.h"
#include "engine/Chart.h"
#include "engine/ConstellationSearch.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"

namespace orvelan {
namespace {

using testing::RealChartEngine;

bool InArc(double lower, double upper, double x) {
    auto fwd = [](double a, double b) { return std::fmod(std::fmod(b - a, 360.0) + 360.0, 360.0); };
    return fwd(lower, x) <= fwd(lower, upper);
}

TEST(ConstellationSearch, MoonThroughANarrowArcMatchesAnHourlyScan) {
    // A 6° arc, narrower than half a day of the Moon: daily samples alone step over it.
    RealChartEngine f;
    const double lower = 100.0, upper = 106.0;
    const DayRange range{2460311.0, 120};
    const std::vector<Stay> stays = SearchStays(*f.e, obj::Moon, lower, upper, range);
    int runs = 0;
    bool inside = InArc(lower, upper, ObjectLongitudeAt(*f.e, obj::Moon, range.jd0));
    std::vector<double> entries;
    for (int h = 1; h <= range.days * 24; ++h) {
        const double jd = range.jd0 + h / 24.0;
        const bool now = InArc(lower, upper, ObjectLongitudeAt(*f.e, obj::Moon, jd));
        if (now && !inside) {
            ++runs;
            entries.push_back(jd);
        }
        inside = now;
    }
    ASSERT_EQ(stays.size(), static_cast<size_t>(runs));
    ASSERT_GE(runs, 4);
    for (size_t i = 0; i < stays.size(); ++i) {
        EXPECT_FALSE(stays[i].already);
        EXPECT_TRUE(stays[i].ended);
        // The entry lies in the hour before the first hourly sample inside.
        EXPECT_LE(stays[i].start, entries[i] + 1.0 / 1440.0);
        EXPECT_GT(stays[i].start, entries[i] - 1.0 / 24.0 - 1.0 / 1440.0);
        EXPECT_NEAR(stays[i].end - stays[i].start, 6.0 / 13.2, 0.15);  // about 11 hours
    }
}

TEST(ConstellationSearch, TheLastDayIsSampled) {
    // The Sun enters Aries on 2024-03-20 at 03:06 UT: a range whose last sample is the
    // midnight after 20 March finds the entry, "still" inside at the end.
    RealChartEngine f;
    const double jd0 = JulianDayFromCivil(EncodeCivil(2024, 3, 10), 0.0);
    const DayRange range{jd0, static_cast<int>(std::lround(EncodeCivil(2024, 3, 20) - EncodeCivil(2024, 3, 10))) + 1};
    const std::vector<Stay> stays = SearchStays(*f.e, obj::Sun, 0.0, 30.0, range);
    ASSERT_EQ(stays.size(), 1u);
    EXPECT_FALSE(stays[0].already);
    EXPECT_TRUE(stays[0].still);
    EXPECT_NEAR(stays[0].start, 2460389.629, 10.0 / 1440.0);
}

TEST(ConstellationSearch, PhaseReturnsReadTheMoonsSignAtTheirMoment) {
    RealChartEngine f;
    const DayRange range{2460311.0, 3 * 365};
    const std::vector<PhaseReturn> found = SearchPhaseReturns(*f.e, 200.0, range);
    ASSERT_GE(found.size(), 36u);
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_NEAR(MoonElongationAt(found[i].jd), 200.0, 0.02);
        if (i > 0) EXPECT_NEAR(found[i].jd - found[i - 1].jd, 29.53, 0.6);  // the synodic month
        const double moon = ObjectLongitudeAt(*f.e, obj::Moon, found[i].jd);
        EXPECT_EQ(found[i].moonSign, static_cast<int>(std::floor(moon / 30.0)) % 12);
    }
}

}  // namespace
}  // namespace orvelan
