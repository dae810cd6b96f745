// Computing a chart slot from its input: bodies, houses, lots, signs and houses, then for
// the workspace slots dignities and balance, aspects, parallels, strength points and the
// applying/separating test one second later.
#pragma once

#include "engine/ChartData.h"

namespace orvelan {

struct ChartTables;
struct EngineState;

// Recomputes slot 0..6 completely from e.input[slot]. Slot 1 is the composite of slots 2
// and 3. The partner and transit slots take their cross aspects against the natal slot 2.
// Slots 5 and 6 stop after signs and houses. Drawing is the caller's business. Throws
// std::out_of_range for a slot outside 0..6.
void ComputeChart(EngineState& e, int slot);

// Recomputes the chart of a source slot (0, 2, 3 or 4) one second later into the work slot 5
// with its aspects (to the natal chart for the partner and transit slots), then marks the
// source slot's aspects applying or separating.
void ComputeWorkChart(EngineState& e, int sourceSlot);

// The longitude of object o at jd as a chart has it (light-corrected bodies, no sidereal
// zodiac): the Sun, the Moon and its points 37..39, a planet, a minor body from its row of
// the tables (unset without one), the White Moon; 0 for any other object.
double ObjectLongitudeAt(const ChartTables& tables, int object, double jd);

}  // namespace orvelan
