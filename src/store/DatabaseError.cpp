/*
 * Reads a DatabaseError's SQLite result code as a cause the user can act on, and trims the
 * statement text from its message.
 */
#include "store/DatabaseError.h"

#include <sqlite3.h>

namespace orvelan {

DatabaseError::Cause DatabaseError::cause() const {
    // These extended codes are tested before the low-byte switch, which would file them under
    // their primary codes instead.
    if (code_ == SQLITE_READONLY_ROLLBACK) return Cause::HotJournal;
    // A write into a folder the journal cannot be created in fails to open that journal.
    if (code_ == SQLITE_READONLY_DIRECTORY || code_ == SQLITE_IOERR_DIR_FSYNC) return Cause::ReadOnly;
    // The low byte is the primary code, so any extended busy code counts as Busy.
    switch (code_ & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Cause::Busy;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return Cause::ReadOnly;
        case SQLITE_FULL: return Cause::DiskFull;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Cause::Damaged;
        case SQLITE_CANTOPEN: return Cause::CannotOpen;
        case SQLITE_IOERR: return Cause::InputOutput;
        default: return Cause::Other;
    }
}

std::string DatabaseError::reason() const {
    std::string text = what();
    // Exec appends " [sql]"; the text is cut at the first " [" found.
    const auto bracket = text.find(" [");
    if (bracket != std::string::npos) text.erase(bracket);
    return text;
}

}  // namespace orvelan
