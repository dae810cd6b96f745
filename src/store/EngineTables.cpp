/*
 * Reads the engine's input tables from the program and personal databases with fixed-order SELECTs
 * and turns settings text into sign rulers. It writes the orb table back by deleting every row and
 * inserting them again. Load runs every reader and fills one ChartTables.
 */
#include "store/EngineTables.h"

#include "store/Database.h"
#include "store/LanguageColumns.h"
#include "store/Transaction.h"

namespace orvelan {

const std::array<int, 13>& EngineTables::UsualRulers() {
    // Indexed by sign 1..12; entry 0 only fills the unused slot.
    static const std::array<int, 13> rulers = {0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};
    return rulers;
}

std::array<int, 13> EngineTables::LoadRulers(const SettingsSource& settings) {
    std::array<int, 13> rulers = UsualRulers();
    for (int sign = 1; sign <= 12; ++sign) {
        const std::string text = settings.GetString("Vladce" + std::to_string(sign), std::string());
        int value = 0;
        // Accepts one or two digits only. "7" and "07" give 7, while "11", "3a", " 5" or an empty
        // text keep the usual ruler. Once a non-digit is seen, the value stops growing and the
        // text is rejected.
        bool whole = !text.empty() && text.size() <= 2;
        for (char c : text) {
            whole = whole && c >= '0' && c <= '9';
            if (whole) value = value * 10 + (c - '0');
        }
        if (whole && value >= 1 && value <= 10) rulers[sign] = value;
    }
    return rulers;
}

std::vector<MinorBodyElements> EngineTables::LoadMinorBodies(Database& program) {
    std::vector<MinorBodyElements> bodies;
    Statement s = program.Prepare("SELECT Nazev, JD, Epoch, m, w, n, i, e, Den FROM Asteroid ORDER BY ID");
    while (s.Step()) {
        MinorBodyElements b;
        // The column indices follow the SELECT list, so a change to one needs the same change to
        // the other.
        b.Nazev = s.ColumnText(0);
        b.JD = s.ColumnDouble(1);
        b.Epoch = s.ColumnInt(2);
        b.m = s.ColumnDouble(3);
        b.w = s.ColumnDouble(4);
        b.n = s.ColumnDouble(5);
        b.i = s.ColumnDouble(6);
        b.e = s.ColumnDouble(7);
        b.Den = s.ColumnDouble(8);
        bodies.push_back(b);
    }
    return bodies;
}

namespace {
std::string OrbColumns() {
    std::string columns;
    // Gives "o1, o2, …, o18", the column list shared by the orb query and the orb insert.
    for (int c = 1; c <= 18; ++c) columns += (c > 1 ? ", o" : "o") + std::to_string(c);
    return columns;
}
}  // namespace

OrbTable EngineTables::LoadOrbTable(Database& personal, int* rowsRead) {
    OrbTable orbs;
    Statement s = personal.Prepare("SELECT " + OrbColumns() + " FROM Orbis ORDER BY rowid");
    int row = 0;
    while (s.Step()) {
        if (row < kOrbRows) {
            auto& line = orbs.v[static_cast<std::size_t>(row / 18)][static_cast<std::size_t>(row % 18 + 1)];
            for (int c = 1; c <= 18; ++c) {
                const int value = s.ColumnInt(c - 1);
                // Clamps each orb into 0..12, so -3 is stored as 0 and 15 as 12.
                line[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(value < 0 ? 0 : (value > 12 ? 12 : value));
            }
        }
        // Counted even past kOrbRows, so rowsRead reports every row of the table.
        ++row;
    }
    if (rowsRead != nullptr) *rowsRead = row;
    return orbs;
}

void EngineTables::SaveOrbTable(Database& personal, const OrbTable& orbs) {
    Transaction t(personal);
    personal.Exec("DELETE FROM Orbis");
    std::string marks;
    for (int c = 1; c <= 18; ++c) marks += c > 1 ? ", ?" : "?";
    Statement insert = personal.Prepare("INSERT INTO Orbis (" + OrbColumns() + ") VALUES (" + marks + ")");
    // Inserted in block and line order. Successive inserts get ascending rowids, so the ORDER BY
    // rowid of LoadOrbTable puts each row back in its place.
    for (std::size_t block = 0; block < 6; ++block) {
        for (std::size_t row = 1; row <= 18; ++row) {
            insert.Reset();
            for (std::size_t c = 1; c <= 18; ++c) insert.Bind(static_cast<int>(c), static_cast<int>(orbs.v[block][row][c]));
            insert.Run();
        }
    }
    t.Commit();
}

std::vector<std::string> EngineTables::LoadSummaryTexts(Database& program, const LanguageColumns& columns) {
    std::vector<std::string> texts;
    // The column name comes from `columns` and is quoted as an identifier rather than bound, since
    // SQL parameters cannot name columns.
    Statement s = program.Prepare("SELECT " + Database::QuoteIdentifier(columns.summary) + " FROM Suma ORDER BY ID");
    while (s.Step()) texts.push_back(s.ColumnText(0));
    return texts;
}

void EngineTables::Load(ChartTables& engine, Database& personal, Database& program, const LanguageColumns& columns,
                        const SettingsSource& settings, const PhraseSource& phrases) {
    engine.settings = &settings;
    engine.phrases = &phrases;
    engine.rulers = LoadRulers(settings);
    engine.minorBodies = LoadMinorBodies(program);
    engine.orbs = LoadOrbTable(personal);
    engine.sumaTexts = LoadSummaryTexts(program, columns);
}

}  // namespace orvelan
