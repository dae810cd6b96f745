// Writing the Celtic tree texts (table Kelt of kelt.dbm) and the degree symbols (table
// Symbol of texty.dbm) in the columns of one language, for their editors.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/LanguageColumns.h"
#include "store/ReportTexts.h"

namespace orvelan {

class Database;

class CelticTreeStore {
public:
    CelticTreeStore(Database& kelt, LanguageColumns columns);

    // Every tree in ID order with its name and text in the language.
    std::vector<CelticTree> All() const;
    // Writes the name and the text of tree `tree.ID` (false: no such row).
    bool Update(const CelticTree& tree);

private:
    Database& db_;
    LanguageColumns columns_;
};

class DegreeSymbolStore {
public:
    DegreeSymbolStore(Database& texty, LanguageColumns columns);

    // The degree 0..359 of an ecliptic longitude: its whole part, 360 (and beyond) taken
    // round the circle.
    static int DegreeOf(double delka);

    // The note of system `typ` at degree `uhel`; nullopt when the key has no row.
    std::optional<std::string> Note(int typ, int uhel) const;
    // Adds an empty row for a key that has none; true when one was added.
    bool Ensure(int typ, int uhel);
    // Writes the note of an existing key (false: no row).
    bool SetNote(int typ, int uhel, const std::string& note);

private:
    Database& db_;
    LanguageColumns columns_;
};

}  // namespace orvelan
