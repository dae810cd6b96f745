#include "store/ZoneTable.h"

#include <ctime>

#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/ZoneDateText.h"

namespace orvelan {

namespace {

int SystemYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

bool ReadDate(const Statement& s, int column, double& out) {
    if (s.IsNull(column)) return false;
    const auto civil = CivilFromDateText(s.ColumnText(column));
    if (!civil) return false;
    out = *civil;
    return true;
}

}  // namespace

ZoneTable::ZoneTable() : currentYear_(SystemYear) {}

ZoneTable ZoneTable::Load(Database& personal) {
    ZoneTable table;
    const bool hasTz = personal.HasColumn("Stat", "Tz");
    Statement states = personal.Prepare(hasTz ? "SELECT ID, Zona, Skupina, Kod, Tz FROM Stat"
                                              : "SELECT ID, Zona, Skupina, Kod FROM Stat");
    while (states.Step()) {
        StateZone s;
        s.id = states.ColumnInt(0);
        s.zona = states.ColumnDouble(1);
        s.skupina = states.ColumnInt(2);
        s.kod = states.ColumnText(3);
        if (hasTz) s.tz = states.ColumnText(4);
        table.AddState(s);
    }
    Statement rows = personal.Prepare(
        "SELECT Stat, Rok, Typ, Standard, Start1, Stop1, Posun1, Start2, Stop2, Posun2 FROM LC");
    while (rows.Step()) {
        TimeChange c;
        c.stat = rows.ColumnInt(0);
        c.rok = rows.ColumnInt(1);
        const int typ = rows.ColumnInt(2);
        c.standard = rows.ColumnDouble(3);
        if (typ == 0) {
            c.typ = TimeChange::Kind::WholeYear;
        } else if (typ == 1 || typ == 2) {
            c.typ = typ == 1 ? TimeChange::Kind::OnePeriod : TimeChange::Kind::TwoPeriods;
            if (!ReadDate(rows, 4, c.start1) || !ReadDate(rows, 5, c.stop1)) continue;
            c.posun1 = rows.ColumnDouble(6);
            if (typ == 2) {
                if (!ReadDate(rows, 7, c.start2) || !ReadDate(rows, 8, c.stop2)) continue;
                c.posun2 = rows.ColumnDouble(9);
            }
        } else {
            continue;
        }
        table.SetChange(c);
    }
    return table;
}

void ZoneTable::AddState(const StateZone& state) { states_[state.id] = state; }

void ZoneTable::SetChange(const TimeChange& change) {
    changes_[{change.stat, change.rok}] = change;
}

void ZoneTable::RemoveChange(int stat, int rok) { changes_.erase({stat, rok}); }

const StateZone* ZoneTable::State(int id) const {
    const auto it = states_.find(id);
    return it == states_.end() ? nullptr : &it->second;
}

const TimeChange* ZoneTable::Change(int stat, int rok) const {
    const auto it = changes_.find({stat, rok});
    return it == changes_.end() ? nullptr : &it->second;
}

double ZoneTable::ZoneOffset(int stateId, double local) const {
    const StateZone* state = State(stateId);
    if (!state) return 0.0;
    const double z = state->zona;
    const int year = CivilYear(local);
    if (year <= 1899 || year > CurrentYear() + kYearsAhead) return z;
    const TimeChange* c = Change(stateId, year);
    if (!c) return z;
    switch (c->typ) {
        case TimeChange::Kind::WholeYear:
            return c->standard;
        case TimeChange::Kind::OnePeriod:
            return c->start1 <= local && local <= c->stop1 ? c->posun1 : z;
        case TimeChange::Kind::TwoPeriods:
            if (c->start1 <= local && local <= c->stop1) return c->posun1;
            if (c->start2 <= local && local <= c->stop2) return c->posun2;
            return z;
    }
    return z;
}

}  // namespace orvelan
