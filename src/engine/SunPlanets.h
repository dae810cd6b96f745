// The Sun and the planets Mercury..Pluto (objects 1 and 3..10): mean elements with periodic
// terms, Venus from simple elements of date, Pluto from a periodic fit.
#pragma once

namespace orvelan {

struct EngineState;

// Fills object 1 of the slot and leaves the Sun vector and the Sun's longitude in e.sun.
void ComputeSun(EngineState& e, int slot, double jd);
// Fills one planet, object 3..10, of the slot (recomputing the Sun into slot 6 as needed).
void ComputePlanet(EngineState& e, int object, int slot, double jd);
// Corrects `delka` of object 1..10 of the slot for light time.
void ApplyLightCorrection(EngineState& e, int slot, int object);

}  // namespace orvelan
