// Editing the interpretation sets on a small texts database made from the shipped schema.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "store/Database.h"
#include "store/DatabaseError.h"
#include "store/InterpretationEditing.h"
#include "store/TempFolder.h"

using namespace orvelan;

namespace {

// Each test gets a fresh database file in its own temporary folder, so inserts, triggers and
// dropped tables never carry over to the next test.
class InterpretationEditingTest : public ::testing::Test {
protected:
    // Runs the whole shipped schema script, then lists two sets in Sady, 'Czech' on table VedurER
    // and 'Slovak' on AstroSK, which the tests use as the only two sets.
    void SetUp() override {
        db = Database(folder / "texty.dbm", Database::Mode::Create);
        std::ifstream schema(std::string(ORVELAN_SOURCE_DIR) + "/data/texty/schema.sql");
        std::stringstream sql;
        sql << schema.rdbuf();
        db.Exec(sql.str());
        db.Exec("INSERT INTO Sady (Nazev, Popis, Tbl) VALUES ('Czech', '', 'VedurER'), ('Slovak', '', 'AstroSK')");
    }
    // Reads the first column of the first row, giving -1 when the query returns no row.
    int Count(const std::string& sql) {
        Statement s = db.Prepare(sql);
        return s.Step() ? s.ColumnInt(0) : -1;
    }
    // Draws the given numbers in turn.
    static std::function<long()> Draws(std::vector<long> numbers) {
        // The counter sits behind a shared pointer, so every copy of the returned function
        // advances the same position; Draws({4711, 815, 12345678}) yields 4711, 815, 12345678,
        // then wraps to 4711.
        auto next = std::make_shared<std::size_t>(0);
        return [numbers, next] { return numbers[(*next)++ % numbers.size()]; };
    }

    orvelan::testing::TempFolder folder;
    Database db;
};

}  // namespace

