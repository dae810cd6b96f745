// One open SQLite database file (RAII over sqlite3*). Statements are prepared here; values
// are always bound, and the only names ever spliced into SQL text are table and column
// names from the program's own fixed lists, quoted with QuoteIdentifier.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/Statement.h"

struct sqlite3;

namespace orvelan {

class Database {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    Database() = default;
    // Opens the file; ReadOnly and ReadWrite need an existing file. Throws DatabaseError.
    // A read-only open of a file with a journal left by an interrupted write has that journal
    // rolled back through a read-write connection when the file may be written, and fails
    // with the cause HotJournal when it may not.
    explicit Database(const std::string& path, Mode mode = Mode::ReadWrite);
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    sqlite3* handle() const { return db_; }
    void Close();

    Statement Prepare(const std::string& sql);
    // Runs one or more statements of fixed text (no values from outside).
    void Exec(const std::string& sql);
    std::int64_t LastInsertRowId() const;
    int Changes() const;

    std::vector<std::string> TableNames();
    bool HasTable(const std::string& table);  // without regard to letter case
    std::vector<std::string> ColumnNames(const std::string& table);
    bool HasColumn(const std::string& table, const std::string& column);  // ditto

    // SQLite's full integrity check (no limit on the reported errors): true when it
    // reports "ok"; false when it reports damage or cannot run at all.
    bool IntegrityCheck();

    // Whole-database online backup of this database's main schema into the file `target`,
    // replacing it. Throws DatabaseError.
    void BackupTo(const std::string& target);

    // Copies the database file `source` to `target` with the online backup. The copy is
    // written to a fresh temporary file beside the target and renamed over it, so the
    // target is either the old file or a complete copy, whatever state it was in before.
    static void CopyDatabaseFile(const std::string& source, const std::string& target);

    // "name" with inner quotes doubled, for table and column names from fixed lists.
    static std::string QuoteIdentifier(const std::string& name);

private:
    void RollBackHotJournal();

    sqlite3* db_ = nullptr;
    std::string path_;
};

}  // namespace orvelan
