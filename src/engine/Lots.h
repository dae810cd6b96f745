// The 72 lots (objects 112..183): the Ascendant plus the distance between two of the
// bodies Sun..Neptune, reversed for night births when "DenNoc" asks for it.
#pragma once

#include "engine/ChartData.h"

namespace orvelan {

struct EngineState;
class SettingsSource;

// True when the Sun lies on the arc from the Ascendant forward to the Descendant (below
// the horizon); both ends count as below.
bool IsNightChart(const ChartData& chart);
bool IsNightChart(const PositionSet& pl);

// Fills objects 112..183 of the slot from its Ascendant and bodies 1..9. The lot of the
// pair (j, k), j, k = 1..9, j != k, in that order, is ASC + λj − λk, or ASC + λk − λj at
// night when the setting "DenNoc" is not "0".
void ComputeLots(EngineState& e, int slot);
// The same over a position set.
void ComputeLots(const SettingsSource& settings, PositionSet& pl);

}  // namespace orvelan
