/*
 * Returns the version text of the SQLite library linked at run time.
 */
#include "store/SqliteVersion.h"

#include <sqlite3.h>

namespace orvelan {

std::string SqliteVersion() { return sqlite3_libversion(); }

}  // namespace orvelan
