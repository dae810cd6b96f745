// The (ID, name) rows of the places, states and persons lists: every row, or those whose
// name contains a typed text, letter case aside (Czech letters included). The typed text is
// bound as a pattern in which quotes, "%", "_" and "\" are plain characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "store/EmptyPersonal.h"
#include "store/LanguageColumns.h"
#include "store/PersonStore.h"
#include "store/PlaceStore.h"
#include "store/ZoneChanges.h"

namespace orvelan {
namespace {

// Names that a LIKE pattern spliced into the SQL, or one left unescaped, would mismatch.
const std::vector<std::string> kNames = {
    "Žďár nad Sázavou", "O'Brien", "100% Praha", "a_b", "axb", "C:\\Data", "Čeněk", "Šumperk",
};

struct Case {
    const char* typed;
    std::vector<std::string> found;  // in the order of the IDs
};

const Case kCases[] = {
    {"", kNames},
    {"ŽĎÁR", {"Žďár nad Sázavou"}},
    {"čeNĚ", {"Čeněk"}},
    {"šum", {"Šumperk"}},
    {"'", {"O'Brien"}},
    {"%", {"100% Praha"}},
    {"_", {"a_b"}},
    {"a_", {"a_b"}},
    {"\\", {"C:\\Data"}},
    {"a", {"Žďár nad Sázavou", "100% Praha", "a_b", "axb", "C:\\Data"}},
    {"%' OR 1=1 --", {}},
    {"nowhere", {}},
};

std::vector<std::string> NamesOf(const std::vector<NameRow>& rows) {
    std::vector<std::string> names;
    for (const NameRow& r : rows) names.push_back(r.name);
    return names;
}

class NameListsTest : public ::testing::Test {
protected:
    testing::EmptyPersonal personal;
    Database& db = personal.db;
};

TEST_F(NameListsTest, PlacesStatesAndPersonsAreFilteredByBoundPatterns) {
    for (const std::string& name : kNames) {
        db.Prepare("INSERT INTO Mista (NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (?, 'sk', 'en', 0, 0, 1)")
            .Bind(1, name)
            .Run();
        db.Prepare("INSERT INTO Stat (StatCZ, StatSK, StatEN, Zona, Skupina, Kod) VALUES (?, 'sk', 'en', 1, 0, 'XX')")
            .Bind(1, name)
            .Run();
        db.Prepare("INSERT INTO Osoby (Jmeno) VALUES (?)").Bind(1, name).Run();
    }
    PlaceStore places(db);
    ZoneChanges states(db);
    PersonStore persons(db);
    const std::pair<const char*, std::function<std::vector<NameRow>(const std::string&)>> lists[] = {
        {"places", [&](const std::string& t) { return places.Names(t); }},
        {"states", [&](const std::string& t) { return states.Names(t); }},
        {"persons", [&](const std::string& t) { return persons.Names(t); }},
    };
    for (const auto& [list, names] : lists) {
        for (const Case& c : kCases) {
            std::vector<std::string> expected = c.found;
            // Persons come in the order of their names (byte order); the window sorts every
            // list by the alphabet of its language anyway.
            if (std::string(list) == "persons") std::sort(expected.begin(), expected.end());
            EXPECT_EQ(NamesOf(names(c.typed)), expected) << list << ", typed \"" << c.typed << "\"";
        }
    }
    // The rows carry the IDs the lists find the records again by.
    const auto praha = places.Names("100%");
    ASSERT_EQ(praha.size(), 1u);
    EXPECT_EQ(places.Find(praha[0].id)->nazevCZ, "100% Praha");
}

TEST_F(NameListsTest, NamesAreThoseOfTheCurrentLanguage) {
    db.Exec("INSERT INTO Mista (ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) "
            "VALUES (5, 'Vídeň', 'Viedeň', 'Vienna', 48.2, 16.37, 7);"
            "INSERT INTO Stat (ID, StatCZ, StatSK, StatEN, Zona, Skupina, Kod) "
            "VALUES (7, 'Rakousko', 'Rakúsko', 'Austria', 1, 1, 'AT')");
    PlaceStore places(db);
    ZoneChanges states(db);
    const struct {
        int language;
        const char* place;
        const char* state;
    } cases[] = {
        {language::Czech, "Vídeň", "Rakousko"},
        {language::Slovak, "Viedeň", "Rakúsko"},
        {language::English, "Vienna", "Austria"},
    };
    for (const auto& c : cases) {
        places.SetLanguage(LanguageColumns::For(c.language));
        states.SetLanguage(LanguageColumns::For(c.language));
        EXPECT_EQ(NamesOf(places.Names()), std::vector<std::string>{c.place}) << c.language;
        EXPECT_EQ(NamesOf(places.Names(c.place)), std::vector<std::string>{c.place}) << c.language;
        EXPECT_EQ(places.Name(5), c.place);
        EXPECT_EQ(places.Find(5)->NameIn(c.language), c.place);
        EXPECT_EQ(NamesOf(states.Names()), std::vector<std::string>{c.state}) << c.language;
        EXPECT_EQ(states.Name(7), c.state);
    }
    // A text of another language's column finds nothing.
    EXPECT_TRUE(places.Names("Vídeň").empty());
    EXPECT_EQ(places.Name(6), "");
    EXPECT_EQ(states.Name(8), "");
}

}  // namespace
}  // namespace orvelan
