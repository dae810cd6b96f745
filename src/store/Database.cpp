#include "store/Database.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

#include "store/AsciiCase.h"
#include "store/DatabaseError.h"
#include "store/TextSearch.h"

namespace orvelan {

namespace {
// Writers other than this process are not expected, but a short wait beats an immediate
// "database is locked" if a tool has the file open.
constexpr int kBusyTimeoutMs = 2000;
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
        throw DatabaseError(rc, "cannot open " + path + ": " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    TextSearch::RegisterFunctions(db_);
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
        throw DatabaseError(rc, message + " [" + sql + "]");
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
