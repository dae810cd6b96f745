/*
 * Loads states and their yearly time changes from a personal database into two maps, keyed by
 * state ID and by (state, year), and answers offset queries from them. Load reads Stat first and
 * then LC, and SetChange lets a later row for the same state and year replace an earlier one.
 * ZoneOffset looks up the state, tests the year against the cut-off taken from the current-year
 * source, and then picks the period that contains the local time.
 */
#include "store/ZoneTable.h"

#include <ctime>

#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/TimeChangeRow.h"

namespace orvelan {

namespace {

// localtime_r is the POSIX reentrant form; tm_year counts from 1900.
int SystemYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

}  // namespace

// Stores the function itself, so each CurrentYear call reads the clock again.
ZoneTable::ZoneTable() : currentYear_(SystemYear) {}

ZoneTable ZoneTable::Load(Database& personal) {
    ZoneTable table;
    // Older files lack Tz, so the query matches the columns that exist and s.tz stays empty
    // otherwise.
    const bool hasTz = personal.HasColumn("Stat", "Tz");
    Statement states = personal.Prepare(hasTz ? "SELECT ID, Zona, Skupina, Kod, Tz FROM Stat"
                                              : "SELECT ID, Zona, Skupina, Kod FROM Stat");
    while (states.Step()) {
        StateRecord s;
        s.id = states.ColumnInt(0);
        s.zona = states.ColumnDouble(1);
        s.skupina = states.ColumnInt(2);
        s.kod = states.ColumnText(3);
        if (hasTz) s.tz = states.ColumnText(4);
        table.AddState(s);
    }
    Statement rows = personal.Prepare(std::string("SELECT ") + TimeChangeRow::kColumns + " FROM LC");
    while (rows.Step())
        if (const auto c = TimeChangeRow::Read(rows)) table.SetChange(*c);
    return table;
}

void ZoneTable::AddState(const StateRecord& state) { states_[state.id] = state; }

void ZoneTable::SetChange(const TimeChange& change) {
    changes_[{change.stat, change.rok}] = change;
}

void ZoneTable::RemoveChange(int stat, int rok) { changes_.erase({stat, rok}); }

const StateRecord* ZoneTable::State(int id) const {
    const auto it = states_.find(id);
    return it == states_.end() ? nullptr : &it->second;
}

const TimeChange* ZoneTable::Change(int stat, int rok) const {
    const auto it = changes_.find({stat, rok});
    return it == changes_.end() ? nullptr : &it->second;
}

double ZoneTable::ZoneOffset(int stateId, double local) const {
    const StateRecord* state = State(stateId);
    if (!state) return 0.0;
    const double z = state->zona;
    const int year = CivilYear(local);
    // With a current year N, years up to N+5 use LC and N+6 falls back to the standard zone, as
    // does any year up to 1899.
    if (year <= 1899 || year > CurrentYear() + kYearsAhead) return z;
    const TimeChange* c = Change(stateId, year);
    if (!c) return z;
    switch (c->typ) {
        case TimeChange::Kind::WholeYear:
            return c->standard;
        case TimeChange::Kind::OnePeriod:
            // Both ends are inclusive, so a time equal to stop1 still gets posun1.
            return c->start1 <= local && local <= c->stop1 ? c->posun1 : z;
        case TimeChange::Kind::TwoPeriods:
            // Period 1 is tested first, so it wins where the two periods overlap.
            if (c->start1 <= local && local <= c->stop1) return c->posun1;
            if (c->start2 <= local && local <= c->stop2) return c->posun2;
            return z;
    }
    // Reached only for a typ value outside the three enumerators.
    return z;
}

}  // namespace orvelan
