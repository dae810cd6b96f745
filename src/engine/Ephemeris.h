// Ephemerides: the values of the Sun, the Moon, the planets and the minor bodies day by day,
// the moments of their sign ingresses and of the Moon's quarters. One body at a time, as a
// chart computes it (light-corrected), on any thread.
#pragma once

#include "engine/ChartData.h"

namespace orvelan {

struct ChartTables;

// Object 1..36 at jd: longitude, latitude, declination, distances, speed and direction, and
// for the Moon its age and elongation. Objects 37..40 get their longitude only.
PL EphemerisBody(const ChartTables& tables, int object, double jd);

// Speed in degrees per day (the record keeps it relative to the mean daily motion); NaN when
// the object has no mean motion.
double SpeedDegreesPerDay(int object, const PL& pl);

// The ingress into a new sign found from one day before `jd` (the row whose sign differs from
// the row before): hour steps, then minute steps, to the first minute of the new sign; -1
// when the change lies outside the day before `jd`.
double FindSignIngress(const ChartTables& tables, int object, double jd);

// The Moon's quarter passed between the elongations of two successive rows: 0, 90, 180 or
// 270 (the last one passed), or -1 when none.
int PassedQuarter(double elongationBefore, double elongationNow);

}  // namespace orvelan
