/*
 * Imports persons, their events and their places from an older personal database into the
 * program's personal.dbm, and copies companion text databases into the ZZZ444 folder of the
 * program. The constructor opens the old file read-only and refuses it unless it has the tables
 * and columns of OldTables, with integer or NULL IDs. Run reads the old states, places and events
 * into memory and walks the persons by name. For each person it maps the referenced places to
 * current place IDs through placeMap, then writes persons and events in one transaction.
 * StageTexts finds texty.dbm and kelt.dbm beside the old file, checks them with CheckTextFile and
 * copies them.
 */
#include "store/LegacyImport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/TimeBase.h"
#include "store/AsciiCase.h"
#include "store/DatabaseError.h"
#include "store/Statement.h"
#include "store/Transaction.h"
#include "store/ZoneDateText.h"

namespace orvelan {

namespace fs = std::filesystem;

namespace {

using Reason = ImportRefused::Reason;

// The columns the import reads. Those marked optional read as empty when an old file lacks
// them (contact lines, the event note); the others must be there.
struct Column {
    const char* name;
    bool required;
};
struct TableColumns {
    const char* table;
    std::vector<Column> columns;
    std::vector<const char*> wholeNumbers;  // ID and reference columns: integers (or empty)
};

// Built once on the first call. SelectOf reads the tables in this column order, and Run reads
// result columns by these positions: for Osoby, 0 ID, 1 Jmeno, 2 Sex, 3 Datum, 4 Necas, 5 Misto, 6
// Zona, and 7..15 the optional contact columns.
const std::vector<TableColumns>& OldTables() {
    static const std::vector<TableColumns> tables = {
        {"Osoby",
         {{"ID", true}, {"Jmeno", true}, {"Sex", true}, {"Datum", true}, {"Necas", true}, {"Misto", true},
          {"Zona", true}, {"Adresa", false}, {"Ulice", false}, {"Mesto", false}, {"PSC", false},
          {"Kraj", false}, {"Stat", false}, {"Mail", false}, {"Web", false}, {"Tel", false}},
         {"ID", "Misto"}},
        {"Mista",
         {{"ID", true}, {"NazevCZ", true}, {"NazevSK", true}, {"NazevEN", true}, {"Sirka", true},
          {"Delka", true}, {"Stat", true}},
         {"ID", "Stat"}},
        {"Stat", {{"ID", true}}, {"ID"}},
        {"Event",
         {{"ID", true}, {"Osoba", true}, {"Nazev", true}, {"Datum", true}, {"Misto", true}, {"Zona", true},
          {"Necas", true}, {"Pozn", false}},
         {"ID", "Osoba", "Misto"}},
    };
    return tables;
}

// "SELECT a, b, NULL, ... FROM T": the columns of the fixed list, NULL for an optional one the
// file lacks. Only names of the list above enter the text.
std::string SelectOf(Database& db, const TableColumns& t) {
    std::string sql = "SELECT ";
    bool first = true;
    for (const Column& c : t.columns) {
        if (!first) sql += ", ";
        first = false;
        // NULL keeps the column positions fixed, so the indexes Run uses stay valid when an
        // optional column is missing.
        sql += db.HasColumn(t.table, c.name) ? Database::QuoteIdentifier(c.name) : std::string("NULL");
    }
    return sql + " FROM " + Database::QuoteIdentifier(t.table);
}

// The lookup ignores case. Asking for a table outside the list is a programming error, so it
// throws logic_error rather than an import refusal.
const TableColumns& Table(const char* name) {
    for (const TableColumns& t : OldTables())
        if (EqualsNoCase(t.table, name)) return t;
    throw std::logic_error("no such old table");
}

// NULL and blank or whitespace-only text both read as no value, so an empty coordinate or zone is
// not taken as 0.
std::optional<double> Real(const Statement& s, int column) {
    if (s.IsNull(column)) return std::nullopt;
    const std::string text = s.ColumnText(column);
    if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    return s.ColumnDouble(column);
}

struct OldPlace {
    std::string nazevCZ, nazevSK, nazevEN;
    std::optional<double> sirka, delka;
    std::optional<std::int64_t> stat;
};

struct OldEvent {
    std::string nazev, pozn;
    std::optional<double> datum;
    std::optional<std::int64_t> misto;
    std::optional<double> zona;
    bool necas = false;
};

// Only NULL reads as missing, because the constructor has already refused ID columns that hold
// anything but integers or NULL.
std::optional<std::int64_t> Id(const Statement& s, int column) {
    if (s.IsNull(column)) return std::nullopt;
    return s.ColumnInt64(column);
}

// Writes a copy through a temporary beside the target, so the target is either the old file
// or a whole copy.
void CopyReplacing(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    const fs::path temporary = to.string() + ".tmp";
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temporary, to, ec);
    if (ec) {
        fs::remove(temporary);
        throw DatabaseError(0, to.string() + ": " + ec.message());
    }
}

}  // namespace

