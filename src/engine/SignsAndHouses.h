// Sign, ruler and house of every object of a chart, and the table of sign rulers.
#pragma once

namespace orvelan {

struct EngineState;
struct ChartData;

// Sign 1..12 of a longitude (a longitude of exactly 360 is in Aries).
int SignOf(double longitude);
// House 1..12 of a longitude among the twelve cusps of a chart (objects 184..195): houses
// are tested in order 1..12 and the last match wins, so a longitude exactly on a cusp
// belongs to the house that begins there, and one exactly on cusp I to house XII.
// 0 when the cusps are not set.
int HouseOf(const ChartData& chart, double longitude);

// Fills `znameni`, `Vladce` (from e.rulers, which the store loads from "Vladce1".."Vladce12"), `Dum`, `VladcevDome` of the slot's objects and, for the
// partner and transit slots, `DumNat` among the natal chart's cusps.
void AssignSignsAndHouses(EngineState& e, int slot);

}  // namespace orvelan
