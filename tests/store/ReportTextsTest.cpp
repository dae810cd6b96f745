// The texts the reports read: an interpretation set loaded once and asked by key, the degree
// symbols and the Celtic trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/Database.h"
#include "store/ReportTexts.h"
#include "store/TempFolder.h"

namespace orvelan {
namespace {

using testing::TempFolder;

// Eight integer key columns in the order of InterpretationKey's fields, then Titul and Vyklad.
// AddRow binds its ten values in exactly this order.
const char* kSetColumns =
    " (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer, Aspekt integer, Planeta2 integer,"
    " Znameni2 integer, Dum2 integer, Titul char(255), Vyklad text)";

// The table name passes through QuoteIdentifier, which is what lets a later test add a row to a
// table whose name holds a double quote. Vyklad is always "text of " followed by the title.
void AddRow(Database& db, const std::string& table, const InterpretationKey& k, const std::string& title) {
    db.Prepare("INSERT INTO " + Database::QuoteIdentifier(table) + " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .BindAll(k.Typ, k.Planeta1, k.Znameni1, k.Dum1, k.Aspekt, k.Planeta2, k.Znameni2, k.Dum2, title, "text of " + title)
        .Run();
}

// A texts database with the listed set "Fixture" and an unlisted table "Stray".
struct Texty {
    // dir is declared before db. The folder therefore exists when the database file is created,
    // and it is removed only after the connection, since members are destroyed in reverse order.
    TempFolder dir;
    Database db{dir / "texty.dbm", Database::Mode::Create};
    // Sady lists only Fixture. Stray has the same columns and a row but no listing, so the loading
    // tests can tell a listed table from one that merely exists.
    Texty() {
        db.Exec("CREATE TABLE Sady (Nazev TEXT NOT NULL, Popis TEXT, Tbl TEXT NOT NULL UNIQUE);"
                "INSERT INTO Sady VALUES ('Fixture set', '', 'Fixture');");
        db.Exec(std::string("CREATE TABLE Fixture") + kSetColumns + ";");
        db.Exec(std::string("CREATE TABLE Stray") + kSetColumns + ";");
        AddRow(db, "Stray", {1, 1, 1, 0, 0, 0, 0, 0}, "stray");
    }
};

std::vector<std::string> Titles(const std::vector<const InterpretationRow*>& rows) {
    std::vector<std::string> t;
    for (const auto* r : rows) t.push_back(r->Titul);
    return t;
}

TEST(InterpretationTexts, QueriesTakeTextsForAnySignOrHouseInKeyOrder) {
    // The rows are given out of key order, and Find returns them sorted by key, as the expected
    // lists show.
    const InterpretationTexts set({
        {{1, 1, 1, 5, 0, 0, 0, 0}, "Sun Aries 5", ""},
        {{1, 1, 0, 0, 0, 0, 0, 0}, "Sun", ""},
        {{1, 1, 1, 0, 0, 0, 0, 0}, "Sun Aries", ""},
        {{1, 1, 0, 5, 0, 0, 0, 0}, "Sun 5", ""},
        {{1, 1, 2, 0, 0, 0, 0, 0}, "Sun Taurus", ""},
        {{1, 1, 0, 0, 1, 2, 0, 0}, "Sun conj Moon", ""},
        {{1, 1, 0, 0, 1, 2, 0, 7}, "Sun conj Moon in 7", ""},
        {{1, 1, 0, 0, 3, 2, 0, 0}, "Sun square Moon", ""},
        {{1, 31, 0, 0, 0, 0, 0, 0}, "cusp I", ""},
        {{1, 31, 1, 0, 0, 0, 0, 0}, "cusp I Aries", ""},
        {{3, 1, 0, 0, 0, 0, 0, 4}, "transit Sun in 4", ""},
        {{3, 1, 0, 0, 0, 0, 0, 0}, "transit Sun", ""},
        {{1, 330, 0, 0, 0, 0, 0, 0}, "a star", ""},
    });
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        InterpretationKey query;
        KeyMatch match;
        V expected;
    };
    // With Loose, a stored sign or house of 0 matches any query value. A query sign of 0, or a
    // query house of 13, matches only stored 0. The aspect kind must equal the query's, and Exact
    // needs every field equal. For the query with sign 1 and house 5, the stored pairs (0,0),
    // (0,5), (1,0) and (1,5) all match, ordered by sign and then by house.
    const Case cases[] = {
        // Sign first, then house, each ascending: the text for any sign comes first.
        {"sign and house", {1, 1, 1, 5, 0, 0, 0, 0}, KeyMatch::Loose, V{"Sun", "Sun 5", "Sun Aries", "Sun Aries 5"}},
        {"house unknown takes only texts for any house", {1, 1, 1, 13, 0, 0, 0, 0}, KeyMatch::Loose, V{"Sun", "Sun Aries"}},
        {"sign 0 takes only texts for any sign", {1, 1, 0, 13, 0, 0, 0, 0}, KeyMatch::Loose, V{"Sun"}},
        {"aspect, second object's house unknown", {1, 1, 1, 13, 1, 2, 3, 13}, KeyMatch::Loose, V{"Sun conj Moon"}},
        {"aspect, second object in its house", {1, 1, 1, 13, 1, 2, 3, 7}, KeyMatch::Loose, V{"Sun conj Moon", "Sun conj Moon in 7"}},
        {"the aspect kind is exact", {1, 1, 1, 13, 2, 2, 3, 7}, KeyMatch::Loose, V{}},
        {"a cusp in its sign, exactly", {1, 31, 1, 0, 0, 0, 0, 0}, KeyMatch::Exact, V{"cusp I Aries"}},
        {"a transit in a natal house, exactly", {3, 1, 0, 0, 0, 0, 0, 4}, KeyMatch::Exact, V{"transit Sun in 4"}},
        {"another kind of text", {2, 1, 0, 0, 0, 0, 0, 4}, KeyMatch::Exact, V{}},
        {"codes above 255 unchanged", {1, 330, 5, 13, 0, 0, 0, 0}, KeyMatch::Loose, V{"a star"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Titles(set.Find(c.query, c.match)), c.expected) << c.what;
}

TEST(InterpretationTexts, LoadsTheSetThatSadyListsUnderItsOwnName) {
    Texty t;
    // Moon is added before Sun. The raw insert below stores Vyklad as the literal text '0012',
    // which Load returns with its zeros kept.
    AddRow(t.db, "Fixture", {1, 2, 0, 0, 0, 0, 0, 0}, "Moon");
    AddRow(t.db, "Fixture", {1, 1, 0, 0, 0, 0, 0, 0}, "Sun");
    t.db.Prepare("INSERT INTO Fixture VALUES (1, 3, 0, 0, 0, 0, 0, 0, 'leading zeros', '0012')").Run();
    // The lower-case "fixture" still finds the set that Sady lists as Fixture, so the lookup
    // ignores letter case.
    const auto set = InterpretationTexts::Load(t.db, "fixture");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->size(), 3u);
    EXPECT_EQ(set->rows()[0].Titul, "Sun");  // key order, not insertion order
    EXPECT_EQ(set->rows()[2].Vyklad, "0012");
}

TEST(InterpretationTexts, RefusesTablesSadyDoesNotListAndNeverPutsTheGivenNameIntoSql) {
    Texty t;
    // Both names fail because Sady does not list them. The second would have dropped Sady had it
    // reached the SQL text, and the check below shows Sady is still there.
    EXPECT_FALSE(InterpretationTexts::Load(t.db, "Stray"));
    EXPECT_FALSE(InterpretationTexts::Load(t.db, "Fixture\"; DROP TABLE Sady; --"));
    EXPECT_TRUE(t.db.HasTable("Sady"));
    // Listed, but its table is gone.
    t.db.Exec("INSERT INTO Sady VALUES ('Gone', '', 'Gone');");
    EXPECT_FALSE(InterpretationTexts::Load(t.db, "Gone"));
    // A listed name with a quote in it is read as the identifier it is.
    t.db.Exec("INSERT INTO Sady VALUES ('Odd', '', 'Odd\"Name');");
    t.db.Exec(std::string("CREATE TABLE \"Odd\"\"Name\"") + kSetColumns + ";");
    AddRow(t.db, "Odd\"Name", {1, 1, 0, 0, 0, 0, 0, 0}, "odd");
    // The table name comes from Sady's Tbl column and is quoted, so the embedded quote stays part
    // of the identifier.
    const auto odd = InterpretationTexts::Load(t.db, "Odd\"Name");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->size(), 1u);
}

TEST(DegreeSymbols, ReadTheNotesOfTheLanguage) {
    Texty t;
    t.db.Exec("CREATE TABLE Symbol (Uhel INTEGER NOT NULL, Typ INTEGER NOT NULL, NoteCZ TEXT, NoteSK TEXT, NoteEN TEXT,"
              " UNIQUE (Uhel, Typ));"
              "INSERT INTO Symbol VALUES (0, 1, 'nula', 'nula', 'zero');"
              "INSERT INTO Symbol VALUES (359, 3, 'posledni', 'posledny', 'last');"
              "INSERT INTO Symbol VALUES (29, 2, NULL, NULL, NULL);");
    // Note takes Typ first and Uhel second, as the rows show. A row whose note is NULL gives an
    // empty string, while a pair with no row, such as Uhel 360, gives nullopt.
    const DegreeSymbols en(t.db, LanguageColumns::For(language::English));
    EXPECT_EQ(en.Note(1, 0), std::optional<std::string>("zero"));
    EXPECT_EQ(en.Note(3, 359), std::optional<std::string>("last"));
    EXPECT_EQ(en.Note(2, 29), std::optional<std::string>(""));  // a row with an empty note
    EXPECT_EQ(en.Note(1, 1), std::nullopt);
    EXPECT_EQ(en.Note(1, 360), std::nullopt);
    EXPECT_EQ(DegreeSymbols(t.db, LanguageColumns::For(language::Slovak)).Note(3, 359), std::optional<std::string>("posledny"));
}

TEST(CelticTrees, ReadTheTreesOfTheLanguage) {
    TempFolder dir;
    Database kelt(dir / "kelt.dbm", Database::Mode::Create);
    kelt.Exec("CREATE TABLE Kelt (ID INTEGER PRIMARY KEY, StromCZ TEXT, StromSK TEXT, StromEN TEXT, TextCZ TEXT, TextSK TEXT,"
              " TextEN TEXT);"
              "INSERT INTO Kelt VALUES (14, 'Jedle', 'Jedla', 'Fir', 'cz', 'sk', 'en');");
    // The language picks the columns: StromCZ and TextCZ for Czech, StromEN for English. An ID
    // with no row gives an empty result.
    const CelticTrees cs(kelt, LanguageColumns::For(language::Czech));
    ASSERT_TRUE(cs.Find(14));
    EXPECT_EQ(cs.Find(14)->Strom, "Jedle");
    EXPECT_EQ(cs.Find(14)->Text, "cz");
    EXPECT_EQ(CelticTrees(kelt, LanguageColumns::For(language::English)).Find(14)->Strom, "Fir");
    EXPECT_FALSE(cs.Find(1));
}

}  // namespace
}  // namespace orvelan
