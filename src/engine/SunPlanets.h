// The Sun and the planets Mercury..Pluto (objects 1 and 3..10): mean elements with periodic
// terms, Venus from simple elements of date, Pluto from a periodic fit.
#pragma once

namespace orvelan {

struct EngineState;

// Fills object 1 of the slot and leaves the Sun vector (J2000 frame) and the Sun's
// longitude of date at jd in e.sun. The speed comes from the Sun one minute later.
void ComputeSun(EngineState& e, int slot, double jd);
// Fills one planet, object 3..10, of the slot; the speed comes from stepping on minute by
// minute until the longitude changes (at most a day). Afterwards the scratch slot 6 holds
// the Sun at jd and e.sun its working values (Venus leaves the X and Y of its own Sun).
// Throws std::invalid_argument for another object, std::out_of_range for a bad slot.
void ComputePlanet(EngineState& e, int object, int slot, double jd);
// Corrects `delka` of object 1..10 of the slot for light time.
void ApplyLightCorrection(EngineState& e, int slot, int object);

}  // namespace orvelan
