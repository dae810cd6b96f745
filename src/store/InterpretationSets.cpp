/*
 * Lists the sets of Sady, keeps the current set table in current_ and remembers the choice under
 * the setting "Sada". SelectStored reads the setting at start-up and hands a table that exists to
 * Select. Select stores a listed name and always makes the given name current.
 */
#include "store/InterpretationSets.h"

#include "store/Database.h"
#include "store/SettingsStore.h"

namespace orvelan {

InterpretationSets::InterpretationSets(Database& texty, SettingsStore& settings, bool readOnly)
    : db_(texty), settings_(settings), readOnly_(readOnly) {}

std::vector<InterpretationSet> InterpretationSets::List() const {
    std::vector<InterpretationSet> sets;
    Statement s = db_.Prepare("SELECT Nazev, Popis, Tbl FROM Sady ORDER BY Nazev, rowid");
    while (s.Step()) sets.push_back({s.ColumnText(0), s.ColumnText(1), s.ColumnText(2)});
    return sets;
}

std::vector<InterpretationSet> InterpretationSets::Available() const {
    std::vector<InterpretationSet> sets;
    // A set whose table has been dropped stays in List but is left out here.
    for (auto& set : List())
        if (db_.HasTable(set.Tbl)) sets.push_back(std::move(set));
    return sets;
}

void InterpretationSets::Select(const std::string& name) {
    const auto sets = List();
    bool listed = false;
    // Only an exact, case-sensitive match with a listed Tbl counts.
    for (const auto& set : sets) listed = listed || set.Tbl == name;
    std::string stored;
    // Example: Select("X") with X not listed and Sady listing A first stores "A" but makes X
    // current. With Sady empty, nothing is stored.
    if (listed) stored = name;
    else if (!sets.empty()) stored = sets.front().Tbl;
    // The value already stored is not written again: the start-up selection then writes
    // nothing.
    if (!readOnly_ && !stored.empty() && !(settings_.Has("Sada") && settings_.GetString("Sada", "") == stored))
        settings_.SetString("Sada", stored);
    // Rows of the interpretation table are written when posted, so nothing is pending
    // when the current table changes.
    current_ = name;
}

void InterpretationSets::SelectStored() {
    std::string name = settings_.GetString("Sada", kDefaultTable);
    if (!db_.HasTable(name)) {
        name = kDefaultTable;
        for (const auto& set : List()) {
            if (db_.HasTable(set.Tbl)) {
                name = set.Tbl;
                break;
            }
        }
    }
    Select(name);
}

std::string InterpretationSets::QuotedCurrentTable() const { return Database::QuoteIdentifier(current_); }

}  // namespace orvelan
