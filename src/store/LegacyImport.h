// Taking over a user's data from the previous major version: the persons with their
// birthplaces and events of an old "personal.dbm", and its interpretation texts ("texty.dbm",
// "kelt.dbm" beside it), which are staged in ZZZ444 for the next start.
//
//   LegacyImport old(chosenFile, programFolder);     // throws ImportRefused
//   ImportResult r = old.Run(store.files().personal(), progress);
//   old.StageTexts();                                 // throws ImportRefused
//
// The old file is opened read-only and checked before anything is read: SQLite's integrity
// check, the four tables with the columns read, whole numbers in the ID columns, and not the
// program's own live file. The persons go in in name order, in one transaction that a
// cancel or a failing row rolls back whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "store/Database.h"

namespace orvelan {

// Why a chosen file is not taken; `detail` names the table, column or file.
class ImportRefused : public std::runtime_error {
public:
    enum class Reason {
        NotADatabase,   // not readable as SQLite, or damaged (the integrity check fails)
        LiveFile,       // the program's own personal.dbm
        MissingTable,
        MissingColumn,
        BadIdColumn,    // an ID or reference column holding something other than whole numbers
        BadTexts,       // a texty.dbm or kelt.dbm that lacks a table or column the program reads
    };
    ImportRefused(Reason reason, const std::string& detail)
        : std::runtime_error(detail), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

struct ImportCounts {
    int personsImported = 0;
    int personsSkipped = 0;   // no place, an unknown state, or a date that cannot be read
    int eventsImported = 0;
    int eventsSkipped = 0;    // ditto; the events of a skipped person count here too
    int placesAdded = 0;
};

struct ImportResult {
    enum class Status { Done, Cancelled, Failed };
    Status status = Status::Done;
    ImportCounts counts;      // of a Done run; a cancelled or failed run wrote nothing
    std::string failedRow;    // Failed: the person (or "person / event") being written
    std::string error;        // Failed: the database's message
};

class LegacyImport {
public:
    // Year range of the dates taken over (the program's range of dates).
    static constexpr int kFirstYear = 1601;
    static constexpr int kLastYear = 3000;
    // Places closer than this to the old place under the same ID and state are the same place.
    static constexpr double kSamePlaceKm = 10.0;
    static constexpr double kEarthRadiusKm = 6367.0;

    // Opens and checks the old file. Throws ImportRefused.
    LegacyImport(const std::filesystem::path& oldFile, const std::filesystem::path& programFolder);

    int PersonCount() const { return personCount_; }
    const std::filesystem::path& OldFile() const { return oldFile_; }
    // The old folder's "texty.dbm" / "kelt.dbm", names matched without regard to letter case.
    std::optional<std::filesystem::path> Companion(const std::string& fileName) const;
    bool HasTexts() const { return Companion("texty.dbm").has_value(); }

    // Called before each person: (persons done, total, the person's name); false cancels.
    using Progress = std::function<bool(int done, int total, const std::string& name)>;
    // Imports persons, places and events into `personal` (the current personal.dbm).
    ImportResult Run(Database& personal, const Progress& progress = Progress());
    // The same into the personal.dbm of the program folder given at construction (for tools
    // that do not hold the program's open files). Throws DatabaseError when it cannot be opened.
    ImportResult RunInProgramFolder(const Progress& progress = Progress());

    // Checks the old texty.dbm (and kelt.dbm when present) and copies them into ZZZ444 of the
    // program folder, for the next start. Throws ImportRefused (BadTexts) and changes nothing
    // when a file is not usable. Returns the number of files staged.
    int StageTexts();

    // Great-circle distance in km by the haversine formula on a sphere of kEarthRadiusKm.
    static double DistanceKm(double lat1, double lon1, double lat2, double lon2);
    // A date of the old tables: ISO text "YYYY-MM-DD[ HH:MM[:SS]]" (also with "T") or a civil
    // day count stored as a number; none for anything else or a year outside the range.
    static std::optional<double> ReadDate(const Statement& s, int column);

private:
    std::filesystem::path oldFile_;
    std::filesystem::path programFolder_;
    Database old_;
    int personCount_ = 0;
};

// Checks a texty.dbm or kelt.dbm before it replaces the current one: SQLite's integrity check
// and the tables and columns the program reads (texty: Sady and every table it names, Symbol,
// Numera; kelt: Kelt). Throws ImportRefused (BadTexts) naming what is wrong.
void CheckTextFile(const std::filesystem::path& file, const std::string& base);

}  // namespace orvelan
