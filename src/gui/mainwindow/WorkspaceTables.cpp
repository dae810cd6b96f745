/*
 * Reads and writes the personal database's places, states, persons and display masks for the
 * workspaces. Place and state names come from the columns that SetLanguage picks, so every query
 * builds its SQL from the current column names. Persons go through the owned PersonStore, apart
 * from the name check, which queries Osoby directly. The unfiltered place list is cached until
 * SetLanguage or PlacesChanged clears it.
 */
#include "gui/mainwindow/WorkspaceTables.h"

#include "store/Database.h"
#include "store/TextSearch.h"
#include "store/DatabaseFiles.h"
#include "store/PersonStore.h"
#include "gui/common/NameOrder.h"

namespace orvelan {

WorkspaceTables::WorkspaceTables(Database& personal)
    : db_(personal), persons_(std::make_unique<PersonStore>(personal)) {}

WorkspaceTables::~WorkspaceTables() = default;

void WorkspaceTables::SetLanguage(const LanguageColumns& columns) {
    columns_ = columns;
    // The cached list was sorted and named in the old language's column, so it must be read again.
    allPlacesRead_ = false;
}

std::vector<NamedRow> WorkspaceTables::Places(const QString& filter) const {
    // Only the unfiltered list is cached; every filtered search queries the table again.
    if (filter.isEmpty() && allPlacesRead_) return allPlaces_;
    const std::string col = Database::QuoteIdentifier(columns_.placeName);
    std::string sql = "SELECT ID, " + col + " FROM Mista";
    // The filter goes in as a bound parameter; only the quoted column name and the escape clause
    // are put into the SQL text.
    if (!filter.isEmpty()) sql += " WHERE Upper(" + col + ") LIKE ?" + TextSearch::kEscape;
    Statement st = db_.Prepare(sql);
    if (!filter.isEmpty()) st.Bind(1, TextSearch::ContainsPattern(filter.toStdString()));
    std::vector<NamedRow> rows;
    while (st.Step()) rows.push_back({st.ColumnInt(0), QString::fromStdString(st.ColumnText(1))});
    // Sorting by the language's alphabet happens here, not in SQL.
    rows = NameOrder::Sorted(std::move(rows), columns_.language);
    if (filter.isEmpty()) {
        allPlaces_ = rows;
        allPlacesRead_ = true;
    }
    return rows;
}


std::optional<PlaceRow> WorkspaceTables::Place(int id) const {
    Statement st = db_.Prepare("SELECT ID, " + Database::QuoteIdentifier(columns_.placeName) +
                               ", Sirka, Delka, Stat FROM Mista WHERE ID = ?");
    st.Bind(1, id);
    // An ID with no row gives nullopt rather than an empty PlaceRow.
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

std::vector<NamedRow> WorkspaceTables::Persons(const QString& filter) const {
    std::vector<NamedRow> rows;
    // Person IDs from the store are narrowed to int for the list rows.
    for (const Person& p : persons_->Persons(filter.toStdString()))
        rows.push_back({static_cast<int>(p.id), QString::fromStdString(p.jmeno)});
    return NameOrder::Sorted(std::move(rows), columns_.language);
}

std::optional<Person> WorkspaceTables::FindPerson(int id) const { return persons_->Find(id); }

bool WorkspaceTables::PersonNameExists(const std::string& name) const {
    // Both sides are upper-cased, so a name differing only in letter case counts as a match; LIMIT
    // 1 stops at the first one.
    Statement st = db_.Prepare("SELECT 1 FROM Osoby WHERE Upper(Jmeno) = Upper(?) LIMIT 1");
    st.Bind(1, name);
    return st.Step();
}

int WorkspaceTables::InsertPerson(const Person& person) { return static_cast<int>(persons_->Insert(person)); }

void WorkspaceTables::UpdateBirthData(const Person& birth) {
    // The whole row is read first so that the fields not copied below keep their stored values; an
    // unknown ID writes nothing.
    std::optional<Person> p = persons_->Find(birth.id);
    if (!p) return;
    p->jmeno = birth.jmeno;
    p->sex = birth.sex;
    p->datum = birth.datum;
    p->misto = birth.misto;
    p->zona = birth.zona;
    p->necas = birth.necas;
    persons_->Update(*p);
}

void WorkspaceTables::DeletePersonWithEvents(int id) { persons_->Remove(id); }

std::array<std::string, 12> WorkspaceTables::DisplayMasks() const {
    std::array<std::string, 12> masks;
    Statement st = db_.Prepare("SELECT Hodnota FROM Zobraz WHERE ID = ?");
    for (int row = 0; row < 12; ++row) {
        // One prepared statement serves all twelve rows, so it is reset before each new binding.
        st.Reset();
        st.Bind(1, row);
        std::string value = st.Step() ? st.ColumnText(0) : std::string();
        const bool objects = row < 6;
        if (value.empty()) value = objects ? DatabaseFiles::DefaultObjectMask() : DatabaseFiles::kDefaultAspectMask;
        // Pads with '0' or cuts to a fixed length: 195 for object masks and 20 for aspect masks. A
        // stored aspect mask of 12 characters gains eight '0's.
        value.resize(objects ? 195 : 20, '0');
        masks[static_cast<std::size_t>(row)] = value;
    }
    return masks;
}

}  // namespace orvelan
