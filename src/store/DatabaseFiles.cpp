#include "store/DatabaseFiles.h"

#include <ctime>
#include <system_error>

#include <unistd.h>

#include "store/ColorText.h"
#include "store/DatabaseError.h"
#include "store/DisplayMasks.h"
#include "store/LegacyImport.h"
#include "store/Salvage.h"
#include "store/Transaction.h"

namespace orvelan {

namespace fs = std::filesystem;

namespace {

// Copies a staged file over its target through a temporary beside the target, then
// deletes the staged copy. Returns the system's error text, empty on success.
std::string MoveStaged(const fs::path& staged, const fs::path& target) {
    std::error_code ec;
    const fs::path temporary = target.string() + ".staged";
    fs::copy_file(staged, temporary, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary);
        return staged.string() + ": " + ec.message();
    }
    fs::remove(staged, ec);
    return std::string();
}

std::string NewColorValue(const std::string& value) {
    // One character is an on/off flag ("BColorPoz..."), carried over as it stands. An
    // unreadable colour is kept too; the drawing then falls back to its default.
    if (value.size() == 1) return value;
    auto converted = ColorText::FromAlphaText(value);
    return converted ? *converted : value;
}

}  // namespace

LocalDate LocalDate::Today() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

DatabaseFiles::DatabaseFiles(fs::path programFolder, StartupMessages& messages)
    : folder_(std::move(programFolder)), messages_(messages) {}

DatabaseFiles::~DatabaseFiles() { Close(); }

fs::path DatabaseFiles::FilePath(const std::string& base) const { return folder_ / (base + ".dbm"); }

Database DatabaseFiles::OpenReadOnly(const fs::path& programFolder, const std::string& base) {
    return Database((programFolder / (base + ".dbm")).string(), Database::Mode::ReadOnly);
}

void DatabaseFiles::ApplyStagedFiles() {
    std::error_code ec;
    const fs::path zzz = folder_ / "ZZZ444";
    if (fs::is_directory(zzz, ec)) {
        bool ok = true;
        for (const char* base : {"texty", "kelt"}) {
            const fs::path staged = zzz / (std::string(base) + ".dbm");
            if (!fs::exists(staged, ec)) continue;
            // A staged file must hold the tables the program reads; the file it replaces is
            // kept in BackUp as <base>.replaced.dbm (the integrity pass renews <base>.dbm
            // there from the new file).
            try {
                CheckTextFile(staged, base);
            } catch (const ImportRefused& e) {
                messages_.Show(std::string(startup_text::kStagedRefused) + " (" + e.what() + ")");
                fs::remove(staged, ec);
                continue;
            }
            std::string error;
            if (fs::exists(FilePath(base), ec)) {
                fs::create_directories(folder_ / kBackupFolder, ec);
                fs::copy_file(FilePath(base), folder_ / kBackupFolder / (std::string(base) + ".replaced.dbm"),
                              fs::copy_options::overwrite_existing, ec);
                if (ec) error = FilePath(base).string() + ": " + ec.message();
            }
            if (error.empty()) error = MoveStaged(staged, FilePath(base));
            if (!error.empty()) {
                messages_.Show(error);
                ok = false;
            }
        }
        if (ok) fs::remove_all(zzz, ec);
    }
    const fs::path upd = folder_ / "upd";
    if (fs::is_directory(upd, ec)) {
        bool ok = true;
        for (const auto& entry : fs::directory_iterator(upd, ec)) {
            if (entry.is_directory(ec)) continue;
            std::string error = MoveStaged(entry.path(), folder_ / entry.path().filename());
            if (!error.empty()) {
                messages_.Show(error);
                ok = false;
            }
        }
        if (ok) fs::remove_all(upd, ec);
    }
}

fs::path DatabaseFiles::BackupPath(const std::string& base, int generation) const {
    const std::string name = generation == 0 ? base + ".dbm" : base + "." + std::to_string(generation) + ".dbm";
    return folder_ / kBackupFolder / name;
}

