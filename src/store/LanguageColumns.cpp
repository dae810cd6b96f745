/*
 * Builds the column names of a language by appending its suffix to fixed stems, and reads the
 * stored language setting.
 */
#include "store/LanguageColumns.h"

namespace orvelan {

LanguageColumns LanguageColumns::For(int lang) {
    // Out-of-range indexes become Czech before kSuffix is indexed, so the index used is always
    // 0..2.
    if (lang < language::Czech || lang > language::English) lang = language::Czech;
    static const char* const kSuffix[] = {"CZ", "SK", "EN"};
    LanguageColumns c;
    c.language = lang;
    c.suffix = kSuffix[lang];
    c.stateName = "Stat" + c.suffix;
    c.stateNote = "Pozn" + c.suffix;
    c.placeName = "Nazev" + c.suffix;
    c.phrase = c.suffix;
    c.summary = "Suma" + c.suffix;
    c.symbolNote = "Note" + c.suffix;
    c.numerologyTitle = "Titul" + c.suffix;
    // The English text columns are spelled differently in the two tables.
    c.numerologyText = lang == language::English ? "TextEn" : "Text" + c.suffix;
    c.celticTree = "Strom" + c.suffix;
    c.celticText = lang == language::English ? "TextEN" : "Text" + c.suffix;
    c.schemeName = "Nazev" + c.suffix;
    return c;
}

int LanguageColumns::FromSetting(const std::string& value) {
    // Only the exact texts "1" and "2" select Slovak and English, so " 1" or "01" give Czech.
    if (value == "1") return language::Slovak;
    if (value == "2") return language::English;
    return language::Czech;
}

}  // namespace orvelan
