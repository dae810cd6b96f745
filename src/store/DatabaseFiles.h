// The five database files of the program folder: the start-up integrity pass with restore
// from BackUp, opening with the tables and column the program creates itself, the colour
// conversion of older settings, the display-mask seeding, the daily copies in BackDay with
// their clean-up, and the closing order at shutdown.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/Database.h"
#include "store/StartupMessages.h"

namespace orvelan {

enum class StartupResult { Continue, Terminate };

// What the settings say about daily copies ("BackDay", "MazatZalohy", "MazatZalohyDny").
struct DailyCopySettings {
    bool enabled = false;
    bool purge = false;
    int days = 7;
};

// A calendar date in local time.
struct LocalDate {
    int year = 0, month = 0, day = 0;
    static LocalDate Today();
};

class DatabaseFiles {
public:
    // Base names in the fixed order every per-file loop walks.
    static constexpr std::array<const char*, 5> kBaseNames = {"personal", "program", "texty", "kelt", "color"};
    static constexpr const char* kBackupFolder = "BackUp";
    static constexpr const char* kDailyFolder = "BackDay";
    // Copies kept in BackUp: <base>.dbm from the last start, <base>.1.dbm from the one
    // before, … <base>.4.dbm.
    static constexpr int kBackupGenerations = 5;

    DatabaseFiles(std::filesystem::path programFolder, StartupMessages& messages);
    ~DatabaseFiles();
    DatabaseFiles(const DatabaseFiles&) = delete;
    DatabaseFiles& operator=(const DatabaseFiles&) = delete;

    // Moves files staged by an update or by the import into place: "texty.dbm" and
    // "kelt.dbm" from ZZZ444, then every file of upd; both folders are removed afterwards.
    // A file that cannot be moved is reported and stays staged (its folder stays too).
    void ApplyStagedFiles();

    // The integrity pass: every file present (restored from BackUp when missing), passing
    // SQLite's full integrity check (restored and checked once more when not), and its copies
    // in BackUp moved one generation back with the file as the newest. A damaged file is kept
    // beside its backups under a dated name before the restore, and the places, persons and
    // events that a damaged personal.dbm holds beyond its backup are read into the restored
    // file. Terminate means an ending message has been shown.
    StartupResult CheckIntegrity();
    // True when the integrity pass restored at least one file.
    bool restored() const { return restored_; }
    // The rows read from damaged files into their restored copies.
    int salvaged() const { return salvaged_; }
    // The copy of generation 0 (newest) … kBackupGenerations - 1 of a base name in BackUp.
    std::filesystem::path BackupPath(const std::string& base, int generation) const;

    // Opens personal, program, texty and kelt for the program's lifetime; creates the
    // display-mask and object-note tables and the person-note column when an older file
    // lacks them; converts colour settings of the older notation; seeds missing display
    // masks. Throws DatabaseError when a file cannot be opened.
    void Open();

    // Daily copies into BackDay named <base><year>_<month>_<day>.dbm, the restore notice
    // (once, when the integrity pass restored a file), and the deletion of daily copies
    // whose last write lies strictly more than `days` days before `now`.
    void MakeDailyCopies(const DailyCopySettings& settings, const LocalDate& today,
                         std::filesystem::file_time_type now);
    void MakeDailyCopies(const DailyCopySettings& settings);  // today and now

    // Opens personal, program, texty and kelt read-only, with none of the creating,
    // converting and seeding of Open (tools that only read). Throws DatabaseError.
    void OpenReadOnly();
    // Whether the file of a base name and its folder may be written (a write also needs to
    // create the journal beside the file).
    bool Writable(const std::string& base) const;
    StartupMessages& messages() { return messages_; }

    Database& personal() { return personal_; }
    Database& program() { return program_; }
    Database& texty() { return texty_; }
    Database& kelt() { return kelt_; }
    // "color.dbm" is opened only while needed: the caller holds it and lets it go.
    Database OpenColor();

    // Converts colour keys "Color..." of the older notation in Sets of personal.dbm and in
    // Color of color.dbm: the key gains a leading "B", the value loses its alpha channel and
    // becomes a colour text (one-character flag values stay). Returns the rows converted.
    static int ConvertOldColorsInSettings(Database& personal);
    static int ConvertOldColorsInSchemes(Database& color);

    // Opens a file of a program folder read-only, for tools that only read it (the
    // command-line tool): none of the creating, converting and seeding of Open. Throws
    // DatabaseError.
    static Database OpenReadOnly(const std::filesystem::path& programFolder, const std::string& base);

    std::filesystem::path FilePath(const std::string& base) const;
    const std::filesystem::path& folder() const { return folder_; }

    // Closes the connections in the shutdown order: personal, texty, program, kelt.
    void Close();

private:
    bool Restore(const std::string& base);  // false: ending message shown
    bool AnyBackup(const std::string& base) const;
    void RefreshBackup(const std::string& base);
    std::filesystem::path KeepDamaged(const std::string& base);  // empty when it could not be kept
    void SalvageInto(const std::string& base);

    std::filesystem::path folder_;
    StartupMessages& messages_;
    bool restored_ = false;
    int salvaged_ = 0;
    std::map<std::string, std::filesystem::path> damaged_;  // base name -> the damaged file kept
    std::vector<std::string> notes_;                        // added to the restore notice
    Database personal_, program_, texty_, kelt_;
};

}  // namespace orvelan
