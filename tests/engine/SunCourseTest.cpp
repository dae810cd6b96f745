// The Sun window's course: Bennett's refraction against Saemundsson's formula for true
// altitudes (J. Meeus, Astronomical Algorithms, 2nd ed., eq. 16.4; the two agree to 0.1' above
// the horizon),
// and the culmination at the June solstice: 90° - latitude + the obliquity 23.436°
// (Astronomical Almanac 2024: the Sun's declination at the solstice), plus refraction.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SkyEvents.h"
#include "engine/SunCourse.h"
#include "engine/TimeBase.h"

using namespace orvelan;

TEST(SunCourse, BennettRefraction) {
    for (double h : {-0.5, 0.0, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 45.0, 70.0, 89.0}) {
        const double saemundsson = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kDegToRad) / 60.0;
        EXPECT_NEAR(BennettRefraction(h), saemundsson, 0.15 / 60.0) << h;
    }
    EXPECT_EQ(BennettRefraction(-0.9), 0.0);
    EXPECT_EQ(BennettRefraction(-30.0), 0.0);
}

TEST(SunCourse, CulminationAndSamples) {
    const double lat = 50.0875, lon = 14.4214;
    const double day = EncodeCivil(2024, 6, 21);
    const SunCourse c = ComputeSunCourse(2.0, lat, lon, day);
    const double trueMax = 90.0 - lat + 23.436;
    EXPECT_NEAR(c.culmination, trueMax + 0.45 / 60.0, 0.02);
    EXPECT_NEAR(c.transit, 13.0 + 4.0 / 60.0, 2.0 / 60.0);  // 13:04 CEST (timeanddate.com)
    // Samples at k/95 of the day: the first at 00:00, the last at 24:00, the highest the one
    // nearest 13:04 (k = 52 at 13:08).
    EXPECT_NEAR(c.altitude[0], SunTrueAltitude(2.0, lon, lat, day), 1e-9);
    EXPECT_NEAR(c.altitude[95], SunTrueAltitude(2.0, lon, lat, day + 1.0), 1e-9);
    int highest = 0;
    for (int k = 1; k < kSunCourseSamples; ++k)
        if (c.altitude[static_cast<std::size_t>(k)] > c.altitude[static_cast<std::size_t>(highest)]) highest = k;
    EXPECT_EQ(highest, 52);
    // Polar night at Tromso: the transit still comes, the culmination below the horizon.
    const SunCourse polar = ComputeSunCourse(1.0, 69.6492, 18.9553, EncodeCivil(2024, 12, 21));
    EXPECT_NEAR(polar.culmination, 90.0 - 69.6492 - 23.436, 0.05);
    EXPECT_NEAR(polar.transit, 11.0 + 44.0 / 60.0, 4.0 / 60.0);
}
