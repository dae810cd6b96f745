// The names of the stored places (table Mista) in the current language, for the place lists
// of the places and persons windows: all of them, or those whose name contains a text
// (bound as a pattern, letter case aside).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/LanguageColumns.h"

namespace orvelan {

class Database;

class PlaceRecords {
public:
    PlaceRecords(Database& personal, LanguageColumns columns) : db_(personal), columns_(std::move(columns)) {}

    std::vector<std::pair<int, std::string>> List(const std::string& contains = std::string()) const;
    // The place's name in the current language; empty for a missing place.
    std::string Name(int id) const;

private:
    Database& db_;
    LanguageColumns columns_;
};

}  // namespace orvelan
