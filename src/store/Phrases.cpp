/*
 * Loads every row of Fraze into a map from ID to its Czech, Slovak and English texts and serves
 * them by language index. SetLanguage clamps the current language, and Reload rereads the whole
 * table.
 */
#include "store/Phrases.h"

#include "store/Database.h"

namespace orvelan {

Phrases::Phrases(Database& program, int language) : db_(program) {
    SetLanguage(language);
    Reload();
}

void Phrases::Reload() {
    texts_.clear();
    Statement s = db_.Prepare("SELECT ID, CZ, SK, EN FROM Fraze");
    while (s.Step()) texts_[s.ColumnInt(0)] = {s.ColumnText(1), s.ColumnText(2), s.ColumnText(3)};
}

void Phrases::SetLanguage(int language) { language_ = (language >= 0 && language <= 2) ? language : 0; }

std::string Phrases::Phrase(int id) const { return Phrase(id, language_); }

std::string Phrases::Phrase(int id, int language) const {
    auto it = texts_.find(id);
    // An unknown ID or a language outside 0..2 yields an empty string rather than an error.
    if (it == texts_.end() || language < 0 || language > 2) return std::string();
    return it->second[static_cast<std::size_t>(language)];
}

}  // namespace orvelan
