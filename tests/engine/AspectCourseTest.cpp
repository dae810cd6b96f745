// The course of one aspect: a pair that never leaves its aspect (two fixed stars) stops at
// the limit of the search with open edges, and a Sun-Moon conjunction begins and ends where
// the Moon's separation from the Sun, taken from the Swiss Ephemeris, equals the orb.
#include <gtest/gtest.h>

#include <cmath>

#include "RealChart.h"
#include "SweReference.h"
#include "engine/AspectCourse.h"
#include "engine/AspectMatcher.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"

using namespace orvelan;
using orvelan::testing::RealChartEngine;

TEST(AspectCourse, FixedStarPairNeverLeavesTheAspect) {
    RealChartEngine r;
    ComputeContext ctx(*r.e);
    const double jd = 2451545.0;
    // Any pair of stars in aspect: their separation does not change, so the aspect holds
    // through the whole range of years.
    const AspectMatcher matcher(*r.e, ChartKind::Natal);
    AspectCourseRequest q;
    for (int a = 47; a <= 111 && q.kind == 0; ++a)
        for (int b = a + 1; b <= 111 && q.kind == 0; ++b) {
            AspectCell cell;
            matcher.Match(b, a, ComputeFixedStar(b, jd), ComputeFixedStar(a, jd), cell);
            if (cell.kind != 0) q = {a, b, false, 0.0, cell.kind, ChartKind::Natal, jd, 0.0};
        }
    ASSERT_NE(q.kind, 0) << "no pair of fixed stars in aspect";
    const AspectCourse c = ComputeAspectCourse(ctx, q);
    ASSERT_TRUE(c.valid);
    EXPECT_TRUE(c.openStart);
    EXPECT_TRUE(c.openEnd);
    // Stopped by the step cap, about a century either way, inside 1601..3000.
    EXPECT_NEAR(jd - c.start, AspectCourse::kMaxDaySteps, 1.0);
    EXPECT_NEAR(c.end - jd, AspectCourse::kMaxDaySteps, 1.0);
    EXPECT_DOUBLE_EQ(c.samples[0].jd, c.start);
    EXPECT_LT(c.samples[199].jd, c.end);
}

TEST(AspectCourse, SunMoonConjunctionEdgesWhereTheSeparationCrossesTheOrb) {
    RealChartEngine r;
    ComputeContext ctx(*r.e);
    // New Moon of 2000-01-06 18:14 UT (published lunar phase tables).
    const double jd = 2451550.26;
    const AspectCourseRequest q{obj::Moon, obj::Sun, false, 0.0, 1, ChartKind::Natal, jd, 1.0};
    const AspectCourse c = ComputeAspectCourse(ctx, q);
    ASSERT_TRUE(c.valid);
    EXPECT_FALSE(c.openStart);
    EXPECT_FALSE(c.openEnd);
    ASSERT_GT(c.orb, 0.0);
    EXPECT_LT(c.deviation, 0.2);
    using reference::SweAtUT;
    using reference::SweMode;
    const auto separation = [](double t) {
        return std::fabs(reference::LongitudeDifference(SweAtUT(obj::Moon, t, SweMode::Apparent).longitude,
                                                        SweAtUT(obj::Sun, t, SweMode::Apparent).longitude));
    };
    // The Moon moves about 0.5 degrees an hour: the minute of the edge is good to 0.01 degrees;
    // 0.02 allows for the difference of the theories.
    EXPECT_NEAR(separation(c.start), c.orb, 0.02);
    EXPECT_NEAR(separation(c.end), c.orb, 0.02);
    EXPECT_GT(separation(c.start - 2.0 / 1440.0), c.orb);
    EXPECT_GT(separation(c.end + 2.0 / 1440.0), c.orb);
    // The samples run from the start, the deviation falling to near zero at the New Moon.
    EXPECT_DOUBLE_EQ(c.samples[0].jd, c.start);
    EXPECT_NEAR(c.samples[0].deviation, c.orb, 0.02);
}

TEST(AspectCourse, RefusesAPairWithoutTheAspect) {
    RealChartEngine r;
    ComputeContext ctx(*r.e);
    // A week after the New Moon the Moon is about 90 degrees from the Sun: no conjunction.
    const AspectCourseRequest q{obj::Moon, obj::Sun, false, 0.0, 1, ChartKind::Natal, 2451557.0, 0.0};
    EXPECT_FALSE(ComputeAspectCourse(ctx, q).valid);
    // A minor body outside its years.
    const AspectCourseRequest old{11, obj::Sun, false, 0.0, 1, ChartKind::Natal, 2400000.5, 0.0};
    EXPECT_FALSE(ComputeAspectCourse(ctx, old).valid);
}
