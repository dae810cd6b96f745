// Rows entered since the last backup, read back from a damaged personal.dbm after the file
// was restored from its backup: places, persons and events whose ID the restored file lacks.
// A damaged file often still reads in large part (a page overwritten in the middle leaves
// the rows on the other pages readable), and new rows sit at the end of their tables.
#pragma once

#include <string>

namespace orvelan {

class Database;

struct SalvageCounts {
    int places = 0;
    int persons = 0;
    int events = 0;
    int total() const { return places + persons + events; }
};

// Copies into `restored` every row of Mista, Osoby and Event of the file `damaged` whose ID
// `restored` does not hold, with the columns both tables have. Each table is read in ID
// order up to the first unreadable row and then backwards from its last row, so the rows on
// either side of a damaged page are found. An event comes over only when its person exists
// in `restored`. A file that does not open at all yields nothing. Throws DatabaseError only
// when `restored` cannot be written.
SalvageCounts SalvageRows(const std::string& damaged, Database& restored);

}  // namespace orvelan
