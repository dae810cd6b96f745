// Charts set up by hand for tests of the assembly rules: positions are placed directly
// in the slots, without any body computation.
#pragma once

#include <memory>

#include "engine/EngineState.h"
#include "engine/TimeBase.h"

namespace orvelan::testing {

struct HandMadeEngine {
    std::unique_ptr<EngineState> e = MakeEngineState();
    MapSettings settings;
    MapPhrases phrases;

    HandMadeEngine() {
        e->settings = &settings;
        e->phrases = &phrases;
        for (int s = 0; s < kSlotCount; ++s) SetMoment(s, 2000, 1, 1, false);
    }

    // The slot's civil moment (noon) and whether its time is known.
    void SetMoment(int slot, int year, int month, int day, bool timeUnknown) {
        Clovek& c = e->input[slot];
        c.DatumCas = EncodeCivil(year, month, day, 12);
        c.Zona = 0.0;
        c.JD = JulianDayFromCivil(c.DatumCas, 0.0);
        c.CasNeznamy = timeUnknown;
    }

    PL& At(int slot, int object) { return e->chart[slot].pl[object]; }
    void Place(int slot, int object, double longitude) { At(slot, object).delka = longitude; }

    // Equal houses from the given Ascendant: cusps I..XII as objects 184..195 and the four angles.
    void EqualHouses(int slot, double asc) {
        for (int k = 0; k < 12; ++k) Place(slot, obj::FirstCusp + k, Normalize360(asc + 30.0 * k));
        Place(slot, obj::Ascendant, asc);
        Place(slot, obj::Descendant, Normalize360(asc + 180.0));
        Place(slot, obj::Midheaven, Normalize360(asc + 270.0));
        Place(slot, obj::ImumCoeli, Normalize360(asc + 90.0));
    }
};

}  // namespace orvelan::testing
