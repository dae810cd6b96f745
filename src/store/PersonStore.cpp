/*
 * Maps the Osoby and Event tables to Person and PersonEvent. Fixed column lists feed ReadPerson
 * and ReadEvent by column position, and BindPerson fills the parameters shared by the person
 * INSERT and UPDATE. Dates are stored as text through DateTextFromCivil and read back with
 * CivilFromDateText, so SQL filters and orderings on Datum work on that text. Name searches
 * combine Upper() with the TextSearch patterns and escape clause. The zone of a place comes from
 * PlaceStore's state and ZoneTable.
 */
#include "store/PersonStore.h"

#include <cstdio>

#include "store/Database.h"
#include "store/PlaceStore.h"
#include "store/TextSearch.h"
#include "store/Transaction.h"
#include "store/ZoneDateText.h"
#include "store/ZoneTable.h"

namespace orvelan {

namespace {

// Ends with a space so a WHERE or ORDER BY can follow directly. The column order fixes the indices
// ReadPerson reads, 0 to 17.
const char* const kPersonColumns =
    "SELECT ID, Jmeno, Sex, Datum, Necas, Misto, Zona, Pobyt, Adresa, Ulice, Mesto, PSC, Kraj, "
    "Stat, Mail, Web, Tel, PoznRTF FROM Osoby ";
// The column order fixes ReadEvent's indices 0 to 7.
const char* const kEventColumns =
    "SELECT ID, Osoba, Nazev, Datum, Misto, Zona, Necas, Pozn FROM Event ";

// A date text that cannot be read yields 0.0, so the row is still returned.
double ReadDate(const Statement& s, int column) {
    return CivilFromDateText(s.ColumnText(column)).value_or(0.0);
}

Person ReadPerson(const Statement& s) {
    Person p;
    p.id = s.ColumnInt64(0);
    p.jmeno = s.ColumnText(1);
    p.sex = s.ColumnInt(2);
    p.datum = ReadDate(s, 3);
    p.necas = s.ColumnBool(4);
    p.misto = s.ColumnInt64(5);
    p.zona = s.ColumnDouble(6);
    p.pobyt = s.ColumnInt64(7);
    // Columns 8 to 16 (Adresa to Tel) fill these fields in this order, which must follow
    // kPersonColumns.
    std::string* texts[] = {&p.adresa, &p.ulice, &p.mesto, &p.psc,  &p.kraj,
                            &p.stat,   &p.mail,  &p.web,   &p.tel};
    for (int i = 0; i < 9; ++i) *texts[i] = s.ColumnText(8 + i);
    // Column 17 is PoznRTF, read as bytes.
    p.poznRtf = s.ColumnBlob(17);
    return p;
}

PersonEvent ReadEvent(const Statement& s) {
    PersonEvent e;
    e.id = s.ColumnInt64(0);
    e.osoba = s.ColumnInt64(1);
    e.nazev = s.ColumnText(2);
    e.datum = ReadDate(s, 3);
    e.misto = s.ColumnInt64(4);
    e.zona = s.ColumnDouble(5);
    e.necas = s.ColumnBool(6);
    e.pozn = s.ColumnText(7);
    return e;
}

// Binds the written columns of a person to parameters 1..16 (Jmeno .. PoznRTF).
void BindPerson(Statement& s, const Person& p) {
    // Fifteen values fill parameters 1 to 15, and Pobyt is not among them.
    s.BindAll(p.jmeno, p.sex, DateTextFromCivil(p.datum), p.necas, p.misto, p.zona, p.adresa,
              p.ulice, p.mesto, p.psc, p.kraj, p.stat, p.mail, p.web, p.tel);
    // The note goes to parameter 16 as a blob, which is why Update binds ID at 17.
    s.BindBlob(16, p.poznRtf);
}

}  // namespace

std::vector<Person> PersonStore::Persons(const std::string& contains) const {
    std::vector<Person> out;
    Statement s = db_.Prepare(std::string(kPersonColumns) +
                              (contains.empty() ? "" : "WHERE Upper(Jmeno) LIKE ?" +
                                                           std::string(TextSearch::kEscape)) +
                              " ORDER BY Jmeno, ID");
    // The pattern is bound only when the WHERE clause was added, so parameter 1 exists.
    if (!contains.empty()) s.Bind(1, TextSearch::ContainsPattern(contains));
    while (s.Step()) out.push_back(ReadPerson(s));
    return out;
}

std::vector<Person> PersonStore::BornOn(int month, int day) const {
    // The birth dates are texts "YYYY-MM-DD HH:MM:SS": characters 6..10 are "MM-DD".
    char monthDay[8];
    // For example, month 3 and day 7 give "03-07", which matches substr(Datum, 6, 5) of
    // "1980-03-07 14:30:00".
    std::snprintf(monthDay, sizeof monthDay, "%02d-%02d", month, day);
    std::vector<Person> out;
    Statement s = db_.Prepare(std::string(kPersonColumns) + "WHERE substr(Datum, 6, 5) = ? ORDER BY Jmeno, ID");
    s.Bind(1, std::string(monthDay));
    while (s.Step()) out.push_back(ReadPerson(s));
    return out;
}

std::vector<NameRow> PersonStore::Names(const std::string& contains) const {
    std::vector<NameRow> out;
    Statement s = db_.Prepare(std::string("SELECT ID, Jmeno FROM Osoby ") +
                              (contains.empty() ? "" : "WHERE Upper(Jmeno) LIKE ?" +
                                                           std::string(TextSearch::kEscape)) +
                              " ORDER BY Jmeno, ID");
    if (!contains.empty()) s.Bind(1, TextSearch::ContainsPattern(contains));
    while (s.Step()) out.push_back({s.ColumnInt(0), s.ColumnText(1)});
    return out;
}

std::size_t PersonStore::Count() const {
    Statement s = db_.Prepare("SELECT COUNT(*) FROM Osoby");
    // COUNT(*) yields exactly one row, so Step's result is not checked.
    s.Step();
    return static_cast<std::size_t>(s.ColumnInt64(0));
}

bool PersonStore::NameExists(const std::string& jmeno) const {
    // Upper on both sides compares the names without regard to letter case, and LIMIT 1 stops at
    // the first match.
    Statement s = db_.Prepare("SELECT 1 FROM Osoby WHERE Upper(Jmeno) = Upper(?) LIMIT 1");
    s.Bind(1, jmeno);
    return s.Step();
}

bool PersonStore::AnyBornAt(std::int64_t misto) const {
    Statement s = db_.Prepare("SELECT 1 FROM Osoby WHERE Misto = ? LIMIT 1");
    s.Bind(1, misto);
    return s.Step();
}

std::optional<Person> PersonStore::FirstStartingWith(const std::string& prefix) const {
    Statement s = db_.Prepare(std::string(kPersonColumns) + "WHERE Upper(Jmeno) LIKE ?" +
                              TextSearch::kEscape + " ORDER BY Jmeno, ID LIMIT 1");
    // PrefixPattern ties the match to the start of the name, and LIMIT 1 keeps the first person in
    // list order.
    s.Bind(1, TextSearch::PrefixPattern(prefix));
    if (s.Step()) return ReadPerson(s);
    return std::nullopt;
}

std::optional<Person> PersonStore::Find(std::int64_t id) const {
    Statement s = db_.Prepare(std::string(kPersonColumns) + "WHERE ID = ?");
    s.Bind(1, id);
    if (s.Step()) return ReadPerson(s);
    return std::nullopt;
}

std::int64_t PersonStore::Insert(const Person& p) {
    Statement s = db_.Prepare(
        "INSERT INTO Osoby (Jmeno, Sex, Datum, Necas, Misto, Zona, Adresa, Ulice, Mesto, PSC, "
        "Kraj, Stat, Mail, Web, Tel, PoznRTF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    BindPerson(s, p);
    s.Run();
    // Returns the rowid of the row just inserted on this connection.
    return db_.LastInsertRowId();
}

void PersonStore::Update(const Person& p) {
    Statement s = db_.Prepare(
        "UPDATE Osoby SET Jmeno = ?, Sex = ?, Datum = ?, Necas = ?, Misto = ?, Zona = ?, "
        "Adresa = ?, Ulice = ?, Mesto = ?, PSC = ?, Kraj = ?, Stat = ?, Mail = ?, Web = ?, "
        "Tel = ?, PoznRTF = ? WHERE ID = ?");
    BindPerson(s, p);
    // The ID takes parameter 17, after BindPerson's 16.
    s.Bind(17, p.id);
    s.Run();
}

void PersonStore::UpdateBirthData(const Person& p) {
    Statement s = db_.Prepare(
        "UPDATE Osoby SET Jmeno = ?, Sex = ?, Datum = ?, Necas = ?, Misto = ?, Zona = ? WHERE ID = ?");
    // Only the six birth columns and the ID are bound. The contact columns, Pobyt and PoznRTF keep
    // their stored values.
    s.BindAll(p.jmeno, p.sex, DateTextFromCivil(p.datum), p.necas, p.misto, p.zona, p.id);
    s.Run();
}

void PersonStore::Remove(std::int64_t id) {
    // The events are deleted before the person, and both deletes run in one transaction that is
    // committed only after both succeed.
    Transaction t(db_);
    db_.Prepare("DELETE FROM Event WHERE Osoba = ?").Bind(1, id).Run();
    db_.Prepare("DELETE FROM Osoby WHERE ID = ?").Bind(1, id).Run();
    t.Commit();
}

std::vector<PersonEvent> PersonStore::Events(std::int64_t osoba) const {
    std::vector<PersonEvent> out;
    // Ordering by the date text gives chronological order for four-digit years, and ID breaks
    // ties.
    Statement s = db_.Prepare(std::string(kEventColumns) + "WHERE Osoba = ? ORDER BY Datum, ID");
    s.Bind(1, osoba);
    while (s.Step()) out.push_back(ReadEvent(s));
    return out;
}

std::optional<PersonEvent> PersonStore::FirstEventStartingWith(std::int64_t osoba,
                                                               const std::string& prefix) const {
    Statement s = db_.Prepare(std::string(kEventColumns) + "WHERE Osoba = ? AND Upper(Nazev) LIKE ?" +
                              TextSearch::kEscape + " ORDER BY Datum, ID LIMIT 1");
    // The person's ID is bound first, then the title's prefix pattern.
    s.BindAll(osoba, TextSearch::PrefixPattern(prefix));
    if (s.Step()) return ReadEvent(s);
    return std::nullopt;
}

std::int64_t PersonStore::InsertEvent(const PersonEvent& e) {
    Statement s = db_.Prepare(
        "INSERT INTO Event (Osoba, Nazev, Datum, Misto, Pozn) VALUES (?, ?, ?, ?, ?)");
    // Unlike the transit write, this binds Pozn and leaves Zona out of the column list.
    s.BindAll(e.osoba, e.nazev, DateTextFromCivil(e.datum), e.misto, e.pozn);
    s.Run();
    return db_.LastInsertRowId();
}

void PersonStore::UpdateEvent(const PersonEvent& e) {
    Statement s = db_.Prepare(
        "UPDATE Event SET Osoba = ?, Nazev = ?, Datum = ?, Misto = ?, Pozn = ? WHERE ID = ?");
    // The event's ID is bound last, for the WHERE clause.
    s.BindAll(e.osoba, e.nazev, DateTextFromCivil(e.datum), e.misto, e.pozn, e.id);
    s.Run();
}

void PersonStore::RemoveEvent(std::int64_t id) {
    db_.Prepare("DELETE FROM Event WHERE ID = ?").Bind(1, id).Run();
}

std::int64_t PersonStore::InsertTransitEvent(const PersonEvent& e) {
    // This differs from InsertEvent by writing Zona in place of Pozn.
    Statement s = db_.Prepare("INSERT INTO Event (Osoba, Nazev, Datum, Misto, Zona) VALUES (?, ?, ?, ?, ?)");
    s.BindAll(e.osoba, e.nazev, DateTextFromCivil(e.datum), e.misto, e.zona);
    s.Run();
    return db_.LastInsertRowId();
}

void PersonStore::UpdateTransitEvent(const PersonEvent& e) {
    Statement s = db_.Prepare("UPDATE Event SET Osoba = ?, Nazev = ?, Datum = ?, Misto = ?, Zona = ? WHERE ID = ?");
    s.BindAll(e.osoba, e.nazev, DateTextFromCivil(e.datum), e.misto, e.zona, e.id);
    s.Run();
}

void PersonStore::SetResidence(std::int64_t person, std::int64_t misto) {
    // Passing 0 for misto clears the residence.
    db_.Prepare("UPDATE Osoby SET Pobyt = ? WHERE ID = ?").BindAll(misto, person).Run();
}

std::optional<PersonEvent> PersonStore::FindEvent(std::int64_t id) const {
    Statement s = db_.Prepare(std::string(kEventColumns) + "WHERE ID = ?");
    s.Bind(1, id);
    if (s.Step()) return ReadEvent(s);
    return std::nullopt;
}

// A PlaceStore is built on the same connection for each call.
std::optional<int> PersonStore::StateOfPlace(std::int64_t misto) const { return PlaceStore(db_).StateOf(misto); }

std::optional<double> PersonStore::ZoneAt(const ZoneTable& zones, std::int64_t misto,
                                          double datum) const {
    const auto stat = StateOfPlace(misto);
    // Without a state for the place there is no zone. Otherwise the state and the local time go to
    // ZoneOffset.
    if (!stat) return std::nullopt;
    return zones.ZoneOffset(*stat, datum);
}

}  // namespace orvelan
