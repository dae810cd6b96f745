// Searching names for typed text without regard to letter case, diacritics included: the
// filters "Upper (column) Like '%text%'" and "begins with". The typed text is never part of
// the SQL: it becomes a bound LIKE pattern in which its own "%", "_" and "\" match only
// themselves. Every Database connection replaces SQLite's ASCII-only upper() with Upper
// below, so "Upper(Jmeno) LIKE ? ESCAPE '\'" finds "Šťastná" for "šťast".
#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace orvelan {

class TextSearch {
public:
    // Append after "LIKE ?" in the SQL text.
    static constexpr const char* kEscape = " ESCAPE '\\'";

    // Upper case of UTF-8 text for Latin (Basic Latin, Latin-1 Supplement, Latin Extended-A
    // — every Czech and Slovak letter), Greek and Cyrillic letters; other characters and
    // invalid bytes pass unchanged.
    static std::string Upper(std::string_view utf8);

    // "%" + the upper-cased, escaped text + "%": names containing the text anywhere.
    static std::string ContainsPattern(std::string_view typed);
    // The upper-cased, escaped text + "%": names beginning with the text.
    static std::string PrefixPattern(std::string_view typed);

    // Registers upper(x) on a connection (done by Database when it opens a file).
    static void RegisterFunctions(sqlite3* db);
};

}  // namespace orvelan