bool DatabaseFiles::AnyBackup(const std::string& base) const {
    std::error_code ec;
    for (int g = 0; g < kBackupGenerations; ++g)
        if (fs::exists(BackupPath(base, g), ec)) return true;
    return false;
}

void DatabaseFiles::RefreshBackup(const std::string& base) {
    // The oldest generation goes, the others move one place back, and the file as it passed
    // the check becomes the newest copy.
    std::error_code ec;
    fs::remove(BackupPath(base, kBackupGenerations - 1), ec);
    for (int g = kBackupGenerations - 2; g >= 0; --g)
        if (fs::exists(BackupPath(base, g), ec)) fs::rename(BackupPath(base, g), BackupPath(base, g + 1), ec);
    try {
        Database::CopyDatabaseFile(FilePath(base).string(), BackupPath(base, 0).string());
    } catch (const DatabaseError&) {
        // A copy that cannot be written leaves the older generations; start-up goes on.
    }
}

fs::path DatabaseFiles::KeepDamaged(const std::string& base) {
    // <base>.damaged-2026-12-14_23-05-07.dbm in BackUp (in the program folder when there is
    // no BackUp), with its journal, so that nothing the file still holds is lost.
    std::error_code ec;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    const fs::path where = fs::is_directory(folder_ / kBackupFolder, ec) ? folder_ / kBackupFolder : folder_;
    fs::path kept = where / (base + ".damaged-" + stamp + ".dbm");
    for (int n = 2; fs::exists(kept, ec); ++n) kept = where / (base + ".damaged-" + stamp + "-" + std::to_string(n) + ".dbm");
    const fs::path file = FilePath(base);
    fs::rename(file, kept, ec);
    if (ec) {
        // Another file system: a copy does as well, the restore then replaces the original.
        ec.clear();
        fs::copy_file(file, kept, ec);
        if (ec) return fs::path();
    }
    const fs::path journal = file.string() + "-journal";
    if (fs::exists(journal, ec)) fs::rename(journal, kept.string() + "-journal", ec);
    return kept;
}

bool DatabaseFiles::Restore(const std::string& base) {
    if (!AnyBackup(base)) {
        messages_.Show(startup_text::kDamaged);
        return false;
    }
    std::error_code ec;
    fs::path kept;
    if (fs::exists(FilePath(base), ec)) {
        kept = KeepDamaged(base);
        if (!kept.empty()) notes_.push_back(startup_text::DamagedKept(kept.string()));
    }
    // The newest generation that passes the check; damage that passed the check of an
    // earlier start is then not the only copy left.
    int chosen = -1;
    for (int g = 0; g < kBackupGenerations && chosen < 0; ++g) {
        if (!fs::exists(BackupPath(base, g), ec)) continue;
        try {
            Database copy(BackupPath(base, g).string(), Database::Mode::ReadOnly);
            if (copy.IntegrityCheck()) chosen = g;
        } catch (const DatabaseError&) {
        }
    }
    for (int g = 0; chosen < 0 && g < kBackupGenerations; ++g)
        if (fs::exists(BackupPath(base, g), ec)) chosen = g;  // none passes: the check after it decides
    try {
        Database::CopyDatabaseFile(BackupPath(base, chosen).string(), FilePath(base).string());
    } catch (const DatabaseError&) {
        // An unreadable backup is no better than none; the check after it decides.
    }
    restored_ = true;
    if (!kept.empty()) damaged_[base] = kept;
    return true;
}

void DatabaseFiles::SalvageInto(const std::string& base) {
    auto it = damaged_.find(base);
    if (it == damaged_.end() || base != "personal") return;
    try {
        Database restored(FilePath(base).string());
        const SalvageCounts counts = SalvageRows(it->second.string(), restored);
        salvaged_ += counts.total();
        notes_.push_back(startup_text::Salvaged(base, counts.persons, counts.events, counts.places));
    } catch (const DatabaseError&) {
        // The restored file stands as restored; the kept file still holds the rows.
    }
}

