// The phrase table Fraze of program.dbm: every user-interface text by number, in Czech,
// Slovak and English. The table is read once (it is read only) and served from memory.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "engine/Settings.h"

namespace orvelan {

class Database;

class Phrases : public PhraseSource {
public:
    explicit Phrases(Database& program, int language = 0);

    // The text of phrase `id` in the current language; empty when there is none.
    std::string Phrase(int id) const override;
    std::string Phrase(int id, int language) const;
    bool Has(int id) const { return texts_.count(id) != 0; }

    int language() const { return language_; }
    void SetLanguage(int language);  // 0 Czech, 1 Slovak, 2 English; others: Czech
    void Reload();

private:
    Database& db_;
    int language_ = 0;
    std::unordered_map<int, std::array<std::string, 3>> texts_;
};

}  // namespace orvelan
