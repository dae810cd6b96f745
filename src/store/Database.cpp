#include "store/Database.h"

#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>
#include <utility>

#include "store/AsciiCase.h"
#include "store/DatabaseError.h"
#include "store/TextSearch.h"

namespace orvelan {

namespace {
// Writers other than this process are not expected, but a wait of a few seconds beats an
// immediate "database is locked" while a tool has the file open; past it the write fails
// and the window says so.
constexpr int kBusyTimeoutMs = 3000;

// Reads the schema: the first read of a connection, which is where SQLite finds a journal
// left by an interrupted write. Returns the extended result code.
int Probe(sqlite3* db) {
    int rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? rc : sqlite3_extended_errcode(db);
}

bool Writable(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    return access(path.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}
}  // namespace

Database::Database(const std::string& path, Mode mode) : path_(path) {
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
        case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
        case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
        case Mode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DatabaseError(rc, "cannot open " + path + ": " + message, path);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    TextSearch::RegisterFunctions(db_);
    if (mode == Mode::ReadOnly && Probe(db_) == SQLITE_READONLY_ROLLBACK) RollBackHotJournal();
}

void Database::RollBackHotJournal() {
    // A writer that was killed left its journal: the file is inconsistent until the journal is
    // rolled back, and only a read-write connection may do that. Where the file can be written
    // the first read of such a connection does it; otherwise the reader is told what is wrong
    // rather than SQLite's "attempt to write a readonly database".
    const std::string journal = path_ + "-journal";
    Close();
    if (Writable(path_)) {
        sqlite3* rw = nullptr;
        int rc = sqlite3_open_v2(path_.c_str(), &rw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(rw, 1);
            sqlite3_busy_timeout(rw, kBusyTimeoutMs);
            rc = Probe(rw);
        }
        sqlite3_close_v2(rw);
        if (rc == SQLITE_OK) {
            rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
            if (rc == SQLITE_OK) {
                sqlite3_extended_result_codes(db_, 1);
                sqlite3_busy_timeout(db_, kBusyTimeoutMs);
                TextSearch::RegisterFunctions(db_);
                if (Probe(db_) == SQLITE_OK) return;
            }
            Close();
        }
    }
    throw DatabaseError(SQLITE_READONLY_ROLLBACK,
                        "cannot read " + path_ + ": an interrupted write left the journal " + journal +
                            ", which only a writable file can roll back; make the file and its folder writable "
                            "(or start the program once) and try again",
                        path_);
}

Database::~Database() { Close(); }

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

void Database::Close() {
    // close_v2 defers the close until the last statement is finalized, so a statement that
    // outlives its database cannot use a dangling handle.
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

Statement Database::Prepare(const std::string& sql) {
    if (db_ == nullptr) throw DatabaseError(0, "database not open [" + sql + "]");
    return Statement(db_, sql);
}

void Database::Exec(const std::string& sql) {
    if (db_ == nullptr) throw DatabaseError(0, "database not open [" + sql + "]");
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw DatabaseError(rc, message + " [" + sql + "]", path_);
    }
}

std::int64_t Database::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }

int Database::Changes() const { return sqlite3_changes(db_); }

std::vector<std::string> Database::TableNames() {
    std::vector<std::string> names;
    Statement s = Prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (s.Step()) names.push_back(s.ColumnText(0));
    return names;
}

bool Database::HasTable(const std::string& table) {
    for (const auto& name : TableNames())
        if (EqualsNoCase(name, table)) return true;
    return false;
}

std::vector<std::string> Database::ColumnNames(const std::string& table) {
    std::vector<std::string> names;
    Statement s = Prepare("SELECT name FROM pragma_table_info(?)");
    s.Bind(1, table);
    while (s.Step()) names.push_back(s.ColumnText(0));
    return names;
}

bool Database::HasColumn(const std::string& table, const std::string& column) {
    for (const auto& name : ColumnNames(table))
        if (EqualsNoCase(name, column)) return true;
    return false;
}

bool Database::IntegrityCheck() {
    try {
        // Without an argument the pragma stops after 100 errors; any error is enough for a
        // verdict, but the full check is what walks every page.
        Statement s = Prepare("PRAGMA integrity_check(2147483647)");
        bool ok = false, first = true;
        while (s.Step()) {
            ok = first && s.ColumnText(0) == "ok";
            first = false;
        }
        return ok;
    } catch (const DatabaseError&) {
        return false;  // SQLITE_NOTADB, SQLITE_CORRUPT and the like
    }
}

void Database::BackupTo(const std::string& target) {
    if (db_ == nullptr) throw DatabaseError(0, "database not open");
    Database destination(target, Mode::Create);
    sqlite3_backup* backup = sqlite3_backup_init(destination.db_, "main", db_, "main");
    if (backup == nullptr)
        throw DatabaseError(sqlite3_errcode(destination.db_), "backup to " + target + ": " + sqlite3_errmsg(destination.db_));
    int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) throw DatabaseError(rc, "backup to " + target + ": " + sqlite3_errstr(rc));
}

void Database::CopyDatabaseFile(const std::string& source, const std::string& target) {
    Database from(source, Mode::ReadOnly);
    const std::string temporary = target + ".tmp";
    std::remove(temporary.c_str());
    try {
        from.BackupTo(temporary);
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
    from.Close();
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw DatabaseError(0, "cannot replace " + target);
    }
    // A journal left by the replaced file would be applied to the new one.
    std::remove((target + "-journal").c_str());
    std::remove((target + "-wal").c_str());
    std::remove((target + "-shm").c_str());
}

std::string Database::QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace orvelan
