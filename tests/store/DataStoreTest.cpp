/*
 * Drives a DataStore built over a program folder through its start-up choices. These are the
 * first-start language picked from the locale, selection of the interpretation set and its stored
 * setting, the language switch of phrases, balance texts and column names, and the loading of
 * rulers, orbs and minor bodies into an engine state. Every test begins from a store whose Start
 * returned Continue, and checks results through the store's accessors and directly in its database
 * files.
 */
#include "store/DataStore.h"

#include <gtest/gtest.h>

#include "engine/EngineState.h"
#include "store/EngineTables.h"
#include "store/ProgramFolder.h"

namespace orvelan {
namespace {

using testing::ProgramFolder;
using testing::RecordedMessages;

// dir and messages are declared before store, so both exist when store's initializer reads
// dir.path() and takes messages; moving store above them would hand it unconstructed members.
class DataStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(store.Start(), StartupResult::Continue); }
    ProgramFolder dir;
    RecordedMessages messages;
    DataStore store{dir.path(), messages};
};

TEST_F(DataStoreTest, FirstStartTakesTheLanguageFromTheLocale) {
    struct Case {
        const char* locale;
        const char* jazyk;
        const char* set;
    };
    // Only the language part counts: any tag starting with cs or sk, with or without region and
    // encoding, picks 0 or 1. Every other locale falls to 2 with the AstroEN set.
    const Case cases[] = {
        {"cs-CZ", "0", "VedurER"}, {"sk-SK", "1", "AstroSK"},       {"de-AT", "2", "AstroEN"},
        {"cs", "0", "VedurER"},    {"sk_SK.UTF-8", "1", "AstroSK"}, {"en-US", "2", "AstroEN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Raises the first-start flag again, so each case is a first start on the same store.
        store.settings().SetBool("Prvni", true);
        EXPECT_TRUE(store.ChooseFirstStartLanguage(c.locale));
        EXPECT_EQ(store.settings().GetString("jazyk", ""), c.jazyk);
        EXPECT_EQ(store.settings().GetString("Sada", ""), c.set);
        EXPECT_EQ(store.interpretationSets().currentTable(), c.set);
        EXPECT_FALSE(store.settings().GetBool("Prvni", true));
        // The next start keeps the language whatever the locale.
        EXPECT_FALSE(store.ChooseFirstStartLanguage("cs-CZ"));
        EXPECT_EQ(store.settings().GetString("jazyk", ""), c.jazyk);
    }
}

TEST_F(DataStoreTest, ShippedSettingsAskForTheFirstStartChoice) {
    EXPECT_TRUE(store.settings().GetBool("Prvni", false));
}

// The table exists in texty.dbm but not in the set list. It still becomes current and is quoted as
// an identifier, since its name is all digits, yet the stored Sada falls to the first listed set.
TEST_F(DataStoreTest, SelectingAnUnlistedSetStoresTheFirstListedOne) {
    store.files().texty().Exec("CREATE TABLE \"12345678\" (Typ integer, Titul char(255))");
    store.interpretationSets().Select("12345678");
    EXPECT_EQ(store.interpretationSets().currentTable(), "12345678");
    EXPECT_EQ(store.interpretationSets().QuotedCurrentTable(), "\"12345678\"");
    const auto sets = store.interpretationSets().List();
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(store.settings().GetString("Sada", ""), sets.front().Tbl);

    store.interpretationSets().Select("AstroSK");
    EXPECT_EQ(store.settings().GetString("Sada", ""), "AstroSK");
}

// Whichever table is picked, it must be one that texty.dbm really has.
TEST_F(DataStoreTest, StoredSetWhoseTableIsGoneFallsBackToAnExistingOne) {
    store.settings().SetString("Sada", "Dropped");
    store.interpretationSets().SelectStored();
    EXPECT_TRUE(store.files().texty().HasTable(store.interpretationSets().currentTable()));
}

TEST_F(DataStoreTest, LanguageSelectsColumnsPhrasesAndBalanceTexts) {
    Database& program = store.files().program();
    // Suma rows go in with ID 2 before ID 1, so the expected order a, b shows the texts are taken
    // in ID order.
    program.Exec("DELETE FROM Fraze; DELETE FROM Suma;"
                 "INSERT INTO Fraze (ID, CZ, SK, EN) VALUES (105, 'Orvelan CZ', 'Orvelan SK', 'Orvelan EN');"
                 "INSERT INTO Suma (ID, SumaCZ, SumaSK, SumaEN) VALUES (2, 'b-cz', 'b-sk', 'b-en'), (1, 'a-cz', 'a-sk', 'a-en')");
    store.phrases().Reload();
    auto engine = MakeEngineState();
    // Each row gives phrase 105, the two balance texts and three column names; for language 2 the
    // numerology column is spelled TextEn, unlike the celtic TextEN.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"Orvelan CZ", "a-cz", "b-cz", "NazevCZ", "TextCZ", "TextCZ"}},
        {1, {"Orvelan SK", "a-sk", "b-sk", "NazevSK", "TextSK", "TextSK"}},
        {2, {"Orvelan EN", "a-en", "b-en", "NazevEN", "TextEn", "TextEN"}},
    };
    for (const auto& [language, expected] : cases) {
        store.SetLanguage(language, engine.get());
        EXPECT_EQ(store.phrases().Phrase(105), expected[0]);
        EXPECT_EQ(engine->sumaTexts, (std::vector<std::string>{expected[1], expected[2]}));
        EXPECT_EQ(store.columns().placeName, expected[3]);
        EXPECT_EQ(store.columns().numerologyText, expected[4]);
        EXPECT_EQ(store.columns().celticText, expected[5]);
    }
    // An unknown phrase ID gives an empty string.
    EXPECT_EQ(store.phrases().Phrase(99999), "");
}

