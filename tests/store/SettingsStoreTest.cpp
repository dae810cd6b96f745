#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include "store/Database.h"
#include "store/ProgramFolder.h"

namespace orvelan {
namespace {

using testing::ProgramFolder;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = Database(dir.File("personal").string());
        db.Exec("DELETE FROM Sets WHERE Klic = 'BColorC1_3'");
        db.Exec("INSERT INTO Sets (Klic, Value) VALUES ('Empty', ''), ('TrueWord', 'true'), ('Yes', 'yes'),"
                " ('Two', '2'), ('One', '1'), ('Zero', '0'), ('BColorC1_3', 'clBlue'), ('Num', '42'), ('Bad', '4x')");
    }
    std::string StoredValue(const std::string& key) {
        // Through a second connection: what is in the file, not in memory.
        Database other(dir.File("personal").string(), Database::Mode::ReadOnly);
        Statement s = other.Prepare("SELECT Value, count(*) FROM Sets WHERE Klic = ? COLLATE NOCASE");
        s.Bind(1, key);
        s.Step();
        return s.ColumnInt(1) == 1 ? s.ColumnText(0) : "<" + std::to_string(s.ColumnInt(1)) + " rows>";
    }
    ProgramFolder dir;
    Database db;
};

TEST_F(SettingsStoreTest, ReadingRules) {
    SettingsStore settings(db);
    struct Case {
        const char* key;
        const char* asString;  // GetString with default "dflt"
        bool asBoolDefTrue;    // GetBool with default true
    };
    const Case cases[] = {
        {"Empty", "dflt", false},          // empty value: the default as text, false as a flag
        {"TrueWord", "true", false},       // only "1" is true
        {"Yes", "yes", false},
        {"Two", "2", false},
        {"One", "1", true},
        {"Zero", "0", false},
        {"NoSuchKey", "dflt", true},       // no row: the default in both
        {"bcolorc1_3", "clBlue", false},   // keys ignore letter case
        {"BCOLORC1_3", "clBlue", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settings.GetString(c.key, "dflt"), c.asString) << c.key;
        EXPECT_EQ(settings.GetBool(c.key, true), c.asBoolDefTrue) << c.key;
    }
    EXPECT_FALSE(settings.GetBool("NoSuchKey", false));
    EXPECT_EQ(settings.GetInt("Num", 7), 42);
    EXPECT_EQ(settings.GetInt("Bad", 7), 7);
    EXPECT_EQ(settings.GetInt("Empty", 7), 7);
}

TEST_F(SettingsStoreTest, WritesAreVisibleAtOnceAndInTheFile) {
    SettingsStore settings(db);
    settings.SetString("NewKey", "abc");
    EXPECT_EQ(settings.GetString("newkey", ""), "abc");
    EXPECT_EQ(StoredValue("NewKey"), "abc");

    // A key written in another letter case updates the one row.
    settings.SetString("bcolorc1_3", "clRed");
    EXPECT_EQ(settings.GetString("BColorC1_3", ""), "clRed");
    EXPECT_EQ(StoredValue("BColorC1_3"), "clRed");

    settings.SetBool("Flag", true);
    EXPECT_EQ(StoredValue("Flag"), "1");
    settings.SetBool("Flag", false);
    EXPECT_EQ(StoredValue("Flag"), "0");
    EXPECT_FALSE(settings.GetBool("Flag", true));

    // A second store over the same file sees everything.
    SettingsStore again(db);
    EXPECT_EQ(again.GetString("NEWKEY", ""), "abc");
}

}  // namespace
}  // namespace orvelan
