// The composite chart of two persons (slot 1): midpoints of the natal chart (slot 2) and
// the partner's chart (slot 3).
#pragma once

#include "engine/ChartData.h"

namespace orvelan {

struct EngineState;

// The input of the combined chart of two persons: the mean moment (Universal Time, zone 0)
// at the mean place (latitude and longitude averaged as numbers, so 170 E and 170 W meet at
// 0), without houses when either time of birth is unknown. ID -2, no place row, no state;
// the title and the house system are the caller's (the house system stays `a`'s).
Clovek CombinedInput(const Clovek& a, const Clovek& b);

// Builds slot 1's positions, signs and houses from slots 2 and 3. Cusps and houses only when
// both birth times are known; minor bodies only when both years are 1900..2100. Speeds,
// distances and retrograde flags stay unset.
void ComputeComposite(EngineState& e);

}  // namespace orvelan
