// (ID, name) rows of a table of names: all of them, or those whose name contains a text
// without regard to letter case. The text is bound as a pattern; the table and column are
// names from the program's fixed lists.
#pragma once

#include <string>
#include <vector>

#include "store/NameRow.h"

namespace orvelan {

class Database;

class NameQuery {
public:
    // In the order of the IDs; the windows sort by the alphabet of their language.
    static std::vector<NameRow> Rows(Database& db, const std::string& table, const std::string& column,
                                     const std::string& contains);
};

}  // namespace orvelan
