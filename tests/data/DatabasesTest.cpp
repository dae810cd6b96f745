// The five databases the build writes into the program folder, and the generator itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "store/ColorText.h"
#include "store/Database.h"
#include "store/TempFolder.h"

namespace orvelan {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Each name gives a .dbm file in the program folder and a source folder under data.
const char* const kBases[] = {"personal", "program", "texty", "kelt", "color"};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Table names created by the SQL scripts of one database's source folder.
std::set<std::string> TablesInSources(const std::string& base) {
    std::set<std::string> names;
    // Case-insensitive, with an optional IF NOT EXISTS and an optional opening quote; the group
    // captures the word characters of the name.
    const std::regex create(R"(create\s+table\s+(?:if\s+not\s+exists\s+)?["']?(\w+))", std::regex::icase);
    for (const auto& entry : fs::directory_iterator(fs::path(ORVELAN_SOURCE_DIR) / "data" / base)) {
        // Only .sql scripts are scanned for CREATE TABLE; other files in the folder are ignored.
        if (entry.path().extension() != ".sql") continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), create), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

TEST(ShippedDatabases, OpenPassTheIntegrityCheckAndHoldEveryTable) {
    for (const char* base : kBases) {
        SCOPED_TRACE(base);
        // The file name is the base name plus ".dbm".
        const fs::path file = fs::path(ORVELAN_PROGRAM_DIR) / (std::string(base) + ".dbm");
        ASSERT_TRUE(fs::exists(file));
        Database db(file.string(), Database::Mode::ReadOnly);
        EXPECT_TRUE(db.IntegrityCheck());
        const auto tables = TablesInSources(base);
        // An empty set would let the loop below pass with nothing checked.
        EXPECT_FALSE(tables.empty());
        for (const auto& table : tables) EXPECT_TRUE(db.HasTable(table)) << table;
    }
}

TEST(ShippedDatabases, TheTablesTheProgramNamesExist) {
    // Table and column names the store and the windows use; a renamed column would only
    // show up at run time otherwise.
    const std::pair<const char*, std::vector<std::string>> expected[] = {
        {"personal", {"Sets", "Stat", "LC", "Mista", "Osoby", "Event", "Orbis", "Zobraz", "PoznObjekt"}},
        {"program", {"Fraze", "Asteroid", "Suma"}},
        {"texty", {"Sady", "VedurER", "AstroSK", "AstroEN", "Symbol", "Numera"}},
        {"kelt", {"Kelt"}},
        {"color", {"Seznam", "Color"}},
    };
    // Opened read-only, so the tests cannot change the shipped files.
    for (const auto& [base, tables] : expected) {
        Database db((fs::path(ORVELAN_PROGRAM_DIR) / (std::string(base) + ".dbm")).string(), Database::Mode::ReadOnly);
        for (const auto& t : tables) EXPECT_TRUE(db.HasTable(t)) << base << "." << t;
    }
    // HasTable does not cover columns, so the columns read at run time are checked one by one;
    // Stat.Tz is the column ZoneTable::Load reads when present.
    Database personal((fs::path(ORVELAN_PROGRAM_DIR) / "personal.dbm").string(), Database::Mode::ReadOnly);
    EXPECT_TRUE(personal.HasColumn("Osoby", "PoznRTF"));
    EXPECT_TRUE(personal.HasColumn("Stat", "Tz"));
    Database texty((fs::path(ORVELAN_PROGRAM_DIR) / "texty.dbm").string(), Database::Mode::ReadOnly);
    EXPECT_TRUE(texty.HasColumn("Numera", "TextEn"));
}

// Opens one shipped database read-only by its base name.
Database Shipped(const std::string& base) {
    return Database((fs::path(ORVELAN_PROGRAM_DIR) / (base + ".dbm")).string(), Database::Mode::ReadOnly);
}

// Every colour key the chart wheel reads, from its colour table: group 0 items 0..10 with
// the fills of items 0..4, 6, 7; the 20 aspect kinds; the 30 glyph families with the fills
// of the families that have one.
std::set<std::string> WheelColourKeys() {
    // 11 C0 keys, 7 P0, 5 Poz0, 20 C1, 30 C2 and 15 each of P2 and Poz2 make 103 keys in all.
    std::set<std::string> keys;
    for (int i = 0; i <= 10; ++i) keys.insert("BColorC0_" + std::to_string(i));
    for (int i : {0, 1, 2, 3, 4, 6, 7}) keys.insert("BColorP0_" + std::to_string(i));
    // The Poz0 flags cover items 1 to 4 and 7, fewer items than the P0 fills.
    for (int i : {1, 2, 3, 4, 7}) keys.insert("BColorPoz0_" + std::to_string(i));
    for (int k = 0; k < 20; ++k) keys.insert("BColorC1_" + std::to_string(k));
    for (int n = 0; n < 30; ++n) keys.insert("BColorC2_" + std::to_string(n));
    for (int n : {0, 1, 2, 3, 4, 7, 9, 10, 11, 16, 17, 25, 26, 28, 29}) {
        keys.insert("BColorP2_" + std::to_string(n));
        keys.insert("BColorPoz2_" + std::to_string(n));
    }
    return keys;
}

TEST(ShippedDatabases, EveryColourSchemeSetsEveryWheelColour) {
    Database color = Shipped("color");
    Statement schemes = color.Prepare("SELECT ID, NazevCZ, NazevSK, NazevEN FROM Seznam ORDER BY ID");
    int count = 0;
    const auto expected = WheelColourKeys();
    while (schemes.Step()) {
        ++count;
        SCOPED_TRACE(schemes.ColumnText(3));
        // Each scheme needs a name in all three language columns.
        for (int c = 1; c <= 3; ++c) EXPECT_FALSE(schemes.ColumnText(c).empty());
        Statement rows = color.Prepare("SELECT Klic, Barva FROM Color WHERE ID = ?");
        rows.Bind(1, schemes.ColumnInt(0));
        std::set<std::string> keys;
        while (rows.Step()) {
            const std::string key = rows.ColumnText(0), value = rows.ColumnText(1);
            // insert returns false for a key already seen, which reports the duplicate.
            EXPECT_TRUE(keys.insert(key).second) << "twice: " << key;
            // BColorPoz keys hold a 0 or 1 flag; every other key must parse as colour text.
            if (key.rfind("BColorPoz", 0) == 0) EXPECT_TRUE(value == "0" || value == "1") << key;
            else EXPECT_TRUE(ColorText::Parse(value)) << key << " = " << value;
        }
        // Set equality fails both on missing keys and on extra keys.
        EXPECT_EQ(keys, expected);
    }
    EXPECT_GE(count, 3);  // light, dark, high contrast
}

TEST(ShippedDatabases, FreshInstallationSettingsAndSets) {
    Database personal = Shipped("personal");
    const std::pair<const char*, const char*> settings[] = {
        {"Prvni", "1"},   {"Domov", "479"},  {"Vladce1", "5"},  {"Vladce2", "4"},   {"Vladce3", "3"},
        {"Vladce4", "2"}, {"Vladce5", "1"},  {"Vladce6", "3"},  {"Vladce7", "4"},   {"Vladce8", "10"},
        {"Vladce9", "6"}, {"Vladce10", "7"}, {"Vladce11", "8"}, {"Vladce12", "9"},
    };
    for (const auto& [key, value] : settings) {
        // A fresh statement is prepared and bound for each key.
        Statement s = personal.Prepare("SELECT Value FROM Sets WHERE Klic = ?");
        s.Bind(1, key);
        // ASSERT ends the whole test at the first missing key, so later keys are not reported.
        ASSERT_TRUE(s.Step()) << key;
        EXPECT_EQ(s.ColumnText(0), value) << key;
    }
    Database texty = Shipped("texty");
    std::set<std::string> tables;
    Statement sets = texty.Prepare("SELECT Tbl, Nazev, Popis FROM Sady");
    while (sets.Step()) {
        tables.insert(sets.ColumnText(0));
        EXPECT_TRUE(texty.HasTable(sets.ColumnText(0)));
        EXPECT_FALSE(sets.ColumnText(1).empty());
        EXPECT_FALSE(sets.ColumnText(2).empty());
    }
    // Sady must list exactly these three tables, and the loop above has already checked that each
    // one exists.
    EXPECT_EQ(tables, (std::set<std::string>{"VedurER", "AstroSK", "AstroEN"}));
    Database kelt = Shipped("kelt");
    // Each comparison is 0 or 1, so the sum counts the rows whose three names are all non-empty.
    Statement trees = kelt.Prepare("SELECT count(*), min(ID), max(ID), sum(StromCZ <> '' AND StromSK <> '' AND StromEN <> '') FROM Kelt");
    ASSERT_TRUE(trees.Step());
    const int expected[] = {21, 1, 21, 21};  // 21 trees numbered 1..21, each named in all three languages
    for (int c = 0; c < 4; ++c) EXPECT_EQ(trees.ColumnInt(c), expected[c]);
}

// The tables the engine loads at start-up: their row counts are fixed by the object
// catalogue (26 minor bodies), the orb table's layout (6 blocks of 18 orb groups) and the
// 26 balance texts, and an orb table that is not symmetric would make an aspect depend on
// which object comes first.
TEST(ShippedDatabases, EngineTablesAreComplete) {
    Database program = Shipped("program");
    Statement bodies = program.Prepare("SELECT ID, Nazev, e, Den FROM Asteroid ORDER BY ID");
    std::vector<std::string> names;
    while (bodies.Step()) {
        // IDs must run 1, 2, 3 and so on with no gap, because each one is compared with the count
        // read so far.
        EXPECT_EQ(bodies.ColumnInt(0), static_cast<int>(names.size()) + 1);
        names.push_back(bodies.ColumnText(1));
        // Column e must lie in [0, 1) and Den must be positive.
        EXPECT_GE(bodies.ColumnDouble(2), 0.0);
        EXPECT_LT(bodies.ColumnDouble(2), 1.0);
        EXPECT_GT(bodies.ColumnDouble(3), 0.0);
    }
    ASSERT_EQ(names.size(), 26u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"Ceres", "Pallas", "Juno", "Vesta", "Chiron"}));

