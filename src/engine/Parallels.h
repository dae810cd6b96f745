// Declination and latitude parallels among the Sun, Moon, planets and minor bodies.
#pragma once

#include <string>

#include "engine/ChartData.h"

namespace orvelan {

struct EngineState;
class PhraseSource;

struct Sirkove {
    const char* Zkratka;
    int phrase;  // phrase number of the name (`Nazev`)
};

constexpr int kParallelKindCount = 4;
constexpr int kParallelObjectCount = 36;  // objects 1..36 take part

// Parallel kind 1..4: "DP", "DKP" (declination), "SP", "SKP" (latitude).
const Sirkove& ParallelKind(int index);
std::string ParallelName(const PhraseSource& phrases, int index);

// Fill the slot's declination or latitude parallel grid. For the partner and transit slots
// 3 and 4 the rows are the natal chart's objects, otherwise the chart's own objects.
// The orb is "DeklOrbis" (a whole number, default 1) for declinations and half of it for
// latitudes; throws SettingError when it is not a whole number.
void ComputeDeclinationParallels(EngineState& e, int slot, int natalSlot = slot::Nat);
void ComputeLatitudeParallels(EngineState& e, int slot, int natalSlot = slot::Nat);

}  // namespace orvelan
