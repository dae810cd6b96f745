// The events of one day against the engine's own crossing searches (an independent path:
// hourly then minute steps on one body's longitude, or on the Moon's elongation), over
// consecutive days so that nothing is lost or repeated at midnight, and on the days summer
// time begins and ends in Prague. Reference moments: the new moon of 2022-11-23 at 22:57 UT
// (USNO, Phases of the Moon 2022).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RealChart.h"
#include "engine/Chart.h"
#include "engine/ComputeContext.h"
#include "engine/OneDay.h"
#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"

using namespace orvelan;
using orvelan::testing::RealChartEngine;

namespace {

double At(int y, int mo, int d, int h = 0, int mi = 0) { return EncodeCivil(y, mo, d, h, mi); }

// Central European time with the summer time of the EU rule for 2022: +2 from 27 March 02:00
// to 30 October 03:00 local time (both ends belong to summer time), +1 otherwise.
double PragueZone(double local) { return local >= At(2022, 3, 27, 2) && local <= At(2022, 10, 30, 3) ? 2.0 : 1.0; }

std::string Mask(std::initializer_list<int> objects, int size) {
    std::string m(static_cast<std::size_t>(size), '0');
    for (int o : objects) m[static_cast<std::size_t>(o - 1)] = '1';
    return m;
}

struct Fixture {
    RealChartEngine engine;
    ComputeContext ctx{*engine.e};

    std::vector<DayEvent> Day(double date, std::initializer_list<int> objects) {
        OneDayRequest r;
        r.localDate = date;
        r.zoneAt = PragueZone;
        r.latitude = 50.0875;
        r.longitude = 14.4214;
        r.objectMask = Mask(objects, 195);
        r.aspectMask = "11111000000000000000";
        return ComputeOneDay(ctx, r);
    }
    // Events of several consecutive days.
    std::vector<DayEvent> Days(double first, int count, std::initializer_list<int> objects) {
        std::vector<DayEvent> all;
        for (int d = 0; d < count; ++d) {
            const auto day = Day(first + d, objects);
            all.insert(all.end(), day.begin(), day.end());
        }
        return all;
    }
};

int Count(const std::vector<DayEvent>& events, DayEventType type, int object1, int object2 = 0) {
    int n = 0;
    for (const auto& e : events)
        if (e.type == type && e.object1 == object1 && (object2 == 0 || e.object2 == object2)) ++n;
    return n;
}

}  // namespace

TEST(OneDay, NewMoonAtMidnightFoundOnce) {
    Fixture f;
    // 22:57 UT is 23:57 CET on 23 November: the event stands at the minute after exactness.
    const auto events = f.Days(At(2022, 11, 23), 2, {obj::Sun, obj::Moon});
    const double crossing = FindMoonPhaseCrossing(0.0, JulianDayFromCivil(At(2022, 11, 24), 1.0));
    ASSERT_GT(crossing, 0.0);
    // 22:57 UT; the search returns the first whole minute after the crossing, and the
    // theories differ by a minute or two.
    EXPECT_NEAR(crossing, 2459907.456, 4.0 / 1440.0);
    int found = 0;
    for (const auto& e : events) {
        if (e.type != DayEventType::Aspect || e.object1 != obj::Sun || e.object2 != obj::Moon) continue;
        ++found;
        EXPECT_EQ(e.aspect, 1);
        EXPECT_EQ(e.phrase, day_phrase::NewMoon);
        EXPECT_NEAR(e.jd, crossing, 2.0 / 1440.0);
        EXPECT_DOUBLE_EQ(e.zone, 1.0);
    }
    EXPECT_EQ(found, 1);
}

TEST(OneDay, MoonIngressesMatchTheCrossingSearch) {
    Fixture f;
    // Five days around each change of summer time: every Moon ingress the crossing search
    // finds appears once, at its minute, with the zone in force at that moment.
    for (double first : {At(2022, 3, 25), At(2022, 10, 28)}) {
        const auto events = f.Days(first, 5, {obj::Moon});
        const double startJD = JulianDayFromCivil(first, PragueZone(first));
        const double endJD = JulianDayFromCivil(first + 5, PragueZone(first + 5));
        int ingresses = 0;
        for (const auto& e : events) {
            if (e.type != DayEventType::Sign) continue;
            ASSERT_EQ(e.object1, obj::Moon);
            ++ingresses;
            const double crossing = FindLongitudeCrossing(*f.engine.e, obj::Moon, 30.0 * (e.signOrHouse - 1), e.jd);
            ASSERT_GT(crossing, 0.0);
            EXPECT_NEAR(e.jd, crossing, 1.5 / 1440.0) << "sign " << e.signOrHouse;
            const double local = CivilFromJulianDay(e.jd) + e.zone / 24.0;
            EXPECT_NEAR(e.local, local, 1e-9);
            EXPECT_DOUBLE_EQ(e.zone, PragueZone(e.local)) << "sign " << e.signOrHouse;
        }
        // The Moon passes about 13 degrees a day: count the sign boundaries between the
        // longitudes at the two ends.
        const double a = ObjectLongitudeAt(*f.engine.e, obj::Moon, startJD);
        const double b = ObjectLongitudeAt(*f.engine.e, obj::Moon, endJD);
        const double travelled = b >= a ? b - a : b + 360.0 - a;
        const int expected = static_cast<int>(std::floor((a + travelled) / 30.0)) - static_cast<int>(std::floor(a / 30.0));
        EXPECT_EQ(ingresses, expected);
    }
}

