/*
 * Reads and writes table Stat and reads table LC through prepared statements. Every value is
 * bound, and only the language columns of columns_ are quoted into the SQL. ReadDate turns LC's
 * date text into civil time for Change, and each other method runs one statement. Nothing is
 * cached, so every call sees the database as it is now.
 */
#include "gui/records/StateRecords.h"

#include "store/Database.h"
#include "gui/records/NameQuery.h"
#include "store/ZoneDateText.h"

namespace orvelan {

namespace {
// Returns false for a NULL column or for text that CivilFromDateText cannot read, leaving out
// untouched, so that Change can drop the whole row.
bool ReadDate(const Statement& s, int column, double& out) {
    if (s.IsNull(column)) return false;
    const auto civil = CivilFromDateText(s.ColumnText(column));
    if (!civil) return false;
    out = *civil;
    return true;
}
}  // namespace

std::vector<std::pair<int, std::string>> StateRecords::List(const std::string& contains) const {
    return NameQuery::Rows(db_, "Stat", columns_.stateName, contains);
}

// Columns are read by position, so the order of the select list must match indices 0 to 6 below.
std::optional<StateRecord> StateRecords::Find(int id) const {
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

int StateRecords::Insert(const std::string& name, double zona, int skupina, const std::string& kod,
                         const std::string& note) {
    // Lock is always written as 0, and the note goes only into the current language's note column.
    Statement s = db_.Prepare("INSERT INTO Stat (StatCZ, StatSK, StatEN, Zona, Skupina, Kod, " +
                              Database::QuoteIdentifier(columns_.stateNote) +
                              ", Lock) VALUES (?, ?, ?, ?, ?, ?, ?, 0)");
    s.BindAll(name, name, name, zona, skupina, kod, note);
    s.Run();
    // The ID is read straight after Run, so no other insert on this connection may come between
    // the two.
    return static_cast<int>(db_.LastInsertRowId());
}

void StateRecords::Update(const StateRecord& r) {
    Statement s = db_.Prepare("UPDATE Stat SET " + Database::QuoteIdentifier(columns_.stateName) + " = ?, " +
                              Database::QuoteIdentifier(columns_.stateNote) +
                              " = ?, Zona = ?, Skupina = ?, Kod = ? WHERE ID = ?");
    s.BindAll(r.name, r.note, r.zona, r.skupina, r.kod, r.id);
    s.Run();
}

void StateRecords::UpdateNote(int id, const std::string& note) {
    Statement s = db_.Prepare("UPDATE Stat SET " + Database::QuoteIdentifier(columns_.stateNote) +
                              " = ? WHERE ID = ?");
    s.BindAll(note, id);
    s.Run();
}

void StateRecords::Remove(int id) { db_.Prepare("DELETE FROM Stat WHERE ID = ?").Bind(1, id).Run(); }

// Typ 0 returns at once with only Standard read, because a whole-year row carries no dates. Typ 1
// needs the first start and stop, and Typ 2 also needs the second pair. Any other Typ gives none,
// and so does a NULL or unreadable date in a needed column. Example: Typ 1 with Start1 NULL gives
// nullopt, not a change with a zero date.
std::optional<TimeChange> StateRecords::Change(int stat, int rok) const {
    Statement s = db_.Prepare(
        "SELECT Typ, Standard, Start1, Stop1, Posun1, Start2, Stop2, Posun2 FROM LC "
        "WHERE Stat = ? AND Rok = ?");
    s.BindAll(stat, rok);
    if (!s.Step()) return std::nullopt;
    TimeChange c;
    c.stat = stat;
    c.rok = rok;
    c.standard = s.ColumnDouble(1);
    switch (s.ColumnInt(0)) {
        case 0:
            c.typ = TimeChange::Kind::WholeYear;
            return c;
        case 1:
            c.typ = TimeChange::Kind::OnePeriod;
            break;
        case 2:
            c.typ = TimeChange::Kind::TwoPeriods;
            break;
        default:
            return std::nullopt;
    }
    if (!ReadDate(s, 2, c.start1) || !ReadDate(s, 3, c.stop1)) return std::nullopt;
    c.posun1 = s.ColumnDouble(4);
    if (c.typ == TimeChange::Kind::TwoPeriods) {
        if (!ReadDate(s, 5, c.start2) || !ReadDate(s, 6, c.stop2)) return std::nullopt;
        c.posun2 = s.ColumnDouble(7);
    }
    return c;
}

std::vector<int> StateRecords::WithCode(const std::string& kod) const {
    // Several states may share one code, so every matching ID is returned. An empty vector means
    // no state has the code.
    Statement s = db_.Prepare("SELECT ID FROM Stat WHERE Upper(Kod) = Upper(?) ORDER BY ID");
    s.Bind(1, kod);
    std::vector<int> ids;
    while (s.Step()) ids.push_back(s.ColumnInt(0));
    return ids;
}

std::vector<std::pair<int, double>> StateRecords::EuGroup() const {
    Statement s = db_.Prepare("SELECT ID, Zona FROM Stat WHERE Skupina = 1 ORDER BY ID");
    std::vector<std::pair<int, double>> rows;
    while (s.Step()) rows.emplace_back(s.ColumnInt(0), s.ColumnDouble(1));
    return rows;
}

}  // namespace orvelan
