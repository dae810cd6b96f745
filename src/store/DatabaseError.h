// The failure of a database operation: the SQLite result code, its message and the file.
#pragma once

#include <stdexcept>
#include <string>

namespace orvelan {

class DatabaseError : public std::runtime_error {
public:
    // What the user can do something about, read from the result code.
    enum class Cause {
        Busy,         // another program holds the file (locked past the busy timeout)
        ReadOnly,     // the file or its folder cannot be written
        HotJournal,   // an interrupted write left a journal that a read-only open cannot roll back
        DiskFull,
        Damaged,      // not a database, or a damaged one
        CannotOpen,   // missing file or folder, no permission to open it
        InputOutput,  // the system failed to read or write the file
        Other,        // a fault of the program or of a delivered file
    };

    DatabaseError(int code, const std::string& message, std::string file = std::string())
        : std::runtime_error(message), code_(code), file_(std::move(file)) {}
    // The (extended) SQLite result code, or 0 for a misuse found by this layer.
    int code() const { return code_; }
    // The database file the operation worked on; empty when unknown.
    const std::string& file() const { return file_; }
    Cause cause() const;
    // SQLite's own words without the statement text that what() carries for developers.
    std::string reason() const;

private:
    int code_;
    std::string file_;
};

}  // namespace orvelan