    Statement suma = program.Prepare("SELECT count(*), sum(SumaCZ <> '' AND SumaSK <> '' AND SumaEN <> '') FROM Suma");
    ASSERT_TRUE(suma.Step());
    EXPECT_EQ(suma.ColumnInt(0), 26);
    EXPECT_EQ(suma.ColumnInt(1), 26);

    Database personal = Shipped("personal");
    std::string columns;
    // Builds "o1, o2, …, o18".
    for (int c = 1; c <= 18; ++c) columns += (c > 1 ? ", o" : "o") + std::to_string(c);
    // rowid order makes row block*18+g the g-th group of that block.
    Statement orbis = personal.Prepare("SELECT " + columns + " FROM Orbis ORDER BY rowid");
    std::vector<std::vector<int>> rows;
    while (orbis.Step()) {
        std::vector<int> row;
        for (int c = 0; c < 18; ++c) {
            row.push_back(orbis.ColumnInt(c));
            EXPECT_GE(row.back(), 0);
            EXPECT_LE(row.back(), 12);
        }
        rows.push_back(row);
    }
    // 108 rows are 6 blocks of 18.
    ASSERT_EQ(rows.size(), 108u);
    // Within each block, the entry for groups g and h must equal the entry for groups h and g.
    for (int block = 0; block < 6; ++block)
        for (int g = 0; g < 18; ++g)
            for (int h = 0; h < 18; ++h)
                EXPECT_EQ(rows[block * 18 + g][h], rows[block * 18 + h][g]) << "block " << block << " groups " << g + 1 << ", " << h + 1;
}