LegacyImport::LegacyImport(const fs::path& oldFile, const fs::path& programFolder)
    : oldFile_(oldFile), programFolder_(programFolder) {
    std::error_code ec;
    if (!fs::is_regular_file(oldFile, ec)) throw ImportRefused(Reason::NotADatabase, oldFile.string());
    // The program's own file: reading it while writing it would import every person again
    // into the file being read.
    const fs::path live = programFolder / "personal.dbm";
    // equivalent compares the files themselves, so the live file reached by another path is
    // refused too. When either check sets ec, the file is not refused here.
    if (fs::exists(live, ec) && fs::equivalent(oldFile, live, ec) && !ec)
        throw ImportRefused(Reason::LiveFile, oldFile.string());
    try {
        old_ = Database(oldFile.string(), Database::Mode::ReadOnly);
        // The integrity check runs before any table is read, so a damaged file is refused as not a
        // database.
        if (!old_.IntegrityCheck()) throw ImportRefused(Reason::NotADatabase, oldFile.string());
        for (const TableColumns& t : OldTables()) {
            if (!old_.HasTable(t.table)) throw ImportRefused(Reason::MissingTable, t.table);
            for (const Column& c : t.columns)
                if (c.required && !old_.HasColumn(t.table, c.name))
                    throw ImportRefused(Reason::MissingColumn, std::string(t.table) + "." + c.name);
            for (const char* c : t.wholeNumbers) {
                // typeof gives the storage type of each value, and any row whose ID or reference
                // is stored as text, real or blob refuses the file as BadIdColumn.
                Statement s = old_.Prepare("SELECT COUNT(*) FROM " + Database::QuoteIdentifier(t.table) + " WHERE typeof(" +
                                           Database::QuoteIdentifier(c) + ") NOT IN ('integer', 'null')");
                if (s.Step() && s.ColumnInt(0) > 0)
                    throw ImportRefused(Reason::BadIdColumn, std::string(t.table) + "." + c);
            }
        }
        Statement count = old_.Prepare("SELECT COUNT(*) FROM Osoby");
        personCount_ = count.Step() ? count.ColumnInt(0) : 0;
    } catch (const DatabaseError&) {
        throw ImportRefused(Reason::NotADatabase, oldFile.string());
    }
}

std::optional<fs::path> LegacyImport::Companion(const std::string& fileName) const {
    std::error_code ec;
    // An old file given without a folder is looked for in the current directory. The name match
    // ignores case, so TEXTY.DBM is found for texty.dbm. An error opening the folder yields no
    // result.
    for (const auto& entry : fs::directory_iterator(oldFile_.parent_path().empty() ? fs::path(".") : oldFile_.parent_path(), ec)) {
        if (EqualsNoCase(entry.path().filename().string(), fileName) && entry.is_regular_file(ec)) return entry.path();
    }
    return std::nullopt;
}

