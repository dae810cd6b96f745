// A prepared SQLite statement with typed binding and column access. Every value that comes
// from outside the program goes in through Bind, never into the SQL text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace orvelan {

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const std::string& sql);  // throws DatabaseError
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as in SQLite.
    Statement& Bind(int index, int value);
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, double value);
    Statement& Bind(int index, bool value);  // stored as 0/1
    Statement& Bind(int index, const std::string& value);
    Statement& Bind(int index, const char* value);
    Statement& Bind(int index, std::nullptr_t);
    Statement& BindBlob(int index, const std::vector<std::uint8_t>& value);
    // Binds the value of a column of another statement's current row, whatever its type.
    Statement& BindColumn(int index, const Statement& from, int column);
    template <typename T>
    Statement& Bind(int index, const std::optional<T>& value) {
        return value ? Bind(index, *value) : Bind(index, nullptr);
    }
    // Binds the values to parameters 1, 2, ... in order.
    template <typename... Args>
    Statement& BindAll(const Args&... values) {
        int index = 1;
        (Bind(index++, values), ...);
        return *this;
    }

    // Advances to the next row: true while a row is available, false when done.
    bool Step();
    // Runs a statement that returns no rows (or ignores them) to its end.
    void Run();
    // Makes the statement ready to run again; bindings stay unless cleared.
    void Reset();
    void ClearBindings();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    // The index of a result column by name, without regard to letter case; -1 when absent.
    int ColumnIndex(const std::string& name) const;
    bool IsNull(int column) const;
    int ColumnInt(int column) const;
    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    bool ColumnBool(int column) const;  // true for a non-zero number
    std::string ColumnText(int column) const;  // UTF-8; empty for NULL
    std::vector<std::uint8_t> ColumnBlob(int column) const;

    const std::string& sql() const { return sql_; }
    bool valid() const { return stmt_ != nullptr; }

private:
    void Check(int rc, const char* what) const;
    void CheckColumn(int column) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

}  // namespace orvelan
