// Sign, ruler and house of every object of a chart, and the table of sign rulers.
#pragma once

#include <array>

namespace orvelan {

struct EngineState;
struct ChartData;
class SettingsSource;

// The usual ruler of each sign 1..12 (index 0 unused): Mars, Venus, Mercury, Moon, Sun,
// Mercury, Venus, Pluto, Jupiter, Saturn, Uranus, Neptune.
extern const std::array<int, 13> kUsualRulers;

// Reads the chosen ruler of each sign ("Vladce1".."Vladce12"); a sign without a stored
// choice keeps its usual ruler. Throws SettingError for a value that is not a whole number.
std::array<int, 13> ReadRulers(const SettingsSource& settings);
void LoadRulers(EngineState& e);

// Sign 1..12 of a longitude (a longitude of exactly 360 is in Aries).
int SignOf(double longitude);
// House 1..12 of a longitude among the twelve cusps of a chart (objects 184..195): houses
// are tested in order 1..12 and the last match wins, so a longitude exactly on a cusp
// belongs to the house that begins there, and one exactly on cusp I to house XII.
// 0 when the cusps are not set.
int HouseOf(const ChartData& chart, double longitude);

// Fills `znameni`, `Vladce`, `Dum`, `VladcevDome` of the slot's objects and, for the
// partner and transit slots, `DumNat` among the natal chart's cusps.
void AssignSignsAndHouses(EngineState& e, int slot);

}  // namespace orvelan