// The generator on a small source folder: each named case writes one faulty file and
// expects the build to fail without leaving a database behind.
class Generator : public ::testing::Test {
protected:
    // Also called again by the failure test to rebuild the folder for each case.
    void SetUp() override {
        fs::create_directories(src.path() / "personal");
        // A minimal schema with one table T whose columns are an integer key, a text and a real.
        Write("personal/schema.sql", "-- test\nCREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT, X REAL);\n");
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode writes "\n" as it is, with no line-ending translation.
        std::ofstream(src.path() / name, std::ios::binary) << text;
    }
    int Run() {
        // Runs the generator script with Python 3 over the src folder into the out folder; paths
        // are single-quoted and error output is discarded.
        const std::string command = "python3 '" + std::string(ORVELAN_SOURCE_DIR) + "/data/build_databases.py' --quiet --only personal --source '" +
                                    src.path().string() + "' --out '" + out.path().string() + "' 2>/dev/null";
        // Only zero versus non-zero is compared, because the exact status std::system returns
        // depends on the platform.
        return std::system(command.c_str());
    }
    TempFolder src, out;
};

TEST_F(Generator, LoadsEscapesNullsAndNumbers) {
    Write("personal/T.tsv", "# test rows\nID\tName\tX\n1\ta\\tb\\nc\\\\d\t2.5\n2\t\\N\t-3\n3\t\t1e-3\n");
    ASSERT_EQ(Run(), 0);
    Database db(out / "personal.dbm", Database::Mode::ReadOnly);
    Statement s = db.Prepare("SELECT Name, X, typeof(Name) FROM T ORDER BY ID");
    ASSERT_TRUE(s.Step());
    // The file held a\tb\nc\\d as escapes, which come back as a tab, a newline and one backslash.
    EXPECT_EQ(s.ColumnText(0), "a\tb\nc\\d");
    EXPECT_EQ(s.ColumnDouble(1), 2.5);
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnText(2), "null");
    EXPECT_EQ(s.ColumnDouble(1), -3.0);
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnText(2), "text");  // an empty field is an empty text, not NULL
    // 1e-3 in exponent form is stored as a number.
    EXPECT_EQ(s.ColumnDouble(1), 0.001);
}

