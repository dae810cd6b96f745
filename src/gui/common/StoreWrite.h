// Writing to the databases from a window: the write runs, and when it fails (the file locked
// by another program past the busy timeout, a read-only file or folder, a full disk, damage)
// the message dialog names the file and the reason in the interface language. The window
// keeps what the user entered, so the write can simply be tried again.
//
//   if (!StoreWrite([&] { id = persons_.Insert(p); })) return false;   // the form stays as it is
#pragma once

#include <QString>

#include <functional>

namespace orvelan {

class DatabaseError;

enum class Kept {
    Input,    // the window keeps the user's input: the message says it can be saved again
    Nothing,  // nothing stays to be saved again (closing the program)
};

// Runs `write`; on a DatabaseError shows the message and returns false.
bool StoreWrite(const std::function<void()>& write, Kept kept = Kept::Input);

// Runs a write of window state (geometry, map zoom) that is not worth a message: a failure
// leaves the stored state as it was. Returns whether it went through.
bool StoreQuietly(const std::function<void()>& write);

// The message for a failed database operation: what failed, the file, the reason. Before the
// phrases are read (at start-up) the text is the fixed English - Czech one.
QString StoreFailureText(const DatabaseError& error, Kept kept = Kept::Nothing);
void ReportStoreFailure(const DatabaseError& error, Kept kept = Kept::Nothing);
// The same for the start-up, where the databases could not be opened.
void ReportStartFailure(const DatabaseError& error);

}  // namespace orvelan
