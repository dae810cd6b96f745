// The four angles, the Vertex pair, the cusps of the sixteen house systems and the
// sidereal zodiac.
#pragma once

#include <array>

#include "engine/ChartData.h"

namespace orvelan {

struct EngineState;
class SettingsSource;

// House systems 1..16 x cusps I..XII, longitudes in degrees (index 0 unused in both).
using HouseCuspTable = std::array<std::array<double, 13>, 17>;

// The table with every cusp unset.
HouseCuspTable UnsetCuspTable();

// The angles (objects 41..44) and the cusps of all sixteen systems of one moment and place.
struct HouseCusps {
    double asc = kUnset, dsc = kUnset, mc = kUnset, ic = kUnset;
    HouseCuspTable table = UnsetCuspTable();
};

// The longitudes the systems 10, 14, 15 and 16 count from: the Sun, the Moon and the node
// of the same chart (unset ones give unset rows).
struct HouseStartPoints {
    double sun = kUnset;
    double moon = kUnset;
    double node = kUnset;
};

// The angles and cusps for a chart of house system 1..16 (latitude north, longitude east,
// degrees). The quadrant systems 1..4 are computed for the chosen one only and not beyond
// 66 degrees north; their other rows stay unset.
HouseCusps ComputeHouses(int system, double jd, double latitude, double longitude, const HouseStartPoints& from);
// The same into `into`, whose quadrant rows other than the computed one keep what they held.
void ComputeHouses(int system, double jd, double latitude, double longitude, const HouseStartPoints& from,
                   HouseCusps& into);
// The row of the table that holds usable cusps for a chart of the chosen system: its own
// row, or Porphyry's (7) where a quadrant system has none — not computed beyond 66 degrees
// north, or Placidus marked unusable inside the southern polar circle.
int UsableCuspRow(const HouseCuspTable& table, int system, double latitude);

// The Vertex (object 45) and the Antivertex (46) from the Midheaven; unset without one.
struct VertexPair {
    double vertex = kUnset;
    double antivertex = kUnset;
};
VertexPair ComputeVertex(double midheaven, double latitude, double jd);

// Subtracts the sidereal offset of the input's moment from the longitudes of a position
// set (the input's time decides which objects) and returns the offset.
double ApplySiderealZodiac(const SettingsSource& settings, const Clovek& input, PositionSet& pl);
// The same for a chart slot, recording the negative offset in the slot. Throws
// std::out_of_range for a slot outside 0..6.
void ApplySiderealZodiac(EngineState& e, int slot);

}  // namespace orvelan
