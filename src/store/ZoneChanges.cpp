/*
 * Reads and writes states (table Stat) and their yearly time changes (table LC) on one connection,
 * plus static helpers that check and convert offsets and dates. A state's name and note sit in
 * per-language columns named by columns_, while Zona, Skupina, Kod and Lock are shared. Year rows
 * go in through SaveYear and come out through TimeChangeRow::Read, so the column order and the
 * 0/1/2 type numbers must agree between them. ApplyEuRuleToGroup writes the EU rule for every
 * state with Skupina 1 inside one transaction.
 */
#include "store/ZoneChanges.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/NameQuery.h"
#include "store/PlaceStore.h"
#include "store/TimeChangeRow.h"
#include "store/Transaction.h"
#include "store/ZoneDateText.h"
#include "store/ZoneEuRule.h"

namespace orvelan {

ZoneChanges::YearCheck ZoneChanges::CheckYear(const TimeChange& c, double zona) {
    switch (c.typ) {
        case TimeChange::Kind::WholeYear:
            return c.standard == zona ? YearCheck::WholeYearIsStandard : YearCheck::Ok;
        case TimeChange::Kind::OnePeriod:
        case TimeChange::Kind::TwoPeriods:
            break;
    }
    // The checks run in this order and the first failure is returned. For example, a first period
    // whose start is not before its stop reports that, even if its offset also equals the zone.
    if (!(c.start1 < c.stop1)) return YearCheck::FirstStartNotBeforeStop;
    if (c.posun1 == zona) return YearCheck::FirstIsStandard;
    if (c.typ == TimeChange::Kind::OnePeriod) return YearCheck::Ok;
    if (!(c.start2 < c.stop2)) return YearCheck::SecondStartNotBeforeStop;
    if (c.posun2 == zona) return YearCheck::SecondIsStandard;
    const auto inside = [&](double t) { return c.start1 < t && t < c.stop1; };
    // The tests are strict, so a second period that only touches the first one's ends, such as
    // start2 equal to stop1, passes.
    if (inside(c.start2) || inside(c.stop2)) return YearCheck::SecondInsideFirst;
    return YearCheck::Ok;
}

bool ZoneChanges::StateOffsetAllowed(double zona, bool euRule) {
    // With the EU rule the zone must lie within -1..13 hours; without it only the upper bound
    // applies.
    return euRule ? (zona >= -1.0 && zona <= 13.0) : zona <= 13.0;
}

double ZoneChanges::OffsetFromHoursMinutes(int hours, int minutes) {
    // The sign of hours carries to the minutes: (-5, 30) gives -5.5 and (5, 30) gives 5.5.
    return hours >= 0 ? hours + minutes / 60.0 : hours - minutes / 60.0;
}

void ZoneChanges::HoursMinutesOfOffset(double offset, int& hours, int& minutes) {
    // The cast truncates toward zero, so -5.5 gives hours -5 and minutes 30, the inverse of
    // OffsetFromHoursMinutes.
    hours = static_cast<int>(offset);
    // A small allowance so that 5.5 read back from a real gives 30 minutes, not 29.
    minutes = static_cast<int>(std::fabs(offset - hours) * 60.0 + 1e-7);
}

double ZoneChanges::ClampToYear(double civil, int year) {
    // Civil values hold the time of day as their fraction, which the clamp keeps. For example,
    // 06:00 on 1 January of the next year becomes 06:00 on 31 December of year.
    const double timeOfDay = civil - std::floor(civil);
    const double first = EncodeCivil(year, 1, 1);
    const double last = EncodeCivil(year, 12, 31);
    if (civil >= last + 1.0) return last + timeOfDay;
    if (civil < first) return first + timeOfDay;
    return civil;
}

std::vector<NameRow> ZoneChanges::Names(const std::string& contains) const {
    return NameQuery::Rows(db_, "Stat", columns_.stateName, contains);
}

std::optional<StateRecord> ZoneChanges::Find(int id) const {
    Statement s = db_.Prepare("SELECT ID, " + Database::QuoteIdentifier(columns_.stateName) + ", " +
                              Database::QuoteIdentifier(columns_.stateNote) +
                              ", Zona, Skupina, Kod, Lock FROM Stat WHERE ID = ?");
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    StateRecord r;
    r.id = s.ColumnInt(0);
    r.name = s.ColumnText(1);
    r.note = s.ColumnText(2);
    r.zona = s.ColumnDouble(3);
    r.skupina = s.ColumnInt(4);
    r.kod = s.ColumnText(5);
    r.lock = s.ColumnBool(6);
    return r;
}

std::string ZoneChanges::Name(int id) const {
    Statement s = db_.Prepare("SELECT " + Database::QuoteIdentifier(columns_.stateName) + " FROM Stat WHERE ID = ?");
    s.Bind(1, id);
    return s.Step() ? s.ColumnText(0) : std::string();
}

std::vector<int> ZoneChanges::WithCode(const std::string& kod) const {
    // Both sides go through the registered upper, so codes match without regard to letter case.
    Statement s = db_.Prepare("SELECT ID FROM Stat WHERE Upper(Kod) = Upper(?) ORDER BY ID");
    s.Bind(1, kod);
    std::vector<int> ids;
    while (s.Step()) ids.push_back(s.ColumnInt(0));
    return ids;
}

std::vector<std::pair<int, double>> ZoneChanges::EuGroup() const {
    Statement s = db_.Prepare("SELECT ID, Zona FROM Stat WHERE Skupina = 1 ORDER BY ID");
    std::vector<std::pair<int, double>> rows;
    while (s.Step()) rows.emplace_back(s.ColumnInt(0), s.ColumnDouble(1));
    return rows;
}

int ZoneChanges::Insert(const std::string& name, double zona, int skupina, const std::string& kod,
                        const std::string& note) {
    Statement s = db_.Prepare("INSERT INTO Stat (StatCZ, StatSK, StatEN, Zona, Skupina, Kod, " +
                              Database::QuoteIdentifier(columns_.stateNote) +
                              ", Lock) VALUES (?, ?, ?, ?, ?, ?, ?, 0)");
    // The same name fills all three language name columns, while the note goes only into the
    // current language's note column; Lock starts at 0.
    s.BindAll(name, name, name, zona, skupina, kod, note);
    s.Run();
    return static_cast<int>(db_.LastInsertRowId());
}

void ZoneChanges::Update(const StateRecord& r) {
    Statement s = db_.Prepare("UPDATE Stat SET " + Database::QuoteIdentifier(columns_.stateName) + " = ?, " +
                              Database::QuoteIdentifier(columns_.stateNote) +
                              " = ?, Zona = ?, Skupina = ?, Kod = ? WHERE ID = ?");
    // Lock is not written, so an update keeps it.
    s.BindAll(r.name, r.note, r.zona, r.skupina, r.kod, r.id);
    s.Run();
}

void ZoneChanges::UpdateNote(int id, const std::string& note) {
    Statement s = db_.Prepare("UPDATE Stat SET " + Database::QuoteIdentifier(columns_.stateNote) +
                              " = ? WHERE ID = ?");
    s.BindAll(note, id);
    s.Run();
}

void ZoneChanges::Remove(int id) { db_.Prepare("DELETE FROM Stat WHERE ID = ?").Bind(1, id).Run(); }

std::optional<TimeChange> ZoneChanges::Change(int stat, int rok) const {
    Statement s = db_.Prepare(std::string("SELECT ") + TimeChangeRow::kColumns + " FROM LC WHERE Stat = ? AND Rok = ?");
    s.BindAll(stat, rok);
    if (!s.Step()) return std::nullopt;
    // A row that exists but cannot be read also gives nullopt, the same as a missing row.
    return TimeChangeRow::Read(s);
}

double ZoneChanges::ZonaOf(int stat) {
    Statement s = db_.Prepare("SELECT Zona FROM Stat WHERE ID = ?");
    s.Bind(1, stat);
    // A missing state gives 0.0.
    return s.Step() ? s.ColumnDouble(0) : 0.0;
}

void ZoneChanges::SaveYear(const TimeChange& c) {
    Statement s = db_.Prepare(
        "INSERT OR REPLACE INTO LC (Stat, Rok, Typ, Standard, Start1, Stop1, Posun1, Start2, "
        "Stop2, Posun2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const int typ = static_cast<int>(c.typ);
    // For a year with periods, Standard is the state's current Zona rather than c.standard; a
    // missing state stores 0.0.
    const double standard = c.typ == TimeChange::Kind::WholeYear ? c.standard : ZonaOf(c.stat);
    const auto text = [](bool used, double t) {
        return used ? std::optional<std::string>(DateTextFromCivil(t)) : std::nullopt;
    };
    const auto value = [](bool used, double v) { return used ? std::optional<double>(v) : std::nullopt; };
    // Unused columns get nullopt, which the optional Bind overload turns into NULL. For example,
    // type 1 binds NULL to Start2, Stop2 and Posun2.
    const bool one = typ >= 1, two = typ == 2;
    s.BindAll(c.stat, c.rok, typ, standard, text(one, c.start1), text(one, c.stop1),
              value(one, c.posun1), text(two, c.start2), text(two, c.stop2), value(two, c.posun2));
    s.Run();
}

void ZoneChanges::DeleteYear(int stat, int rok) {
    db_.Prepare("DELETE FROM LC WHERE Stat = ? AND Rok = ?").BindAll(stat, rok).Run();
}

int ZoneChanges::ApplyEuRuleToGroup(int year) {
    // Until Commit, the Transaction's destructor rolls back, so an exception from any SaveYear
    // leaves no year of the group written.
    Transaction t(db_);
    int count = 0;
    for (const auto& [stat, zona] : EuGroup()) {
        const EuSummerTime eu = EuRule(year, zona);
        TimeChange c;
        c.stat = stat;
        c.rok = year;
        c.typ = TimeChange::Kind::OnePeriod;
        c.start1 = eu.start;
        c.stop1 = eu.stop;
        c.posun1 = eu.posun;
        SaveYear(c);
        ++count;
    }
    t.Commit();
    // The count equals the number of states in the group, since each gets one row.
    return count;
}

ZoneChanges::StateDeleteCheck ZoneChanges::CheckStateDelete(int stat) {
    Statement s = db_.Prepare("SELECT Lock FROM Stat WHERE ID = ?");
    s.Bind(1, stat);
    // Lock is tested before places. A state with no row is not locked and goes on to the place
    // check.
    if (s.Step() && s.ColumnBool(0)) return StateDeleteCheck::Locked;
    // UsedByPlace is returned when PlaceStore finds any place in that state.
    if (PlaceStore(db_).AnyInState(stat)) return StateDeleteCheck::UsedByPlace;
    return StateDeleteCheck::Ok;
}

}  // namespace orvelan
