// The aspect graph's distances against the Swiss Ephemeris (analytical mode, geometric
// positions: the graph takes the planets without their light correction). Tolerance 0.02°:
// the theories' own differences and Delta-T, which the program does not apply.
#include <gtest/gtest.h>

#include "RealChart.h"
#include "engine/AspectGraph.h"
#include "engine/SweReference.h"
#include "engine/TimeBase.h"

using namespace orvelan;

TEST(AspectGraph, DistancesFromFirstToLastSample) {
    orvelan::testing::RealChartEngine engine;
    const double start = JulianDayFromCivil(EncodeCivil(2000, 1, 1), 0.0);
    const double end = JulianDayFromCivil(EncodeCivil(2012, 1, 1), 0.0);
    for (int planet : {1, 5, 6}) {
        const auto d = AspectDistanceSeries(*engine.e, planet, 100.0, start, end, 9);
        ASSERT_EQ(d.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            const double jd = start + i * (end - start) / 8.0;  // the last sample is the end
            const auto ref = reference::SweAtUT(planet, jd, reference::SweMode::Geometric);
            EXPECT_NEAR(d[static_cast<std::size_t>(i)], AngularSeparation(ref.longitude, 100.0), 0.02)
                << "planet " << planet << " sample " << i;
        }
    }
    EXPECT_TRUE(AspectDistanceSeries(*engine.e, 1, 0.0, start, end, 1).empty());
    EXPECT_TRUE(AspectDistanceSeries(*engine.e, 37, 0.0, start, end, 10).empty());
}