StartupResult DatabaseFiles::CheckIntegrity() {
    std::error_code ec;
    const fs::path backup = folder_ / kBackupFolder;
    if (!fs::is_directory(backup, ec)) {
        fs::create_directory(backup, ec);
        if (ec || !fs::is_directory(backup)) messages_.Show(startup_text::kBackupFolderFailed);
    }
    for (const char* base : kBaseNames) {
        const fs::path file = FilePath(base);
        if (!fs::exists(file, ec)) {
            if (!AnyBackup(base)) {
                messages_.Show(startup_text::kNeitherFound);
                return StartupResult::Terminate;
            }
            if (!Restore(base)) return StartupResult::Terminate;
        }
        auto passes = [&] {
            try {
                // Read-write, so that a journal left by a crash is rolled back rather than taken
                // for damage.
                Database db(file.string(), Database::Mode::ReadWrite);
                return db.IntegrityCheck();
            } catch (const DatabaseError&) {
                return false;
            }
        };
        if (!passes()) {
            if (!Restore(base)) return StartupResult::Terminate;
            if (!passes()) {
                messages_.Show(startup_text::kRecoveryFailed);
                return StartupResult::Terminate;
            }
            SalvageInto(base);
        }
        if (fs::is_directory(backup, ec)) RefreshBackup(base);
    }
    return StartupResult::Continue;
}

void DatabaseFiles::Open() {
    personal_ = Database(FilePath("personal").string());
    if (!personal_.HasTable("PoznObjekt")) personal_.Exec("Create table PoznObjekt (ID integer not null, Pozice integer, text memo)");
    if (!personal_.HasTable("Zobraz")) personal_.Exec("Create table Zobraz (ID integer not null, Hodnota char[200])");
    program_ = Database(FilePath("program").string());
    texty_ = Database(FilePath("texty").string());
    kelt_ = Database(FilePath("kelt").string());

    // A personal.dbm that cannot be written is shown as it is: the conversion and the seeding
    // wait for a start that may write (the masks read as their defaults meanwhile).
    if (Writable("personal")) {
        ConvertOldColorsInSettings(personal_);
        DisplayMasks(personal_).SeedMissing();
    }
    if (Writable("color")) {
        Database color = OpenColor();
        ConvertOldColorsInSchemes(color);
    }
    if (personal_.HasTable("Osoby") && !personal_.HasColumn("Osoby", "PoznRTF")) personal_.Exec("Alter table Osoby ADD PoznRTF blob");
}

void DatabaseFiles::OpenReadOnly() {
    personal_ = OpenReadOnly(folder_, "personal");
    program_ = OpenReadOnly(folder_, "program");
    texty_ = OpenReadOnly(folder_, "texty");
    kelt_ = OpenReadOnly(folder_, "kelt");
}

bool DatabaseFiles::Writable(const std::string& base) const {
    return access(FilePath(base).c_str(), W_OK) == 0 && access(folder_.c_str(), W_OK) == 0;
}

Database DatabaseFiles::OpenColor() { return Database(FilePath("color").string()); }