// Haversine distance on a sphere of radius kEarthRadiusKm. Two points on one meridian one degree
// apart give kEarthRadiusKm * pi / 180. std::min keeps the argument of asin within its domain when
// rounding lifts it above 1.
double LegacyImport::DistanceKm(double lat1, double lon1, double lat2, double lon2) {
    constexpr double rad = 3.14159265358979323846 / 180.0;
    const double dLat = (lat2 - lat1) * rad, dLon = (lon2 - lon1) * rad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2.0 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

std::optional<double> LegacyImport::ReadDate(const Statement& s, int column) {
    if (s.IsNull(column)) return std::nullopt;
    std::optional<double> civil;
    const std::string text = s.ColumnText(column);
    // Text made only of digits, signs, dots and exponent marks is taken as a stored day count, and
    // anything else is read as date text.
    const bool number = !text.empty() && text.find_first_not_of("0123456789.-+eE") == std::string::npos;
    if (number) {
        // A day count since 1899-12-30, as older versions stored date-times.
        try {
            std::size_t used = 0;
            const double v = std::stod(text, &used);
            // The whole text must be used: "1.2.3" passes the character test, but stod stops after
            // "1.2", so it gives no date.
            if (used == text.size() && std::isfinite(v)) civil = v;
        } catch (const std::exception&) {
        }
    } else {
        std::string iso = text;
        // Example: "2001-02-03T04:05:06.789Z" becomes "2001-02-03 04:05:06" before
        // CivilFromDateText.
        if (iso.size() > 10 && iso[10] == 'T') iso[10] = ' ';
        // Fractions of a second and a trailing zone mark are not part of the stored form.
        if (iso.size() > 19 && iso[19] == '.') iso.resize(19);
        if (!iso.empty() && iso.back() == 'Z') iso.pop_back();
        civil = CivilFromDateText(iso);
    }
    if (!civil) return std::nullopt;
    const int year = CivilYear(*civil);
    // A date whose year lies outside kFirstYear..kLastYear counts as unreadable, so the persons
    // and events that carry it are skipped.
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    return civil;
}

ImportResult LegacyImport::Run(Database& personal, const Progress& progress) {
    ImportResult result;

    // The old tables, read once: states, places and the events grouped by person.
    std::set<std::int64_t> oldStates;
    {
        Statement s = old_.Prepare("SELECT ID FROM Stat");
        while (s.Step())
            if (!s.IsNull(0)) oldStates.insert(s.ColumnInt64(0));
    }
    std::unordered_map<std::int64_t, OldPlace> oldPlaces;
    {
        Statement s = old_.Prepare(SelectOf(old_, Table("Mista")));
        while (s.Step()) {
            if (s.IsNull(0)) continue;
            OldPlace p;
            p.nazevCZ = s.ColumnText(1);
            p.nazevSK = s.ColumnText(2);
            p.nazevEN = s.ColumnText(3);
            p.sirka = Real(s, 4);
            p.delka = Real(s, 5);
            p.stat = Id(s, 6);
            oldPlaces[s.ColumnInt64(0)] = std::move(p);
        }
    }
    std::unordered_map<std::int64_t, std::vector<OldEvent>> oldEvents;
    {
        Statement s = old_.Prepare(SelectOf(old_, Table("Event")));
        while (s.Step()) {
            const auto osoba = Id(s, 1);
            // Events with no person are left out. A person without events simply finds nothing in
            // this map.
            if (!osoba) continue;
            OldEvent e;
            e.nazev = s.ColumnText(2);
            e.datum = ReadDate(s, 3);
            e.misto = Id(s, 4);
            e.zona = Real(s, 5);
            e.necas = s.ColumnBool(6);
            e.pozn = s.ColumnText(7);
            oldEvents[*osoba].push_back(std::move(e));
        }
        // In date order; events whose date cannot be read come last (they are skipped).
        for (auto& [osoba, list] : oldEvents)
            std::stable_sort(list.begin(), list.end(), [](const OldEvent& a, const OldEvent& b) {
                // Dated events sort before undated ones and two undated events compare equal, so
                // stable_sort keeps the undated ones in read order.
                if (!a.datum || !b.datum) return a.datum.has_value() && !b.datum.has_value();
                return *a.datum < *b.datum;
            });
    }
    std::set<std::int64_t> currentStates;
    {
        Statement s = personal.Prepare("SELECT ID FROM Stat");
        while (s.Step()) currentStates.insert(s.ColumnInt64(0));
    }

    Statement findPlace = personal.Prepare("SELECT Sirka, Delka, Stat FROM Mista WHERE ID = ?");
    Statement insertPlace = personal.Prepare(
        "INSERT INTO Mista (NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (?, ?, ?, ?, ?, ?)");
    Statement insertPerson = personal.Prepare(
        "INSERT INTO Osoby (Jmeno, Sex, Datum, Necas, Misto, Zona, Adresa, Ulice, Mesto, PSC, Kraj, Stat, Mail, "
        "Web, Tel) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Statement insertEvent = personal.Prepare(
        "INSERT INTO Event (Osoba, Nazev, Datum, Misto, Zona, Necas, Pozn) VALUES (?, ?, ?, ?, ?, ?, ?)");

    // Old place ID -> current place ID (0: no place), filled as places are resolved.
    std::unordered_map<std::int64_t, std::int64_t> placeMap;
    // Returns the current place ID for an old place reference, or 0 when the place cannot be used.
    // Each old ID is resolved once and the answer, 0 included, is cached in placeMap, so a place
    // shared by many persons is inserted at most once.
    auto resolve = [&](std::optional<std::int64_t> ref) -> std::int64_t {
        if (!ref) return 0;
        const std::int64_t p = *ref;
        if (auto it = placeMap.find(p); it != placeMap.end()) return it->second;
        std::int64_t found = 0;
        const auto old = oldPlaces.find(p);
        // The place must exist with its state in the old file, the state in the current one,
        // and the place must have coordinates.
        if (old != oldPlaces.end() && old->second.stat && oldStates.count(*old->second.stat) &&
            currentStates.count(*old->second.stat) && old->second.sirka && old->second.delka) {
            const OldPlace& o = old->second;
            findPlace.Reset();
            findPlace.Bind(1, p);
            // The current place under the same ID is the same place when it lies in the same
            // state and closer than 10 km.
            if (findPlace.Step() && !findPlace.IsNull(0) && !findPlace.IsNull(1) && !findPlace.IsNull(2) &&
                findPlace.ColumnInt64(2) == *o.stat &&
                DistanceKm(*o.sirka, *o.delka, findPlace.ColumnDouble(0), findPlace.ColumnDouble(1)) < kSamePlaceKm) {
                // Example: old place 17 in state 3, with current place 17 in state 3 about 1 km
                // away, keeps ID 17. In another state, or at least kSamePlaceKm away, the old
                // place is inserted as a new row.
                found = p;
            } else {
                insertPlace.Reset();
                insertPlace.BindAll(o.nazevCZ, o.nazevSK, o.nazevEN, *o.sirka, *o.delka, *o.stat);
                insertPlace.Run();
                found = personal.LastInsertRowId();
                ++result.counts.placesAdded;
            }
            findPlace.Reset();
        }
        placeMap[p] = found;
        return found;
    };

    // Persons are imported in name order, with the old ID breaking ties.
    Statement persons = old_.Prepare(SelectOf(old_, Table("Osoby")) + " ORDER BY Jmeno, ID");
    // Names the row being worked on, which is reported as failedRow when a database error stops
    // the import.
    std::string current;
    Transaction transaction(personal);
    try {
        int done = 0;
        while (persons.Step()) {
            const std::string jmeno = persons.ColumnText(1);
            current = jmeno;
            // The callback gets the count done so far, the total counted by the constructor and
            // the next name. Returning false cancels.
            if (progress && !progress(done, personCount_, jmeno)) {
                result.status = ImportResult::Status::Cancelled;
                result.counts = ImportCounts();
                return result;  // the transaction rolls back
            }
            ++done;
            const std::vector<OldEvent>* events = nullptr;
            if (!persons.IsNull(0))
                if (auto it = oldEvents.find(persons.ColumnInt64(0)); it != oldEvents.end()) events = &it->second;
            const int eventCount = events ? static_cast<int>(events->size()) : 0;

            const auto datum = ReadDate(persons, 3);
            // The place is resolved only when the date is readable, so a person skipped for the
            // date adds no place.
            const std::int64_t misto = datum ? resolve(Id(persons, 5)) : 0;
            if (!datum || misto == 0) {
                ++result.counts.personsSkipped;
                // All events of a skipped person are counted as skipped, since their person is not
                // written.
                result.counts.eventsSkipped += eventCount;
                continue;
            }
            // A missing sex, or one other than 0, 1 or 2, is stored as 2.
            int sex = persons.IsNull(2) ? 2 : persons.ColumnInt(2);
            if (sex < 0 || sex > 2) sex = 2;
            insertPerson.Reset();
            insertPerson.BindAll(jmeno, sex, DateTextFromCivil(*datum), persons.ColumnBool(4), misto,
                                 Real(persons, 6));
            // Old columns 7..15, Adresa through Tel, go to parameters 7..15 in the same order.
            for (int c = 7; c <= 15; ++c) insertPerson.Bind(c, persons.ColumnText(c));
            insertPerson.Run();
            const std::int64_t newId = personal.LastInsertRowId();
            ++result.counts.personsImported;

            if (!events) continue;
            for (const OldEvent& e : *events) {
                current = jmeno + " / " + e.nazev;
                // An event needs both a readable date and a usable place, otherwise it is skipped
                // while its person stays.
                const std::int64_t place = e.datum ? resolve(e.misto) : 0;
                if (place == 0) {
                    ++result.counts.eventsSkipped;
                    continue;
                }
                insertEvent.Reset();
                // Unlike the person's zone, a missing event zone is stored as 0.0.
                insertEvent.BindAll(newId, e.nazev, DateTextFromCivil(*e.datum), place, e.zona.value_or(0.0), e.necas,
                                    e.pozn);
                insertEvent.Run();
                ++result.counts.eventsImported;
            }
        }
        transaction.Commit();
    } catch (const DatabaseError& e) {
        result.status = ImportResult::Status::Failed;
        result.counts = ImportCounts();
        result.failedRow = current;
        result.error = e.what();
    }
    return result;
}

ImportResult LegacyImport::RunInProgramFolder(const Progress& progress) {
    Database personal((programFolder_ / "personal.dbm").string(), Database::Mode::ReadWrite);
    return Run(personal, progress);
}

// Refuses as BadTexts a text database that is damaged, cannot be opened, or lacks the tables and
// columns read here. kelt needs only table Kelt. texty needs Sady, Symbol and Numera, plus every
// table Sady lists with the ten set columns.
void CheckTextFile(const fs::path& file, const std::string& base) {
    auto refuse = [&](const std::string& what) {
        throw ImportRefused(Reason::BadTexts, file.filename().string() + ": " + what);
    };
    auto needColumns = [&](Database& db, const std::string& table, std::initializer_list<const char*> columns) {
        if (!db.HasTable(table)) refuse(table);
        for (const char* c : columns)
            if (!db.HasColumn(table, c)) refuse(table + "." + c);
    };
    try {
        Database db(file.string(), Database::Mode::ReadOnly);
        if (!db.IntegrityCheck()) refuse("damaged");
        if (EqualsNoCase(base, "kelt")) {
            needColumns(db, "Kelt", {"ID", "StromCZ", "StromSK", "StromEN", "TextCZ", "TextSK", "TextEN"});
            return;
        }
        needColumns(db, "Sady", {"Nazev", "Popis", "Tbl"});
        needColumns(db, "Symbol", {"Uhel", "Typ", "NoteCZ", "NoteSK", "NoteEN"});
        needColumns(db, "Numera", {"Cislo", "Krat", "Typ", "TitulCZ", "TitulSK", "TitulEN", "TextCZ", "TextSK", "TextEn"});
        std::vector<std::string> sets;
        Statement s = db.Prepare("SELECT Tbl FROM Sady");
        while (s.Step()) sets.push_back(s.ColumnText(0));
        // A texty file whose Sady lists no set at all is refused.
        if (sets.empty()) refuse("Sady");
        for (const std::string& table : sets)
            needColumns(db, table,
                        {"Typ", "Planeta1", "Znameni1", "Dum1", "Aspekt", "Planeta2", "Znameni2", "Dum2", "Titul", "Vyklad"});
    } catch (const DatabaseError&) {
        // Errors while opening or reading the file are reported under the same BadTexts reason.
        refuse("not a database");
    }
}

int LegacyImport::StageTexts() {
    std::vector<std::pair<fs::path, std::string>> files;
    // Both files are checked before any copying starts, so one bad file stops the staging with
    // nothing copied.
    for (const char* base : {"texty", "kelt"}) {
        if (auto f = Companion(std::string(base) + ".dbm")) {
            CheckTextFile(*f, base);
            files.emplace_back(*f, base);
        }
    }
    // Returns the number of files copied, which is 0 when neither file lies beside the old file.
    if (files.empty()) return 0;
    const fs::path zzz = programFolder_ / "ZZZ444";
    std::error_code ec;
    fs::create_directories(zzz, ec);
    if (ec) throw DatabaseError(0, zzz.string() + ": " + ec.message());
    // Each copy is named by its lower-case base name, whatever the case of the file that was
    // found.
    for (const auto& [from, base] : files) CopyReplacing(from, zzz / (base + ".dbm"));
    return static_cast<int>(files.size());
}

}  // namespace orvelan