TEST_F(Generator, FailsLoudlyAndLeavesNoDatabase) {
    // Each case pairs a name for the trace with a file name and its faulty contents.
    const std::pair<const char*, std::pair<const char*, const char*>> cases[] = {
        {"too few fields", {"T.tsv", "# s\nID\tName\tX\n1\ta\n"}},
        {"too many fields", {"T.tsv", "# s\nID\tName\tX\n1\ta\t2\t3\n"}},
        {"unknown column", {"T.tsv", "# s\nID\tName\tY\n1\ta\t2\n"}},
        {"text in a number column", {"T.tsv", "# s\nID\tName\tX\n1\ta\tabc\n"}},
        {"duplicate key", {"T.tsv", "# s\nID\tName\tX\n1\ta\t2\n1\tb\t3\n"}},
        {"no provenance line", {"T.tsv", "ID\tName\tX\n1\ta\t2\n"}},
        {"file without a table", {"Missing.tsv", "# s\nID\n1\n"}},
        {"broken extra script", {"zz.sql", "-- s\nCREATE TABLE;\n"}},
    };
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        // Removing the folder and calling SetUp again leaves only schema.sql, so each case adds
        // exactly one bad file.
        fs::remove_all(src.path() / "personal");
        SetUp();
        Write(std::string("personal/") + file.first, file.second);
        EXPECT_NE(Run(), 0);
        // Neither the database nor its .tmp file may remain, so a failed build must remove its
        // temporary output.
        EXPECT_FALSE(fs::exists(out / "personal.dbm"));
        EXPECT_FALSE(fs::exists(out / "personal.dbm.tmp"));
    }
}

}  // namespace
}  // namespace orvelan
