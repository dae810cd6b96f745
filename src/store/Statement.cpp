/*
 * Wraps one sqlite3_stmt and owns it: the constructor prepares it and throws DatabaseError on
 * failure, and the destructor and move assignment finalize it. A moved-from or default object
 * holds null. Every bind goes through Check, which turns a non-OK code into DatabaseError carrying
 * the SQL text and the database file. Column reads go through CheckColumn, which rejects an index
 * outside the result. Step is the one place that runs the statement; Run loops over it, and a
 * failed step resets the statement before throwing.
 */
#include "store/Statement.h"

#include <sqlite3.h>

#include <utility>

#include "store/AsciiCase.h"
#include "store/DatabaseError.h"

namespace orvelan {

namespace {
// The file of the main database of a connection, for the messages of its failures.
std::string FileOf(sqlite3* db) {
    // A null connection or no main file name gives an empty string, so std::string is never built
    // from a null pointer.
    const char* name = db ? sqlite3_db_filename(db, "main") : nullptr;
    return name ? name : "";
}
}  // namespace

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql) {
    // The length includes the terminating NUL, so SQLite reads the whole text. No tail pointer is
    // requested, so only the first statement in the text is compiled.
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size() + 1), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = sqlite3_errmsg(db);
        // Released here because the destructor does not run when the constructor throws.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DatabaseError(rc, message + " [" + sql + "]", FileOf(db));
    }
    // SQLite returns OK with no statement for text that holds only whitespace or comments.
    if (stmt_ == nullptr) throw DatabaseError(0, "empty statement [" + sql + "]");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)), sql_(std::move(other.sql_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is finalized before the other's is taken; otherwise it would
        // leak.
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = std::exchange(other.stmt_, nullptr);
        sql_ = std::move(other.sql_);
    }
    return *this;
}

void Statement::Check(int rc, const char* what) const {
    if (rc != SQLITE_OK) throw DatabaseError(rc, std::string(what) + ": " + sqlite3_errmsg(db_) + " [" + sql_ + "]", FileOf(db_));
}

void Statement::CheckColumn(int column) const {
    if (stmt_ == nullptr || column < 0 || column >= sqlite3_column_count(stmt_))
        throw DatabaseError(0, "no result column " + std::to_string(column) + " [" + sql_ + "]");
}

Statement& Statement::Bind(int index, int value) {
    Check(sqlite3_bind_int(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    Check(sqlite3_bind_double(stmt_, index, value), "bind");
    return *this;
}

Statement& Statement::Bind(int index, bool value) { return Bind(index, value ? 1 : 0); }

Statement& Statement::Bind(int index, const std::string& value) {
    Check(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8), "bind");
    return *this;
}

Statement& Statement::Bind(int index, const char* value) {
    return value ? Bind(index, std::string(value)) : Bind(index, nullptr);
}

Statement& Statement::Bind(int index, std::nullptr_t) {
    Check(sqlite3_bind_null(stmt_, index), "bind");
    return *this;
}

Statement& Statement::BindBlob(int index, const std::vector<std::uint8_t>& value) {
    // A zero-length blob is still a blob, not NULL.
    static const std::uint8_t empty = 0;
    // sqlite3_bind_blob binds NULL for a null data pointer, and an empty vector may give one. The
    // address of a static byte is passed instead; with size 0 its value is never read.
    const void* data = value.empty() ? static_cast<const void*>(&empty) : value.data();
    Check(sqlite3_bind_blob64(stmt_, index, data, value.size(), SQLITE_TRANSIENT), "bind");
    return *this;
}

Statement& Statement::BindColumn(int index, const Statement& from, int column) {
    from.CheckColumn(column);
    // from must be positioned on a row; CheckColumn only checks the index against from's result
    // columns.
    Check(sqlite3_bind_value(stmt_, index, sqlite3_column_value(from.stmt_, column)), "bind");
    return *this;
}

bool Statement::Step() {
    if (stmt_ == nullptr) throw DatabaseError(0, "step on an empty statement");
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    std::string message = sqlite3_errmsg(db_);
    // The extended code names the cause better (a hot journal, a read-only folder).
    const int extended = sqlite3_extended_errcode(db_);
    // The message and the extended code are read first, before the reset touches the connection.
    // The reset leaves the statement ready to run again.
    sqlite3_reset(stmt_);
    // An extended code keeps the primary code in its low byte. When that byte matches rc, the
    // finer code is reported; otherwise rc is kept.
    throw DatabaseError((extended & 0xff) == rc ? extended : rc, message + " [" + sql_ + "]", FileOf(db_));
}

void Statement::Run() {
    // Any rows the statement returns are stepped over and discarded.
    while (Step()) {
    }
}

void Statement::Reset() { sqlite3_reset(stmt_); }

void Statement::ClearBindings() { sqlite3_clear_bindings(stmt_); }

// A moved-from or default statement reports no columns, so ColumnIndex returns -1 for it.
int Statement::ColumnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

std::string Statement::ColumnName(int column) const {
    CheckColumn(column);
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
}

int Statement::ColumnIndex(const std::string& name) const {
    for (int i = 0; i < ColumnCount(); ++i) {
        const char* n = sqlite3_column_name(stmt_, i);
        // When two result columns share a name, the first one wins.
        if (n && EqualsNoCase(n, name)) return i;
    }
    return -1;
}

bool Statement::IsNull(int column) const {
    CheckColumn(column);
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int Statement::ColumnInt(int column) const {
    CheckColumn(column);
    return sqlite3_column_int(stmt_, column);
}

std::int64_t Statement::ColumnInt64(int column) const {
    CheckColumn(column);
    return sqlite3_column_int64(stmt_, column);
}

double Statement::ColumnDouble(int column) const {
    CheckColumn(column);
    return sqlite3_column_double(stmt_, column);
}

// The value is read as a number: 0.5 or the text "2" count as true, while NULL and non-numeric
// text become 0.0 and so false.
bool Statement::ColumnBool(int column) const { return ColumnDouble(column) != 0.0; }

std::string Statement::ColumnText(int column) const {
    CheckColumn(column);
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) return std::string();
    // The byte count is taken after sqlite3_column_text, so it measures the UTF-8 form. It also
    // keeps embedded NUL bytes that a C-string copy would cut off.
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::vector<std::uint8_t> Statement::ColumnBlob(int column) const {
    CheckColumn(column);
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
    int size = sqlite3_column_bytes(stmt_, column);
    // NULL and a zero-length blob both give an empty vector.
    if (data == nullptr || size <= 0) return {};
    return std::vector<std::uint8_t>(data, data + size);
}

}  // namespace orvelan