TEST(OneDay, SummerTimeDays) {
    Fixture f;
    OneDayRequest r;
    r.zoneAt = PragueZone;
    r.localDate = At(2022, 3, 27);
    EXPECT_EQ(DayMinutes(r), 1380);
    r.localDate = At(2022, 10, 30);
    EXPECT_EQ(DayMinutes(r), 1500);
    r.localDate = At(2022, 10, 31);
    EXPECT_EQ(DayMinutes(r), 1440);

    // On 30 October sunrise and sunset both fall after the change and read winter time:
    // 06:49 and 16:43 CET by the almanac's rule (declination -13.9 degrees, equation of time
    // +16.4 minutes, horizon -0.833 degrees); the engine's horizon of -0.5 degrees lies a
    // minute or two inside both.
    const auto events = f.Day(At(2022, 10, 30), {obj::Sun});
    double rise = -1, set = -1;
    for (const auto& e : events) {
        if (e.type != DayEventType::Rise && e.type != DayEventType::Set) continue;
        EXPECT_DOUBLE_EQ(e.zone, 1.0);
        (e.type == DayEventType::Rise ? rise : set) = (e.local - At(2022, 10, 30)) * 24.0;
    }
    EXPECT_NEAR(rise, 6.0 + 49.0 / 60.0, 4.0 / 60.0);
    EXPECT_NEAR(set, 16.0 + 43.0 / 60.0, 4.0 / 60.0);
}

TEST(OneDay, PolarDayHasNoSolarEvent) {
    Fixture f;
    OneDayRequest r;
    r.localDate = At(2024, 6, 21);
    r.zoneAt = [](double) { return 2.0; };
    r.latitude = 69.6492;
    r.longitude = 18.9553;
    r.objectMask = Mask({obj::Sun}, 195);
    r.aspectMask = "11111000000000000000";
    for (const auto& e : ComputeOneDay(f.ctx, r))
        EXPECT_TRUE(e.type == DayEventType::Sign || e.type == DayEventType::Aspect);
}

TEST(OneDay, TransitHouseEntriesAndAspects) {
    Fixture f;
    // A natal chart with equal houses from 0 Aries and the natal Sun at 10 Aries; on
    // 2024-03-30 the transiting Sun (10 Aries about 21:00 UT) conjoins it, and the Moon
    // crosses natal cusps.
    PositionSet natal;
    for (int k = 0; k < 12; ++k) natal[static_cast<std::size_t>(obj::FirstCusp + k)].delka = 30.0 * k;
    natal[obj::Sun].delka = 10.0;
    OneDayRequest r;
    r.localDate = At(2024, 3, 30);
    r.zoneAt = [](double) { return 0.0; };
    r.objectMask = Mask({obj::Sun, obj::Moon}, 195);
    r.aspectMask = "11111000000000000000";
    r.natal = &natal;
    r.natalTimeKnown = true;
    r.natalMask = Mask({obj::Sun}, 195);
    const auto events = ComputeOneDay(f.ctx, r);
    const double crossing = FindLongitudeCrossing(*f.engine.e, obj::Sun, 10.0, JulianDayFromCivil(At(2024, 3, 31), 0.0));
    int sunConjunctions = 0;
    for (const auto& e : events) {
        EXPECT_NE(e.type, DayEventType::Sign);
        EXPECT_NE(e.type, DayEventType::Rise);
        if (e.type == DayEventType::Aspect && e.object1 == obj::Sun && e.object2 == obj::Sun) {
            ++sunConjunctions;
            EXPECT_NEAR(e.jd, crossing, 2.0 / 1440.0);
        }
        if (e.type == DayEventType::House) {
            const double c = FindLongitudeCrossing(*f.engine.e, e.object1, 30.0 * (e.signOrHouse - 1), e.jd);
            EXPECT_NEAR(e.jd, c, 1.5 / 1440.0);
        }
    }
    EXPECT_EQ(sunConjunctions, crossing > 0 && crossing < JulianDayFromCivil(At(2024, 3, 31), 0.0) ? 1 : 0);
    // Unknown natal time: no house entries.
    r.natalTimeKnown = false;
    EXPECT_EQ(Count(ComputeOneDay(f.ctx, r), DayEventType::House, obj::Moon), 0);
}

TEST(OneDay, StopsWhenAsked) {
    Fixture f;
    OneDayRequest r;
    r.localDate = At(2022, 11, 23);
    r.zoneAt = PragueZone;
    r.objectMask = Mask({obj::Sun, obj::Moon}, 195);
    r.aspectMask = "11111000000000000000";
    int calls = 0;
    r.progress = [&](int done, int total) {
        ++calls;
        EXPECT_LE(done, total);
        return done < 100;
    };
    const auto events = ComputeOneDay(f.ctx, r);
    EXPECT_EQ(calls, 10);  // stopped at minute 100 of 1442
    for (const auto& e : events) EXPECT_LT(e.minute, 100);
}
