// The numerology texts of texty.dbm (table Numera): one title and text per language for
// each key (Typ 1 = life number, Typ 2 = digit count; Cislo 1..9; Krat 0..9, 0 for Typ 1).
// The key is unique. Reads and writes use the columns of one language.
#pragma once

#include <optional>
#include <string>

#include "store/LanguageColumns.h"

namespace orvelan {

class Database;

struct NumerologyText {
    int Typ = 1;
    int Cislo = 1;
    int Krat = 0;
    std::string Titul;
    std::string Text;
};

class NumerologyTexts {
public:
    NumerologyTexts(Database& texty, LanguageColumns columns);

    void SetColumns(LanguageColumns columns) { columns_ = std::move(columns); }

    // The row of a key in the current language, if there is one.
    std::optional<NumerologyText> Find(int typ, int cislo, int krat) const;
    // Adds a row for a key that has none (false when the key is taken); the other
    // languages' columns stay empty.
    bool Insert(const NumerologyText& row);
    // Writes the title and text of the current language of an existing key (false: no row).
    bool Update(const NumerologyText& row);
    // Deletes the row of a key (false: there was none).
    bool Remove(int typ, int cislo, int krat);

private:
    Database& db_;
    LanguageColumns columns_;
};

}  // namespace orvelan
