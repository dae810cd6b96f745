// The five databases the build writes into the program folder, and the generator itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "store/Database.h"
#include "store/TempFolder.h"

namespace orvelan {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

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
    const std::regex create(R"(create\s+table\s+(?:if\s+not\s+exists\s+)?["']?(\w+))", std::regex::icase);
    for (const auto& entry : fs::directory_iterator(fs::path(ORVELAN_SOURCE_DIR) / "data" / base)) {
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
        const fs::path file = fs::path(ORVELAN_PROGRAM_DIR) / (std::string(base) + ".dbm");
        ASSERT_TRUE(fs::exists(file));
        Database db(file.string(), Database::Mode::ReadOnly);
        EXPECT_TRUE(db.IntegrityCheck());
        const auto tables = TablesInSources(base);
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
    for (const auto& [base, tables] : expected) {
        Database db((fs::path(ORVELAN_PROGRAM_DIR) / (std::string(base) + ".dbm")).string(), Database::Mode::ReadOnly);
        for (const auto& t : tables) EXPECT_TRUE(db.HasTable(t)) << base << "." << t;
    }
    Database personal((fs::path(ORVELAN_PROGRAM_DIR) / "personal.dbm").string(), Database::Mode::ReadOnly);
    EXPECT_TRUE(personal.HasColumn("Osoby", "PoznRTF"));
    EXPECT_TRUE(personal.HasColumn("Stat", "Tz"));
    Database texty((fs::path(ORVELAN_PROGRAM_DIR) / "texty.dbm").string(), Database::Mode::ReadOnly);
    EXPECT_TRUE(texty.HasColumn("Numera", "TextEn"));
}

// The generator on a small source folder: each named case writes one faulty file and
// expects the build to fail without leaving a database behind.
class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(src.path() / "personal");
        Write("personal/schema.sql", "-- test\nCREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT, X REAL);\n");
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(src.path() / name, std::ios::binary) << text;
    }
    int Run() {
        const std::string command = "python3 '" + std::string(ORVELAN_SOURCE_DIR) + "/data/build_databases.py' --quiet --only personal --source '" +
                                    src.path().string() + "' --out '" + out.path().string() + "' 2>/dev/null";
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
    EXPECT_EQ(s.ColumnText(0), "a\tb\nc\\d");
    EXPECT_EQ(s.ColumnDouble(1), 2.5);
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnText(2), "null");
    EXPECT_EQ(s.ColumnDouble(1), -3.0);
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnText(2), "text");  // an empty field is an empty text, not NULL
    EXPECT_EQ(s.ColumnDouble(1), 0.001);
}

TEST_F(Generator, FailsLoudlyAndLeavesNoDatabase) {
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
        fs::remove_all(src.path() / "personal");
        SetUp();
        Write(std::string("personal/") + file.first, file.second);
        EXPECT_NE(Run(), 0);
        EXPECT_FALSE(fs::exists(out / "personal.dbm"));
        EXPECT_FALSE(fs::exists(out / "personal.dbm.tmp"));
    }
}

}  // namespace
}  // namespace orvelan