int DatabaseFiles::ConvertOldColorsInSettings(Database& personal) {
    Statement find = personal.Prepare("SELECT rowid, Klic, Value FROM Sets WHERE Klic LIKE 'Color%' ORDER BY rowid");
    struct Row {
        std::int64_t rowid;
        std::string key, value;
    };
    std::vector<Row> rows;
    while (find.Step()) rows.push_back({find.ColumnInt64(0), find.ColumnText(1), find.ColumnText(2)});
    if (rows.empty()) return 0;
    Transaction t(personal);
    Statement exists = personal.Prepare("SELECT 1 FROM Sets WHERE Klic = ? COLLATE NOCASE");
    Statement update = personal.Prepare("UPDATE Sets SET Klic = ?, Value = ? WHERE rowid = ?");
    Statement remove = personal.Prepare("DELETE FROM Sets WHERE rowid = ?");
    for (const auto& row : rows) {
        const std::string key = "B" + row.key;
        exists.Reset();
        exists.Bind(1, key);
        if (exists.Step()) {
            // A setting already in the current notation is the newer choice; the old row
            // goes (renaming it would make a second row for the same key).
            remove.Reset();
            remove.Bind(1, row.rowid).Run();
        } else {
            update.Reset();
            update.BindAll(key, NewColorValue(row.value), row.rowid).Run();
        }
    }
    t.Commit();
    return static_cast<int>(rows.size());
}

int DatabaseFiles::ConvertOldColorsInSchemes(Database& color) {
    if (!color.HasTable("Color")) return 0;
    Statement find = color.Prepare("SELECT rowid, Klic, Barva FROM Color WHERE Klic LIKE 'Color%' ORDER BY rowid");
    Statement update = color.Prepare("UPDATE Color SET Klic = ?, Barva = ? WHERE rowid = ?");
    std::vector<std::tuple<std::int64_t, std::string, std::string>> rows;
    while (find.Step()) rows.emplace_back(find.ColumnInt64(0), find.ColumnText(1), find.ColumnText(2));
    if (rows.empty()) return 0;
    Transaction t(color);
    for (const auto& [rowid, key, value] : rows) {
        update.Reset();
        update.BindAll("B" + key, NewColorValue(value), rowid).Run();
    }
    t.Commit();
    return static_cast<int>(rows.size());
}

void DatabaseFiles::MakeDailyCopies(const DailyCopySettings& settings, const LocalDate& today, fs::file_time_type now) {
    std::error_code ec;
    const fs::path daily = folder_ / kDailyFolder;
    if (settings.enabled) {
        if (!fs::is_directory(daily, ec)) {
            fs::create_directory(daily, ec);
            if (ec || !fs::is_directory(daily)) messages_.Show(startup_text::kDailyFolderFailed);
        }
        if (fs::is_directory(daily, ec)) {
            const std::string date = std::to_string(today.year) + "_" + std::to_string(today.month) + "_" + std::to_string(today.day);
            for (const char* base : kBaseNames) {
                try {
                    Database::CopyDatabaseFile(FilePath(base).string(), (daily / (base + date + ".dbm")).string());
                } catch (const DatabaseError&) {
                    // A daily copy is a convenience; its failure does not stop the start.
                }
            }
        }
    }
    if (restored_) {
        std::string notice = startup_text::kRestored;
        for (const auto& note : notes_) notice += "\n" + note;
        messages_.Show(notice);
    }
    if (!(settings.enabled && settings.purge) || !fs::is_directory(daily, ec)) return;
    const int days = settings.days < 0 ? 0 : (settings.days > 255 ? 255 : settings.days);
    const double limitSeconds = days * 86400.0;
    for (const char* base : kBaseNames) {
        const std::string prefix = base;
        for (const auto& entry : fs::directory_iterator(daily, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.size() < prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
                name.compare(name.size() - 4, 4, ".dbm") != 0 || !entry.is_regular_file(ec))
                continue;
            const auto written = entry.last_write_time(ec);
            if (ec) continue;
            const double age = std::chrono::duration<double>(now - written).count();
            if (age > limitSeconds) fs::remove(entry.path(), ec);
        }
    }
}

void DatabaseFiles::MakeDailyCopies(const DailyCopySettings& settings) {
    MakeDailyCopies(settings, LocalDate::Today(), fs::file_time_type::clock::now());
}

void DatabaseFiles::Close() {
    personal_.Close();
    texty_.Close();
    program_.Close();
    kelt_.Close();
}

}  // namespace orvelan
