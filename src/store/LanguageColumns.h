// The column names that the current language selects in every family of language columns.
// Other code builds SQL only from these fixed names (quoted with Database::QuoteIdentifier).
#pragma once

#include <string>

namespace orvelan {

namespace language {
constexpr int Czech = 0, Slovak = 1, English = 2;
}

struct LanguageColumns {
    int language = language::Czech;
    std::string suffix;           // "CZ", "SK", "EN"
    std::string stateName;        // Stat: StatCZ / StatSK / StatEN
    std::string stateNote;        // Stat: PoznCZ ...
    std::string placeName;        // Mista: NazevCZ ...
    std::string phrase;           // Fraze: CZ / SK / EN
    std::string summary;          // Suma: SumaCZ ...
    std::string symbolNote;       // Symbol: NoteCZ ...
    std::string numerologyTitle;  // Numera: TitulCZ ...
    std::string numerologyText;   // Numera: TextCZ, TextSK, TextEn
    std::string celticTree;       // Kelt: StromCZ ...
    std::string celticText;       // Kelt: TextCZ, TextSK, TextEN
    std::string schemeName;       // Seznam of color.dbm: NazevCZ ...

    // The columns of language 0 (Czech), 1 (Slovak) or 2 (English); any other index is
    // taken as Czech.
    static LanguageColumns For(int language);
    // "jazyk" as stored: a decimal 0..2; anything else is Czech.
    static int FromSetting(const std::string& value);
};

}  // namespace orvelan
