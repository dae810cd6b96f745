// The shipped numerology texts: a text in each language for every key a birth date can give,
// and the store's reads and writes of one key.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/Numerology.h"
#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/NumerologyTexts.h"
#include "store/TempFolder.h"

namespace orvelan {
namespace {

// Counts blank-separated words: `>>` skips any run of spaces, tabs or line breaks, so "a  b\nc"
// gives 3 and an empty string gives 0.
int Words(const std::string& s) {
    std::istringstream in(s);
    int n = 0;
    for (std::string w; in >> w;) ++n;
    return n;
}

TEST(NumerologyTexts, EveryKeyOfTheDatesHasATextInEachLanguage) {
    // Every digit count of every date 1601..3000 (and every life number).
    std::set<std::pair<int, int>> counts;
    std::set<int> lives;
    // Steps one day at a time from the first to the last encoded day, both included, and decodes
    // each day back to year, month and day, so the numerology sees only real calendar dates.
    for (double d = EncodeCivil(1601, 1, 1); d <= EncodeCivil(3000, 12, 31); d += 1.0) {
        const CivilDateTime t = DecodeCivil(d);
        const Numerology n = ComputeNumerology(t.year, t.month, t.day);
        lives.insert(n.life);
        // count is read at indexes 1..9. Each pair (digit, stored count) is a key that a type-2
        // text must exist for, as the check below looks it up.
        for (int k = 1; k <= 9; ++k) counts.insert({k, n.count[static_cast<std::size_t>(k)]});
    }
    // Over these dates the life numbers must take nine distinct values, so every life-number text
    // is reached.
    EXPECT_EQ(lives.size(), 9u);
    Database texty(std::string(ORVELAN_PROGRAM_DIR) + "/texty.dbm", Database::Mode::ReadOnly);
    for (int language : {0, 1, 2}) {
        const NumerologyTexts texts(texty, LanguageColumns::For(language));
        // A key passes only with a row, a non-empty title and a text of 40..120 words. The
        // streamed language and key name the failing text.
        auto check = [&](int typ, int cislo, int krat) {
            const auto row = texts.Find(typ, cislo, krat);
            ASSERT_TRUE(row.has_value()) << language << ": " << typ << " " << cislo << " " << krat;
            EXPECT_FALSE(row->Titul.empty());
            const int words = Words(row->Text);
            EXPECT_GE(words, 40) << language << ": " << typ << " " << cislo << " " << krat;
            EXPECT_LE(words, 120) << language << ": " << typ << " " << cislo << " " << krat;
        };
        // Life-number texts are type 1 with count 0. Digit-count texts are type 2, keyed by digit
        // and count.
        for (int l : lives) check(1, l, 0);
        for (const auto& [digit, count] : counts) check(2, digit, count);
    }
}

TEST(NumerologyTexts, KeysAreUniqueAndWrittenInTheLanguageColumns) {
    testing::TempFolder folder;
    Database db((folder.path() / "t.dbm").string(), Database::Mode::Create);
    // The unique index on (Typ, Cislo, Krat) is what makes a second insert of one key fail.
    db.Exec("CREATE TABLE Numera (Cislo INTEGER NOT NULL, Krat INTEGER NOT NULL, Typ INTEGER, TitulCZ TEXT, "
            "TitulSK TEXT, TitulEN TEXT, TextCZ TEXT, TextSK TEXT, TextEn TEXT);"
            "CREATE UNIQUE INDEX NumeraKey ON Numera (Typ, Cislo, Krat);");
    NumerologyTexts english(db, LanguageColumns::For(2));
    EXPECT_TRUE(english.Insert({2, 3, 2, "Number 3: 2x", "Two threes."}));
    EXPECT_FALSE(english.Insert({2, 3, 2, "again", "again"}));
    // Find matches the type as well: the row is type 2, so type 1 with the same number and count
    // finds nothing.
    EXPECT_FALSE(english.Find(1, 3, 2).has_value());
    // The Czech columns of the same row are still empty; an update writes only them.
    NumerologyTexts czech(db, LanguageColumns::For(0));
    // The English insert created the row, so its Czech text reads back as "" rather than as no
    // row.
    EXPECT_EQ(czech.Find(2, 3, 2)->Text, "");
    EXPECT_TRUE(czech.Update({2, 3, 2, "Číslo 3: 2x", "Dvě trojky."}));
    EXPECT_EQ(english.Find(2, 3, 2)->Text, "Two threes.");
    EXPECT_EQ(czech.Find(2, 3, 2)->Text, "Dvě trojky.");
    // Remove deletes the whole row, so no language finds it afterwards. Update of a missing key
    // returns false and creates nothing.
    EXPECT_TRUE(czech.Remove(2, 3, 2));
    EXPECT_FALSE(english.Find(2, 3, 2).has_value());
    EXPECT_FALSE(czech.Update({2, 3, 2, "x", "y"}));
}

}  // namespace
}  // namespace orvelan