// A key has eight fields, the first being the kind; Matching treats zero fields as wildcards,
// while CountExact compares all eight.
TEST_F(InterpretationEditingTest, MatchingUsesTheNonZeroFieldsAndCountExactTheWholeKey) {
    InterpretationEditing e(db);
    e.Insert("VedurER", {1, 1, 1, 0, 0, 0, 0, 0}, "Sun in Aries", "text");
    e.Insert("VedurER", {1, 1, 0, 5, 0, 0, 0, 0}, "Sun in house V", "text");
    e.Insert("VedurER", {1, 1, 0, 0, 3, 2, 0, 0}, "Sun square Moon", "text");
    e.Insert("VedurER", {2, 1, 0, 0, 0, 0, 0, 5}, "partner", "text");
    // The kind-2 "partner" row is left out, so only the three kind-1 rows match.
    EXPECT_EQ(e.Matching("VedurER", {1, 0, 0, 0, 0, 0, 0, 0}).size(), 3u);  // the kind only
    EXPECT_EQ(e.Matching("VedurER", {1, 1, 0, 0, 0, 0, 0, 0}).size(), 3u);  // the Sun
    // The third field narrows the Sun rows to the single row with 1 there.
    ASSERT_EQ(e.Matching("VedurER", {1, 1, 1, 0, 0, 0, 0, 0}).size(), 1u);
    EXPECT_EQ(e.Matching("VedurER", {1, 1, 1, 0, 0, 0, 0, 0})[0].Titul, "Sun in Aries");
    // Rows that merely contain the Sun do not count as the Sun's key.
    EXPECT_EQ(e.CountExact("VedurER", {1, 1, 0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(e.CountExact("VedurER", {1, 1, 0, 5, 0, 0, 0, 0}), 1);
    // A fixed star by its code reaches past a byte.
    e.Insert("VedurER", {1, 31, 0, 0, 1, 364, 0, 0}, "cusp I conjunct a star", "text");
    // The value 364 needs more than eight bits, so a narrower key field would not give back this
    // row.
    EXPECT_EQ(e.CountExact("VedurER", {1, 31, 0, 0, 1, 364, 0, 0}), 1);
}

TEST_F(InterpretationEditingTest, UpdateKeepsTheKeyAndTextsReadBackAsWritten) {
    InterpretationEditing e(db);
    const auto row = e.Insert("AstroSK", {1, 1, 1, 0, 0, 0, 0, 0}, "Slnko v Baranovi", "0012");
    e.UpdateText("AstroSK", row, "Slnko v Baranovi (nové)", "0013\nriadok");
    const auto rows = e.Matching("AstroSK", {1, 1, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, (TextKey{1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rows[0].Titul, "Slnko v Baranovi (nové)");
    EXPECT_EQ(rows[0].Vyklad, "0013\nriadok");
    e.Remove("AstroSK", row);
    EXPECT_TRUE(e.Matching("AstroSK", {1, 1, 0, 0, 0, 0, 0, 0}).empty());
}

TEST_F(InterpretationEditingTest, ANewSetTakesAFreeNumberAndGetsTableIndexAndRow) {
    InterpretationEditing e(db);
    db.Exec("CREATE TABLE \"4711\" (x integer)");
    // The first two numbers are taken (a table, a listed set); the third is free.
    db.Exec("INSERT INTO Sady (Nazev, Popis, Tbl) VALUES ('Listed', '', '815')");
    // The first draw is taken by a table and the second by a Sady row, so the third becomes the
    // name; the quote and SQL in the set name must be stored as plain text.
    const std::string name = e.CreateSet("Moje sada'; DROP TABLE Sady; --", "popis", Draws({4711, 815, 12345678}));
    EXPECT_EQ(name, "12345678");
    EXPECT_TRUE(e.IsSetTable(name));
    // The quote inside the literal is doubled to match the name exactly as given.
    EXPECT_EQ(Count("SELECT count(*) FROM Sady WHERE Tbl = '12345678' AND Nazev = 'Moje sada''; DROP TABLE Sady; --'"), 1);
    // The unique key index refuses a second text under the same key.
    e.Insert(name, {1, 1, 1, 0, 0, 0, 0, 0}, "t", "v");
    EXPECT_THROW(e.Insert(name, {1, 1, 1, 0, 0, 0, 0, 0}, "t", "v"), DatabaseError);
}

TEST_F(InterpretationEditingTest, ANewSetIsMadeWhollyOrNotAtAll) {
    InterpretationEditing e(db);
    // The trigger makes every insert into Sady fail, so creating the set cannot finish.
    db.Exec("CREATE TRIGGER refuse BEFORE INSERT ON Sady BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(e.CreateSet("New", "", Draws({777})), DatabaseError);
    // The set's table must not remain once its Sady row has been refused.
    EXPECT_FALSE(db.HasTable("777"));
}

TEST_F(InterpretationEditingTest, DeletingASetChoosesTheReplacementAndDropsInOneTransaction) {
    InterpretationEditing e(db);
    std::string replacement;
    // With AstroSK gone, VedurER is the only set left to offer as the replacement.
    EXPECT_EQ(e.DeleteSet("AstroSK", &replacement), InterpretationEditing::DeleteRefusal::None);
    EXPECT_EQ(replacement, "VedurER");
    EXPECT_FALSE(db.HasTable("AstroSK"));
    EXPECT_EQ(Count("SELECT count(*) FROM Sady WHERE Tbl = 'AstroSK'"), 0);
    // The last set stays.
    EXPECT_EQ(e.DeleteSet("VedurER", &replacement), InterpretationEditing::DeleteRefusal::LastSet);
    EXPECT_TRUE(db.HasTable("VedurER"));
    // A failing delete of the row leaves the table in place.
    const std::string made = e.CreateSet("Mine", "", Draws({42}));
    // Blocking the Sady row's delete must also undo dropping the set's table.
    db.Exec("CREATE TRIGGER keep BEFORE DELETE ON Sady BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_THROW(e.DeleteSet(made, &replacement), DatabaseError);
    EXPECT_TRUE(db.HasTable(made));
}

TEST_F(InterpretationEditingTest, TablesThatAreNoSetsAreNeverDropped) {
    InterpretationEditing e(db);
    // Each row points at a table that either is no set table or does not exist.
    db.Exec("INSERT INTO Sady (Nazev, Popis, Tbl) VALUES ('a', '', 'Sady'), ('b', '', 'Symbol'), "
            "('c', '', 'numera'), ('d', '', 'Missing'), ('e', '', 'Other')");
    // Other lacks the set key columns, while Unlisted below has them all but no Sady row; neither
    // may be dropped.
    db.Exec("CREATE TABLE Other (Typ integer, Titul text)");
    db.Exec("CREATE TABLE Unlisted (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer, Aspekt integer,"
            " Planeta2 integer, Znameni2 integer, Dum2 integer, Titul char(255), Vyklad text)");
    for (const char* t : {"Sady", "Symbol", "numera", "Missing", "Other", "Unlisted"}) {
        std::string replacement;
        EXPECT_EQ(e.DeleteSet(t, &replacement), InterpretationEditing::DeleteRefusal::NotASet) << t;
        EXPECT_TRUE(replacement.empty()) << t;
    }
    // Missing is not checked here because no table of that name was ever made.
    for (const char* t : {"Sady", "Symbol", "Numera", "Other", "Unlisted"}) EXPECT_TRUE(db.HasTable(t)) << t;
}
