// The tree sign of a date in the Celtic tree calendar.
#pragma once

namespace orvelan {

// Tree number 1..21 of a civil date given as a whole day (midnight); 0 when the moment lies
// in no range (a time of day after midnight on the last day of a range, or on one of the
// single-day trees 1, 2, 12, 13).
int CelticTreeOf(double civilDate);

}  // namespace orvelan
