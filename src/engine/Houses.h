// The four angles, the Vertex pair, the cusps of the sixteen house systems and the
// sidereal zodiac.
#pragma once

namespace orvelan {

struct EngineState;

// Every operation throws std::out_of_range for a slot outside 0..6.

// Sets objects 41..44 of the slot and fills e.houseCusps (rows 1..4 only for the chosen system).
void ComputeHouses(EngineState& e, int slot, int system, double jd, double latitude, double longitude);
// The row of e.houseCusps that holds usable cusps for a chart of the chosen system: its own
// row, or Porphyry's (7) where a quadrant system has none — not computed beyond 66 degrees
// north, or Placidus marked unusable inside the southern polar circle.
int UsableCuspRow(const EngineState& e, int system, double latitude);
// Sets objects 45 and 46 from the slot's Midheaven.
void ComputeVertex(EngineState& e, int slot, double latitude, double jd);
// Subtracts the sidereal offset from the slot's longitudes (its input decides which objects).
void ApplySiderealZodiac(EngineState& e, int slot);

}  // namespace orvelan
