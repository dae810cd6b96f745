// The Moon with its phase, the node pair, the Black Moon, the White Moon (Selena),
// the minor bodies from orbital elements and the fixed stars.
#pragma once

namespace orvelan {

struct EngineState;

// Every operation taking a chart slot throws std::out_of_range for a slot outside 0..6.

// Fills objects 2, 37, 38 and 39; the Sun of the same moment must have been computed last.
void ComputeMoon(EngineState& e, int slot, double jd);
// Fills `delka` of object 40.
void ComputeSelena(EngineState& e, int slot, double jd);
// Fills object 10 + index from row index (1..26) of e.minorBodies.
void ComputeMinorBody(EngineState& e, int index, int slot, double jd);
// Fills `delka` of fixed star id 47..111.
void ComputeFixedStar(EngineState& e, int id, int slot, double jd);
// Index of an object in the symbol and interpretation tables (ids 1..195; 0 otherwise).
int ObjectSymbolIndex(int id);

// The Moon's phase from the Sun's and the Moon's longitudes (degrees).
struct MoonPhase {
    int Faze = 0;             // 1 waxing, 2 waning, 3 full, 4 new, 5 first and 6 last quarter
    double Stari = 0.0;       // age in days, from the elongation in whole arcminutes
    double FazeStupne = 0.0;  // elongation measured eastward from the Sun, 0..360
};
MoonPhase ClassifyMoonPhase(double sunLongitude, double moonLongitude);

}  // namespace orvelan
