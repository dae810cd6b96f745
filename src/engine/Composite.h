// The composite chart of two persons (slot 1): midpoints of the natal chart (slot 2) and
// the partner's chart (slot 3).
#pragma once

namespace orvelan {

struct EngineState;

// Builds slot 1's positions, signs and houses from slots 2 and 3. Cusps and houses only when
// both birth times are known; minor bodies only when both years are 1900..2100. Speeds,
// distances and retrograde flags stay unset.
void ComputeComposite(EngineState& e);

}  // namespace orvelan
