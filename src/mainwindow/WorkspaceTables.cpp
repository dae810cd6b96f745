/*
 * Reads and writes the places, states, persons, events and display masks of the workspace database
 * through prepared statements. Names is the shared list query for places and persons: it filters
 * by a case-insensitive contains pattern and sorts by the collation of the configured language.
 * Person dates are stored as text and converted from and to civil day numbers on each read and
 * write.
 */
#include "mainwindow/WorkspaceTables.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

#include "store/Database.h"
#include "store/TextSearch.h"
#include "store/DatabaseFiles.h"
#include "store/Transaction.h"
#include "store/ZoneDateText.h"

namespace orvelan {

namespace {
// Any language other than Slovak or English sorts by Czech rules.
QLocale LocaleOf(int language) {
    switch (language) {
    case language::Slovak:
        return QLocale(QLocale::Slovak, QLocale::Slovakia);
    case language::English:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    default:
        return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    }
}
}  // namespace

std::vector<NamedRow> WorkspaceTables::Names(const std::string& table, const std::string& column,
                                             const QString& filter) const {
    // Table and column names go in quoted as identifiers; the filter is only ever a bound value.
    const std::string col = Database::QuoteIdentifier(column);
    std::string sql = "SELECT ID, " + col + " FROM " + Database::QuoteIdentifier(table);
    // An empty filter returns every row; otherwise the upper-cased column must contain the
    // pattern, with the escape clause of TextSearch.
    if (!filter.isEmpty()) sql += " WHERE Upper(" + col + ") LIKE ?" + TextSearch::kEscape;
    Statement st = db_.Prepare(sql);
    if (!filter.isEmpty()) st.Bind(1, TextSearch::ContainsPattern(filter.toStdString()));
    std::vector<NamedRow> rows;
    while (st.Step()) rows.push_back({st.ColumnInt(0), QString::fromStdString(st.ColumnText(1))});

    // Sort keys are built once per row rather than comparing strings at each step; stable_sort
    // keeps rows with equal keys in database order.
    QCollator collator(LocaleOf(columns_.language));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(collator.sortKey(rows[i].name), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::vector<NamedRow> sorted;
    sorted.reserve(rows.size());
    // Rows are moved out by their original index in key order.
    for (const auto& k : keys) sorted.push_back(std::move(rows[k.second]));
    return sorted;
}

std::vector<NamedRow> WorkspaceTables::Places(const QString& filter) const {
    return Names("Mista", columns_.placeName, filter);
}

std::optional<PlaceRow> WorkspaceTables::Place(int id) const {
    Statement st = db_.Prepare("SELECT ID, " + Database::QuoteIdentifier(columns_.placeName) +
                               ", Sirka, Delka, Stat FROM Mista WHERE ID = ?");
    st.Bind(1, id);
    if (!st.Step()) return std::nullopt;
    PlaceRow p;
    p.ID = st.ColumnInt(0);
    p.Nazev = st.ColumnText(1);
    p.Sirka = st.ColumnDouble(2);
    p.Delka = st.ColumnDouble(3);
    p.Stat = st.ColumnInt(4);
    return p;
}

std::string WorkspaceTables::StateName(int stat) const {
    Statement st = db_.Prepare("SELECT " + Database::QuoteIdentifier(columns_.stateName) + " FROM Stat WHERE ID = ?");
    st.Bind(1, stat);
    return st.Step() ? st.ColumnText(0) : std::string();
}

std::vector<NamedRow> WorkspaceTables::Persons(const QString& filter) const { return Names("Osoby", "Jmeno", filter); }

std::optional<PersonRow> WorkspaceTables::Person(int id) const {
    Statement st = db_.Prepare("SELECT ID, Jmeno, Sex, Datum, Necas, Misto, Zona, Pobyt FROM Osoby WHERE ID = ?");
    st.Bind(1, id);
    if (!st.Step()) return std::nullopt;
    PersonRow p;
    p.ID = st.ColumnInt(0);
    p.Jmeno = st.ColumnText(1);
    p.Sex = st.ColumnInt(2);
    // A date text that cannot be read becomes 0.0 instead of failing the read.
    p.Datum = CivilFromDateText(st.ColumnText(3)).value_or(0.0);
    p.Necas = st.ColumnBool(4);
    p.Misto = st.ColumnInt(5);
    p.Zona = st.ColumnDouble(6);
    p.Pobyt = st.ColumnInt(7);
    return p;
}

bool WorkspaceTables::PersonNameExists(const std::string& name) const {
    // Case-insensitive test for the name; LIMIT 1 stops at the first match.
    Statement st = db_.Prepare("SELECT 1 FROM Osoby WHERE Upper(Jmeno) = Upper(?) LIMIT 1");
    st.Bind(1, name);
    return st.Step();
}

int WorkspaceTables::InsertPerson(const PersonRow& p) {
    // Pobyt is not written, and the new person's ID is the last inserted row id.
    Statement st = db_.Prepare("INSERT INTO Osoby (Jmeno, Sex, Datum, Necas, Misto, Zona) VALUES (?, ?, ?, ?, ?, ?)");
    st.BindAll(p.Jmeno, p.Sex, DateTextFromCivil(p.Datum), p.Necas, p.Misto, p.Zona);
    st.Run();
    return static_cast<int>(db_.LastInsertRowId());
}

void WorkspaceTables::UpdatePerson(const PersonRow& p) {
    // The bound values follow the order of the SET list, with Necas before the ID.
    Statement st = db_.Prepare("UPDATE Osoby SET Jmeno = ?, Sex = ?, Datum = ?, Misto = ?, Zona = ?, Necas = ? WHERE ID = ?");
    st.BindAll(p.Jmeno, p.Sex, DateTextFromCivil(p.Datum), p.Misto, p.Zona, p.Necas, p.ID);
    st.Run();
}

void WorkspaceTables::DeletePersonWithEvents(int id) {
    // The person's events go before the person, both inside one transaction committed only after
    // both deletions ran.
    Transaction tx(db_);
    db_.Prepare("DELETE FROM Event WHERE Osoba = ?").Bind(1, id).Run();
    db_.Prepare("DELETE FROM Osoby WHERE ID = ?").Bind(1, id).Run();
    tx.Commit();
}

int WorkspaceTables::EventCount(int person) const {
    Statement st = db_.Prepare("SELECT COUNT(*) FROM Event WHERE Osoba = ?");
    st.Bind(1, person);
    // 0 when the count query yields no row.
    return st.Step() ? st.ColumnInt(0) : 0;
}

// Rows 0 to 5 of Zobraz are object masks and 6 to 11 aspect masks; a missing or empty value takes
// the default, and each is padded with '0' or cut to 195 characters for objects and 20 for
// aspects.
std::array<std::string, 12> WorkspaceTables::DisplayMasks() const {
    std::array<std::string, 12> masks;
    Statement st = db_.Prepare("SELECT Hodnota FROM Zobraz WHERE ID = ?");
    for (int row = 0; row < 12; ++row) {
        // One statement serves all twelve rows, so it is reset before each new binding.
        st.Reset();
        st.Bind(1, row);
        std::string value = st.Step() ? st.ColumnText(0) : std::string();
        const bool objects = row < 6;
        if (value.empty()) value = objects ? DatabaseFiles::DefaultObjectMask() : DatabaseFiles::kDefaultAspectMask;
        value.resize(objects ? 195 : 20, '0');
        masks[static_cast<std::size_t>(row)] = value;
    }
    return masks;
}

}  // namespace orvelan
