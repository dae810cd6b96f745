// States and their yearly time changes (tables Stat and LC) as the states and time changes
// window reads, checks and writes them, without the window: the names of the states lists in
// the current language, one state with its note, new, changed and deleted states, and the
// time changes of a year. Values are bound; the only names in the SQL text are the language
// columns of LanguageColumns.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/LanguageColumns.h"
#include "store/NameRow.h"
#include "store/ZoneTable.h"

namespace orvelan {

class Database;

class ZoneChanges {
public:
    // What a year's entry fails on; the window shows the matching notice and puts the focus
    // on the field named.
    enum class YearCheck {
        Ok,
        WholeYearIsStandard,     // type 0 offset equal to the standard zone: phrase 1297, hours
        FirstStartNotBeforeStop, // phrase 39, first start
        FirstIsStandard,         // phrase 1297, first offset
        SecondStartNotBeforeStop,// phrase 39, second start
        SecondIsStandard,        // phrase 1297, second offset
        SecondInsideFirst,       // phrase 1298: start or stop of period 2 strictly inside period 1
    };
    enum class StateDeleteCheck { Ok, Locked /* phrase 1291 */, UsedByPlace /* phrase 1292 */ };

    // Names and notes are read and written in the language of `columns` (Czech unless given).
    explicit ZoneChanges(Database& personal, LanguageColumns columns = LanguageColumns::For(language::Czech))
        : db_(personal), columns_(std::move(columns)) {}

    void SetLanguage(const LanguageColumns& columns) { columns_ = columns; }

    static YearCheck CheckYear(const TimeChange& change, double zona);
    // A state's standard offset: -1..13 hours with the EU rule, at most 13 without it
    // (phrase 1353 otherwise).
    static bool StateOffsetAllowed(double zona, bool euRule);
    // Hours and minutes as edited (hours -12..14 carry the sign, minutes 0..59) and back.
    static double OffsetFromHoursMinutes(int hours, int minutes);
    static void HoursMinutesOfOffset(double offset, int& hours, int& minutes);
    // A date-time moved into the year: after 31 December to 31 December, before 1 January to
    // 1 January, the time of day kept.
    static double ClampToYear(double civil, int year);

    // (ID, name) of every state, or of those whose name contains the text without regard to
    // letter case; in the order of the IDs.
    std::vector<NameRow> Names(const std::string& contains = std::string()) const;
    // The state with its name and note in the current language; Tz, which the window
    // neither shows nor edits, is left empty (older files lack the column).
    std::optional<StateRecord> Find(int id) const;
    // The state's name; empty for an unknown state.
    std::string Name(int id) const;
    // IDs of the states with this country code (letter case aside), lowest first.
    std::vector<int> WithCode(const std::string& kod) const;
    // IDs and standard zones of the states that follow the EU rule (Skupina 1), lowest ID first.
    std::vector<std::pair<int, double>> EuGroup() const;

    // A new state: the name in all three language columns, the note in the current
    // language's. Returns its ID.
    int Insert(const std::string& name, double zona, int skupina, const std::string& kod,
               const std::string& note);
    // An existing state: the name and the note in the current language's columns only, and
    // Zona, Skupina and Kod.
    void Update(const StateRecord& state);
    void UpdateNote(int id, const std::string& note);
    // Deletes the state; its time changes stay in LC.
    void Remove(int id);

    // The state's row of the year, read as ZoneTable reads it; none without a readable row.
    std::optional<TimeChange> Change(int stat, int rok) const;
    // Inserts or replaces the state's row of the year; rows of type 1 and 2 get the state's
    // standard zone as Standard.
    void SaveYear(const TimeChange& change);
    void DeleteYear(int stat, int rok);
    // Writes the EU rule of the year into every state of the group (Skupina 1), each with
    // its own standard zone; returns the number of states written.
    int ApplyEuRuleToGroup(int year);

    StateDeleteCheck CheckStateDelete(int stat);

private:
    double ZonaOf(int stat);
    Database& db_;
    LanguageColumns columns_;
};

}  // namespace orvelan
