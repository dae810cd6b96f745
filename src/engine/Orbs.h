// Orb groups and the orb table: how far from exact an aspect between two objects may be.
#pragma once

#include <array>
#include <iosfwd>
#include <vector>

#include "engine/ChartTables.h"

namespace orvelan {

class SettingsSource;

// Natal orbs are used as stored; partner and transit orbs are scaled by a percentage.
enum class ChartKind { Natal = 1, Partner = 2, Transit = 3 };

constexpr int kOrbGroupCount = 18;
constexpr int kOrbBlockCount = 6;
constexpr int kOrbRowCount = kOrbBlockCount * kOrbGroupCount;  // 108 rows of 18 values
constexpr int kMaxOrb = 12;

// Orb group 1..18 of an object 1..195 (0 for anything else).
int OrbGroup(int object);
// Block of the orb table used by an aspect kind: aspects 1..5 their own, all others block 5.
inline int OrbBlock(int aspect) { return aspect >= 1 && aspect <= 5 ? aspect - 1 : 5; }

// The two orb percentages, read once per computation ("orbis_partner", "orbis_tranzit",
// default 50). Throws SettingError for a value that is not a whole number.
struct OrbScaling {
    int partnerPercent = 50;
    int transitPercent = 50;
    static OrbScaling Read(const SettingsSource& settings);
    double Factor(ChartKind kind) const;
};

double OrbFor(const OrbTable& table, const OrbScaling& scaling, int object1, int object2, int aspect, ChartKind kind);
// The same, reading the percentages from the engine's settings at this call.
double OrbFor(const ChartTables& e, int object1, int object2, int aspect, ChartKind kind);

// Builds the table from the 108 stored rows (block by block, 18 rows of groups 1..18 each).
// Values are clamped to 0..12; missing rows stay 0.
OrbTable OrbTableFromRows(const std::vector<std::array<int, kOrbGroupCount>>& rows);
// The rows of a table in stored order.
std::vector<std::array<int, kOrbGroupCount>> OrbTableRows(const OrbTable& table);
// Reads the text form of table "Orbis" (data/README.md: '#' comments, a header "o1".."o18",
// tab-separated whole numbers). Throws std::runtime_error on malformed text.
OrbTable ReadOrbTableTsv(std::istream& in);

}  // namespace orvelan
