// Comparing the balance of two charts, and the balance classes a single object falls into.
#pragma once

#include <array>

#include "engine/ChartData.h"

namespace orvelan {

// The percentage of agreement of two charts' balance counters: round(100 x the mean of r over
// the compared pairs), r(a, b) = 1 when a = b, else min(a, b) / max(a, b). Compared are the
// three modalities and four elements by sign and the two polarities; with `bothTimesKnown`
// also the three house classes, the four elements by house and the four halves.
int BalanceAgreement(const BalanceCounters& a, const BalanceCounters& b, bool bothTimesKnown);

// The twenty balance classes in the summary's column order: cardinal, fixed, mutable (sign);
// angular, succedent, cadent (house); fire, earth, air, water (sign); fire, earth, air, water
// (house); odd, even; above, below; east, west.
constexpr int kBalanceClassCount = 20;
using BalanceClasses = std::array<bool, kBalanceClassCount>;

// The classes object 1..195 of the chart belongs to; the house classes and halves only with
// `timeKnown` and the angles computed. Nothing for an object without a position.
BalanceClasses ObjectBalanceClasses(const ChartData& chart, int object, bool timeKnown);

}  // namespace orvelan
