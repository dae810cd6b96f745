// Loads the engine's chart tables from the databases: the minor-body elements
// (Asteroid), the orb table (Orbis), the sign rulers ("Vladce" 1..12) and the balance texts
// (Suma) of the current language; and writes the orb table back for the orb window.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ChartTables.h"

namespace orvelan {

class Database;
struct LanguageColumns;

class EngineTables {
public:
    static constexpr int kOrbRows = 108;  // 6 blocks x 18 groups

    // Ruler object number per sign 1..12 (index 0 unused) from "Vladce" + sign. A missing or
    // unusable value (not a whole number 1..10) gives the usual ruler of that sign.
    static std::array<int, 13> LoadRulers(const SettingsSource& settings);
    // The usual rulers: Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Pluto, Jupiter,
    // Saturn, Uranus, Neptune.
    static const std::array<int, 13>& UsualRulers();

    // The Asteroid rows in ID order.
    static std::vector<MinorBodyElements> LoadMinorBodies(Database& program);

    // The Orbis rows in stored order: row r of block b is row 18 b + r - 1. Values outside
    // 0..12 are clamped into that range; rows beyond 108 are ignored and missing rows give
    // orbs of 0 (no aspect). `rowsRead` receives the number of rows the table holds.
    static OrbTable LoadOrbTable(Database& personal, int* rowsRead = nullptr);
    // Replaces the Orbis rows with the 108 rows of `orbs`, in one transaction.
    static void SaveOrbTable(Database& personal, const OrbTable& orbs);

    // The Suma texts in ID order, in the column of the current language.
    static std::vector<std::string> LoadSummaryTexts(Database& program, const LanguageColumns& columns);

    // Everything above into `engine`, and the engine's settings and phrases pointed at the
    // given sources (which must outlive the engine's use of them).
    static void Load(ChartTables& engine, Database& personal, Database& program, const LanguageColumns& columns,
                     const SettingsSource& settings, const PhraseSource& phrases);
};

}  // namespace orvelan
