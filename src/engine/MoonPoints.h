// The Moon with its phase, the node pair, the Black Moon, the White Moon (Selena),
// the minor bodies from orbital elements and the fixed stars.
#pragma once

namespace orvelan {

struct EngineState;

// Fills objects 2, 37, 38 and 39; the Sun of the same moment must have been computed last.
void ComputeMoon(EngineState& e, int slot, double jd);
// Fills `delka` of object 40.
void ComputeSelena(EngineState& e, int slot, double jd);
// Fills object 10 + index from row index (1..26) of e.minorBodies.
void ComputeMinorBody(EngineState& e, int index, int slot, double jd);
// Fills `delka` of fixed star id 47..111.
void ComputeFixedStar(EngineState& e, int id, int slot, double jd);
// Index of an object in the symbol and interpretation tables (ids 1..195).
int ObjectSymbolIndex(int id);

}  // namespace orvelan