TEST_F(DataStoreTest, EngineTablesComeFromTheStore) {
    SettingsStore& settings = store.settings();
    // Shipped rulers are the usual ones; a missing or unusable key falls back to the usual
    // ruler of that sign (the Sun for Leo only).
    EXPECT_EQ(EngineTables::LoadRulers(settings), EngineTables::UsualRulers());
    // Reload makes the settings see the deleted Vladce8 row before the SetString calls below.
    store.files().personal().Exec("DELETE FROM Sets WHERE Klic = 'Vladce8'");
    settings.Reload();
    settings.SetString("Vladce1", "6");   // Aries: Jupiter by choice
    settings.SetString("Vladce2", "11");  // not a planet
    settings.SetString("Vladce3", "x");
    const auto rulers = EngineTables::LoadRulers(settings);
    EXPECT_EQ(rulers[1], 6);
    EXPECT_EQ(rulers[2], 4);   // Taurus: Venus
    EXPECT_EQ(rulers[3], 3);   // Gemini: Mercury
    EXPECT_EQ(rulers[8], 10);  // Scorpio: Pluto

    // The orb table round-trips through its 108 rows in stored order.
    OrbTable orbs;
    // Six blocks of 18 rows, with 18 columns each. (b*7 + r + c) % 13 changes by one between
    // neighbouring cells, so a swapped row or column would show up in the comparison.
    for (std::size_t b = 0; b < 6; ++b)
        for (std::size_t r = 1; r <= 18; ++r)
            for (std::size_t c = 1; c <= 18; ++c) orbs.v[b][r][c] = static_cast<std::uint8_t>((b * 7 + r + c) % 13);
    store.SaveOrbTable(orbs);
    int rows = 0;
    const OrbTable back = EngineTables::LoadOrbTable(store.files().personal(), &rows);
    EXPECT_EQ(rows, 108);
    EXPECT_EQ(back.v, orbs.v);
    // Offset 20 is block 20 / 18 = 1 and row 20 % 18 + 1 = 3. So o1 must be (7 + 3 + 1) % 13 = 11
    // and o18 must be (7 + 3 + 18) % 13 = 2.
    Statement third = store.files().personal().Prepare("SELECT o1, o18 FROM Orbis ORDER BY rowid LIMIT 1 OFFSET 20");
    ASSERT_TRUE(third.Step());  // row 21 = block 1 (the sextile), group 3
    EXPECT_EQ(third.ColumnInt(0), (7 + 3 + 1) % 13);
    EXPECT_EQ(third.ColumnInt(1), (7 + 3 + 18) % 13);

    Database& program = store.files().program();
    // Pallas goes in before Ceres, so Ceres at index 0 shows the bodies are read in ID order.
    program.Exec("DELETE FROM Asteroid;"
                 "INSERT INTO Asteroid (ID, Nazev, JD, Epoch, m, w, n, i, e, Den) VALUES"
                 " (2, 'Pallas', 2451545.0, 2000, 1, 2, 3, 4, 0.2, 2.77),"
                 " (1, 'Ceres', 2451545.0, 2000, 7.5, 72.5, 80.5, 10.5, 0.078, 2.767)");
    auto engine = MakeEngineState();
    store.LoadEngineTables(*engine);
    ASSERT_EQ(engine->minorBodies.size(), 2u);
    EXPECT_EQ(engine->minorBodies[0].Nazev, "Ceres");
    EXPECT_EQ(engine->minorBodies[0].n, 80.5);
    EXPECT_EQ(engine->minorBodies[1].Den, 2.77);
    EXPECT_EQ(engine->orbs.v, orbs.v);
    EXPECT_EQ(engine->rulers[1], 6);
    // The engine holds the store's own settings and phrases by address, so the store must outlive
    // any use of them through the engine.
    EXPECT_EQ(engine->settings, &store.settings());
    EXPECT_EQ(engine->phrases, &store.phrases());
}

}  // namespace
}  // namespace orvelan
