// States with their standard zone and their yearly time changes (tables Stat and LC), and
// the offset of local civil time from Universal Time that every chart takes from them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvelan {

class Database;

// A row of Stat: a state (a country or a zone region). The name and the note are those of
// one language, the one its reader asked for; the zone table keeps the zone columns only
// and leaves them empty.
struct StateRecord {
    int id = 0;
    double zona = 0.0;   // standard offset, hours east of Greenwich
    int skupina = 0;     // 1 = follows the EU summer-time rule
    std::string kod;     // ISO 3166 alpha-2 country code
    std::string tz;      // IANA zone id the shipped rows come from; empty for the user's own
    std::string name;    // StatCZ, StatSK or StatEN
    std::string note;    // PoznCZ, PoznSK or PoznEN
    bool lock = false;   // kept from deletion
};

// One state's time changes in one calendar year (a row of LC). Start and stop are civil
// day counts of local civil time; both ends belong to their period.
struct TimeChange {
    enum class Kind { WholeYear = 0, OnePeriod = 1, TwoPeriods = 2 };
    int stat = 0;
    int rok = 0;
    Kind typ = Kind::WholeYear;
    double standard = 0.0;
    double start1 = 0.0, stop1 = 0.0, posun1 = 0.0;
    double start2 = 0.0, stop2 = 0.0, posun2 = 0.0;
};

class ZoneTable {
public:
    // Rows for years after the current year plus this many are ignored.
    static constexpr int kYearsAhead = 5;

    ZoneTable();

    // Reads Stat and LC of an open personal database. Rows with an unreadable date-time
    // or an unknown Typ are skipped (ZoneOffset then uses the standard offset that year).
    static ZoneTable Load(Database& personal);

    void AddState(const StateRecord& state);
    void SetChange(const TimeChange& change);  // replaces the state's row of that year
    void RemoveChange(int stat, int rok);

    const StateRecord* State(int id) const;
    const TimeChange* Change(int stat, int rok) const;
    const std::map<int, StateRecord>& States() const { return states_; }

    // The year "now" for the cut-off; the system clock unless a test sets another.
    void SetCurrentYearSource(std::function<int()> source) { currentYear_ = std::move(source); }
    int CurrentYear() const { return currentYear_(); }

    // Hours east of Universal Time at local civil time `local` (civil day count) in the
    // state: the standard zone, replaced by the year's time changes. Years before 1900 and
    // after the current year plus kYearsAhead always use the standard zone. An unknown
    // state gives 0.
    double ZoneOffset(int stateId, double local) const;

private:
    std::map<int, StateRecord> states_;
    std::map<std::pair<int, int>, TimeChange> changes_;
    std::function<int()> currentYear_;
};

}  // namespace orvelan
