/*
 * Reads and writes Mista rows through prepared statements, taking names from the column the
 * current LanguageColumns selects. The static checks work on values alone: CheckPlace validates a
 * place before saving, MarkerShown decides whether a map marker appears, and WithSign applies the
 * sign boxes. Remove refuses a place that some person has as birthplace, asking PersonStore on the
 * same database.
 */
#include "store/PlaceStore.h"

#include <cmath>

#include "store/Database.h"
#include "store/NameQuery.h"
#include "store/PersonStore.h"
#include "store/TextSearch.h"

namespace orvelan {

const std::string& Place::NameIn(int language) const {
    return language == language::Slovak ? nazevSK : language == language::English ? nazevEN : nazevCZ;
}

PlaceStore::Check PlaceStore::CheckPlace(const Place& p, int language) {
    const std::string& name = p.NameIn(language);
    // A name of only spaces counts as empty; only the name in the given language is checked.
    if (name.find_first_not_of(' ') == std::string::npos) return Check::EmptyName;
    // The negated <= makes a NaN coordinate fail too; longitude is tested first, so a place with
    // both out of range reports the longitude.
    if (!(std::fabs(p.delka) <= 180.0)) return Check::LongitudeOutOfRange;
    if (!(std::fabs(p.sirka) <= 90.0)) return Check::LatitudeOutOfRange;
    return Check::Ok;
}

bool PlaceStore::MarkerShown(double sirka, double delka) {
    // Strict bounds: latitude exactly 90 or longitude exactly 180 passes CheckPlace but gets no
    // marker.
    return std::fabs(sirka) < 90.0 && std::fabs(delka) < 180.0;
}

double PlaceStore::WithSign(double value, bool nonNegative) {
    // signbit rather than a < 0 test so that -0 is recognised: WithSign(-0.0, true) gives 0.0 and
    // WithSign(0.0, false) gives -0.0.
    if (nonNegative) return std::signbit(value) ? -value : value;
    return std::signbit(value) ? value : -value;
}

std::vector<NameRow> PlaceStore::Names(const std::string& contains) const {
    const std::string name = Database::QuoteIdentifier(columns_.placeName);
    const std::string state = Database::QuoteIdentifier(columns_.stateName);
    // The correlated count adds the state's name only when another place carries the same name, so
    // equal names can be told apart; otherwise the CASE yields NULL, read below as an empty
    // string.
    std::string sql = "SELECT m.ID, m." + name + ", CASE WHEN (SELECT COUNT(*) FROM Mista d WHERE d." + name +
                      " = m." + name + ") > 1 THEN s." + state +
                      " END FROM Mista m LEFT JOIN Stat s ON s.ID = m.Stat";
    // Compares the uppercased name with the pattern from TextSearch::ContainsPattern, with
    // TextSearch's escape clause appended; the pattern is bound at parameter 1 below.
    if (!contains.empty()) sql += " WHERE Upper(m." + name + ") LIKE ?" + TextSearch::kEscape;
    sql += " ORDER BY m.ID";
    Statement s = db_.Prepare(sql);
    if (!contains.empty()) s.Bind(1, TextSearch::ContainsPattern(contains));
    std::vector<NameRow> rows;
    while (s.Step()) rows.push_back({s.ColumnInt(0), s.ColumnText(1), s.IsNull(2) ? std::string() : s.ColumnText(2)});
    return rows;
}

std::string PlaceStore::Name(std::int64_t id) const {
    Statement s = db_.Prepare("SELECT " + Database::QuoteIdentifier(columns_.placeName) + " FROM Mista WHERE ID = ?");
    s.Bind(1, id);
    return s.Step() ? s.ColumnText(0) : std::string();
}

std::optional<Place> PlaceStore::Find(std::int64_t id) const {
    Statement s = db_.Prepare(
        "SELECT ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat FROM Mista WHERE ID = ?");
    s.Bind(1, id);
    if (!s.Step()) return std::nullopt;
    Place p;
    p.id = s.ColumnInt64(0);
    p.nazevCZ = s.ColumnText(1);
    p.nazevSK = s.ColumnText(2);
    p.nazevEN = s.ColumnText(3);
    p.sirka = s.ColumnDouble(4);
    p.delka = s.ColumnDouble(5);
    p.stat = s.ColumnInt(6);
    return p;
}

std::optional<int> PlaceStore::StateOf(std::int64_t id) const {
    Statement s = db_.Prepare("SELECT Stat FROM Mista WHERE ID = ?");
    s.Bind(1, id);
    if (s.Step() && !s.IsNull(0)) return s.ColumnInt(0);
    return std::nullopt;
}

bool PlaceStore::AnyInState(int stat) const {
    Statement s = db_.Prepare("SELECT 1 FROM Mista WHERE Stat = ? LIMIT 1");
    s.Bind(1, stat);
    return s.Step();
}

std::int64_t PlaceStore::InsertNew(const std::string& name, double sirka, double delka, int stat) {
    Statement s = db_.Prepare(
        "INSERT INTO Mista (NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (?, ?, ?, ?, ?, ?)");
    s.BindAll(name, name, name, sirka, delka, stat);
    s.Run();
    // The new ID is read from the connection right after the insert, before any other statement
    // runs on it.
    return db_.LastInsertRowId();
}

void PlaceStore::Update(const Place& p) {
    Statement s = db_.Prepare(
        "UPDATE Mista SET NazevCZ = ?, NazevSK = ?, NazevEN = ?, Sirka = ?, Delka = ?, Stat = ? "
        "WHERE ID = ?");
    s.BindAll(p.nazevCZ, p.nazevSK, p.nazevEN, p.sirka, p.delka, p.stat, p.id);
    s.Run();
}

bool PlaceStore::IsBirthplace(std::int64_t id) const { return PersonStore(db_).AnyBornAt(id); }

bool PlaceStore::Remove(std::int64_t id) {
    // Nothing is deleted when a birthplace is found, so the caller can show its notice.
    if (IsBirthplace(id)) return false;
    db_.Prepare("DELETE FROM Mista WHERE ID = ?").Bind(1, id).Run();
    return true;
}

}  // namespace orvelan
