// The interpretation sets of texty.dbm: table Sady lists them (name, description, and the
// table Tbl holding the set's texts); the setting "Sada" remembers the current one.
#pragma once

#include <string>
#include <vector>

namespace orvelan {

class Database;
class SettingsStore;

struct InterpretationSet {
    std::string Nazev;  // name shown to the user
    std::string Popis;  // description
    std::string Tbl;    // table with the set's texts
};

class InterpretationSets {
public:
    static constexpr const char* kDefaultTable = "VedurER";

    // A read-only selection (for tools that only read) never stores "Sada".
    InterpretationSets(Database& texty, SettingsStore& settings, bool readOnly = false);

    // Makes table `name` current. "Sada" becomes `name` when Sady lists it, otherwise the
    // table of the first listed set; the current table is `name` either way.
    void Select(const std::string& name);
    // At start-up: the set stored under "Sada" (default "VedurER"). When that table no
    // longer exists, the first listed set whose table exists is taken instead, and failing
    // that the default table.
    void SelectStored();

    const std::string& currentTable() const { return current_; }
    // The current table name quoted for SQL text.
    std::string QuotedCurrentTable() const;
    // The listed sets, ordered by name.
    std::vector<InterpretationSet> List() const;
    // The listed sets whose table exists, ordered by name: the ones a user may choose.
    std::vector<InterpretationSet> Available() const;

private:
    Database& db_;
    SettingsStore& settings_;
    bool readOnly_ = false;
    std::string current_ = kDefaultTable;
};

}  // namespace orvelan
