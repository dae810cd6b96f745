// The rows of table Stat as the states and time changes window edits them: the list in the
// current language, one state with its notes, new, changed and deleted states, and one
// year's time changes read back. Values are bound; the only names in the SQL text are the
// language columns of LanguageColumns.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/LanguageColumns.h"
#include "store/ZoneTable.h"

namespace orvelan {

class Database;

struct StateRecord {
    int id = 0;
    std::string name;  // in the current language
    std::string note;  // in the current language
    double zona = 0.0;
    int skupina = 0;
    std::string kod;
    bool lock = false;
};

class StateRecords {
public:
    StateRecords(Database& personal, LanguageColumns columns) : db_(personal), columns_(std::move(columns)) {}

    // (ID, name) of every state, or of those whose name contains the text without regard to
    // letter case; in stored order (the window sorts them by the language's alphabet).
    std::vector<std::pair<int, std::string>> List(const std::string& contains = std::string()) const;
    std::optional<StateRecord> Find(int id) const;

    // A new state: the name in all three language columns. Returns its ID.
    int Insert(const std::string& name, double zona, int skupina, const std::string& kod,
               const std::string& note);
    // An existing state: the name and the note in the current language's columns only.
    void Update(const StateRecord& state);
    void UpdateNote(int id, const std::string& note);
    // Deletes the state; its time changes stay in LC.
    void Remove(int id);

    // The state's row of the year, read as ZoneTable reads it; none without a readable row.
    std::optional<TimeChange> Change(int stat, int rok) const;
    // IDs of the states with this country code (letter case aside), lowest first.
    std::vector<int> WithCode(const std::string& kod) const;
    // IDs and standard zones of the states that follow the EU rule.
    std::vector<std::pair<int, double>> EuGroup() const;

private:
    Database& db_;
    LanguageColumns columns_;
};

}  // namespace orvelan
