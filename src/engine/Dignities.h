// Essential dignities of the ten planets by sign and degree, and the strength text built
// from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orvelan {

struct EngineState;
struct ChartData;
class PhraseSource;

// Positions in a planet's row of 13 dignity bytes (numbered 1..13).
namespace dignity {
constexpr int Domicile = 1, Exaltation = 2, Detriment = 3, Fall = 4, Reception = 5, ReceptionPartner = 6,
              Element = 9, Decan = 10, Face = 11, Term = 12, Peregrine = 13;
}

using DignityRow = std::array<std::uint8_t, 14>;

// Traditional ruler by sign 1..12 and the modern co-ruler (0 = none).
int TraditionalRuler(int sign);
int ModernRuler(int sign);

bool HasDomicile(int planet, int sign);
bool HasExaltation(int planet, int sign);
bool HasDetriment(int planet, int sign);
bool HasFall(int planet, int sign);
bool HasElement(int planet, int sign);
bool HoldsDecan(int planet, double longitude);
bool HoldsFace(int planet, double longitude);
bool HoldsTerm(int planet, double longitude);

// The dignity row of planet 1..10 in a chart whose signs are assigned.
DignityRow DignitiesOf(const ChartData& chart, int planet);
// The strength text (`Sila`) of a dignity row: the names of the set flags in the order
// domicile, reception (with the partner's name), exaltation, fall, detriment, element,
// decan, face, term, peregrine, separated by ", ".
std::string StrengthText(const DignityRow& row, const PhraseSource& phrases);

// Fills the dignity rows and `Sila` of planets 1..10 of the slot.
void ComputeDignities(EngineState& e, int slot);

}  // namespace orvelan
