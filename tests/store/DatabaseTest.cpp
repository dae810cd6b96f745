/*
 * Checks the Database wrapper against real files in a temporary folder: bound values and search
 * patterns stay data, NULLs and column lookup behave, transactions roll back, errors carry their
 * statement, file and cause, a read-only open recovers a torn write, and a file copy replaces a
 * damaged target. Each test makes its own TempFolder, so no state is shared between tests.
 * Prepared statements are reused across cases, with Reset called before each further run.
 */
#include "store/Database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "store/DatabaseError.h"
#include "store/TextSearch.h"
#include "store/Transaction.h"
#include "store/TempFolder.h"

namespace orvelan {
namespace {

using testing::TempFolder;

// Returned by value, so Database must be movable. ID is INTEGER PRIMARY KEY, so on this empty
// table the first insert gets row ID 1, which later lookups by ID rely on.
Database MakePeople(const std::string& path) {
    Database db(path, Database::Mode::Create);
    db.Exec("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Born REAL, Note BLOB)");
    return db;
}

TEST(Database, BoundValuesRoundTripUnchanged) {
    TempFolder dir;
    Database db = MakePeople(dir / "t.dbm");
    struct Case {
        const char* what;
        std::string name;
        double born;
    };
    // Texts that would break or change the statement if they were spliced into SQL.
    const Case cases[] = {
        {"quote and comment", "O'Brien'; DROP TABLE People; --", 1.5},
        {"diacritics (UTF-8)", "Žofie Dvořáková", -0.25},
        {"percent and underscore", "100%_sure", 2451545.0},
        {"empty text", "", 0.0},
        {"largest double", "max", std::numeric_limits<double>::max()},
    };
    Statement insert = db.Prepare("INSERT INTO People (Name, Born, Note) VALUES (?, ?, ?)");
    for (const auto& c : cases) {
        insert.Reset();
        // BindAll fills parameters 1 and 2 in order; the blob goes to parameter 3 on its own.
        insert.BindAll(c.name, c.born);
        insert.BindBlob(3, {0x00, 0xFF, 0x10});
        insert.Run();
    }
    // HasTable finds "People" when asked for "people", so the lookup ignores letter case. The
    // table still existing shows the first case's DROP text was stored as a value.
    ASSERT_TRUE(db.HasTable("people"));  // the statement text was never executed as SQL
    Statement select = db.Prepare("SELECT Name, Born, Note FROM People WHERE ID = ?");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        select.Reset();
        // Rows went into an empty table in case order, so case i has ID i+1; for example, the
        // empty text at index 3 is row 4.
        select.Bind(1, static_cast<int>(i + 1));
        ASSERT_TRUE(select.Step()) << cases[i].what;
        EXPECT_EQ(select.ColumnText(0), cases[i].name) << cases[i].what;
        EXPECT_EQ(select.ColumnDouble(1), cases[i].born) << cases[i].what;  // REAL is an IEEE double: exact
        EXPECT_EQ(select.ColumnBlob(2), (std::vector<std::uint8_t>{0x00, 0xFF, 0x10})) << cases[i].what;
        // ID matches at most one row, so a second Step must report no more rows.
        EXPECT_FALSE(select.Step());
    }
}

TEST(Database, SearchPatternsAreBoundAndIgnoreLetterCaseWithDiacritics) {
    TempFolder dir;
    Database db = MakePeople(dir / "t.dbm");
    for (const char* name : {"Anna", "JOHANNA", "Hana", "Šťastná Ľubica", "ŠŤASTNÝ Ĺudovít", "Żółw", "Ölund",
                             "Ирина", "100% jistě", "100 jistě", "x' OR '1'='1", "a_b", "axb"}) {
        db.Prepare("INSERT INTO People (Name) VALUES (?)").BindAll(std::string(name)).Run();
    }
    auto count = [&](const std::string& pattern) {
        // Name is compared through Upper, so "ann" can only match "Anna" if the pattern side is
        // upper-cased too. kEscape follows the placeholder so that "%" and "_" in typed text match
        // literally, as the "100%" and "a_b" cases show.
        Statement s = db.Prepare(std::string("SELECT count(*) FROM People WHERE Upper(Name) LIKE ?") + TextSearch::kEscape);
        s.Bind(1, pattern);
        s.Step();
        return s.ColumnInt(0);
    };
    struct Case {
        const char* typed;
        int contains, begins;
    };
    // contains counts rows with the typed text anywhere; begins counts those that start with it.
    // For "ann", both Anna and JOHANNA contain it, but only Anna begins with it.
    const Case cases[] = {
        {"ann", 2, 1},           // Anna, JOHANNA; begins: Anna
        {"šťast", 2, 2},         // Czech and Slovak letters in either case
        {"ľub", 1, 0},
        {"ĺudov", 1, 0},
        {"ŻÓŁ", 1, 1},
        {"öl", 1, 1},
        {"ири", 1, 1},           // Cyrillic
        {"100%", 1, 1},          // "%" typed is a percent sign, not a wildcard
        {"a_b", 1, 1},           // so is "_"
        {"' OR '1'='1", 1, 0},   // only the row that holds that very text
        {"zzz", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(count(TextSearch::ContainsPattern(c.typed)), c.contains) << c.typed;
        EXPECT_EQ(count(TextSearch::PrefixPattern(c.typed)), c.begins) << c.typed;
    }
    // Unicode Character Database simple upper-case mappings.
    EXPECT_EQ(TextSearch::Upper("příliš žluťoučký kůň úpěl ďábelské ódy ĺľŕô ä ß ÿ"),
              "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY ĹĽŔÔ Ä ß Ÿ");
    // Final sigma maps to plain capital sigma, and the lone byte \xff, which is not valid UTF-8,
    // is kept as it is.
    EXPECT_EQ(TextSearch::Upper("ας ѐ \xff"), "ΑΣ Ѐ \xff");
    // A cut-off two-byte lead \xC3 passes through unchanged while the ASCII letters around it are
    // still upper-cased.
    EXPECT_EQ(TextSearch::Upper(std::string("a\xC3") + "b"), std::string("A\xC3") + "B");  // invalid UTF-8 passes
}

TEST(Database, NullsColumnNamesAndLastInsertRowId) {
    TempFolder dir;
    Database db = MakePeople(dir / "t.dbm");
    Statement insert = db.Prepare("INSERT INTO People (Name, Born) VALUES (?, ?)");
    // Both nullptr and an empty optional bind NULL. The table was empty, so the new row's ID is 1.
    insert.Bind(1, nullptr).Bind(2, std::optional<double>()).Run();
    EXPECT_EQ(db.LastInsertRowId(), 1);
    Statement s = db.Prepare("SELECT Name, Born FROM People");
    ASSERT_TRUE(s.Step());
    EXPECT_TRUE(s.IsNull(0));
    // Reading a NULL column as text gives an empty string rather than throwing; only an
    // out-of-range index throws.
    EXPECT_EQ(s.ColumnText(0), "");
    // Column lookup ignores case and returns -1 for an absent name.
    EXPECT_EQ(s.ColumnIndex("BORN"), 1);
    EXPECT_EQ(s.ColumnIndex("missing"), -1);
    EXPECT_THROW(s.ColumnText(2), DatabaseError);
    EXPECT_TRUE(db.HasColumn("PEOPLE", "born"));
    EXPECT_FALSE(db.HasColumn("People", "PoznRTF"));
}

TEST(Database, TransactionRollsBackUnlessCommitted) {
    TempFolder dir;
    Database db = MakePeople(dir / "t.dbm");
    {
        // t is destroyed without Commit, so the 'lost' row is rolled back and group_concat returns
        // only "kept".
        Transaction t(db);
        db.Exec("INSERT INTO People (Name) VALUES ('lost')");
    }
    {
        Transaction t(db);
        db.Exec("INSERT INTO People (Name) VALUES ('kept')");
        t.Commit();
    }
    Statement s = db.Prepare("SELECT group_concat(Name) FROM People");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnText(0), "kept");
}

TEST(Database, ErrorsCarryTheStatement) {
    TempFolder dir;
    Database db = MakePeople(dir / "t.dbm");
    try {
        // The unknown column fails at prepare time, and the message includes the SQL text.
        db.Prepare("SELECT Nope FROM People");
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("SELECT Nope FROM People"), std::string::npos);
    }
    // ReadWrite does not create a missing file; only Create does.
    EXPECT_THROW(Database(dir / "missing.dbm", Database::Mode::ReadWrite), DatabaseError);
}

// What a window says about a failed write comes from the error's file and cause.
TEST(Database, ErrorsNameTheFileAndTheCause) {
    TempFolder dir;
    const std::string path = dir / "t.dbm";
    // The returned Database is a temporary destroyed at the end of this statement, so the file is
    // closed before the cases open it.
    MakePeople(path);
    {
        std::ofstream junk(dir / "junk.dbm", std::ios::binary);
        junk << std::string(8192, 'x');
    }
    struct Case {
        const char* what;
        DatabaseError::Cause cause;
        std::string file;
        void (*act)(const std::string& path, const std::string& junk);
    };
    const Case cases[] = {
        {"another connection holds a write transaction", DatabaseError::Cause::Busy, path,
         [](const std::string& p, const std::string&) {
             // hold keeps a write transaction open on other while db tries to write, so the insert
             // fails as Busy. hold is rolled back as the exception unwinds the stack.
             Database other(p);
             Transaction hold(other);
             Database db(p);
             db.Exec("INSERT INTO People (Name) VALUES ('x')");
         }},
        {"a read-only connection", DatabaseError::Cause::ReadOnly, path,
         [](const std::string& p, const std::string&) {
             Database db(p, Database::Mode::ReadOnly);
             db.Prepare("INSERT INTO People (Name) VALUES (?)").Bind(1, "x").Run();
         }},
        {"a connection that may only read", DatabaseError::Cause::ReadOnly, path,
         [](const std::string& p, const std::string&) {
             Database db(p);
             // With query_only set, starting the Transaction already fails as ReadOnly, before any
             // write is made.
             db.Exec("PRAGMA query_only = 1");
             Transaction t(db);
         }},
        {"a file that is not a database", DatabaseError::Cause::Damaged, dir / "junk.dbm",
         [](const std::string&, const std::string& junk) {
             // Opening the junk file succeeds; the first read that needs the file is what reports
             // it as Damaged.
             Database db(junk);
             db.TableNames();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act(path, dir / "junk.dbm");
            ADD_FAILURE() << "no error";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.cause(), c.cause) << e.what();
            // equivalent compares the files themselves, so differently spelled paths to the same
            // file still pass.
            EXPECT_TRUE(std::filesystem::equivalent(e.file(), c.file)) << e.file();
            EXPECT_EQ(e.reason().find('['), std::string::npos) << e.reason();
        }
    }
}

// A writer killed in the middle of a transaction leaves a hot journal beside the file. A
// read-only open of a writable file has it rolled back and reads the data as committed.
TEST(Database, ReadOnlyOpenRollsBackAJournalLeftByAKilledWriter) {
    TempFolder dir;
    const std::string path = dir / "t.dbm";
    {
        Database db = MakePeople(path);
        Transaction t(db);
        Statement insert = db.Prepare("INSERT INTO People (Name, Note) VALUES (?, ?)");
        // 200 rows of 2000-byte blobs make about 400 KB, far more pages than the child's two-page
        // cache holds.
        for (int i = 0; i < 200; ++i) {
            insert.Reset();
            insert.Bind(1, "committed").BindBlob(2, std::vector<std::uint8_t>(2000, 'c')).Run();
        }
        t.Commit();
    }
    // The child kills itself with SIGKILL, so no destructor or rollback runs and its journal stays
    // behind.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A small cache spills the changed pages into the file before the commit.
        Database db(path);
        db.Exec("PRAGMA cache_size = 2");
        db.Exec("BEGIN IMMEDIATE");
        db.Exec("UPDATE People SET Name = 'torn', Note = zeroblob(3000)");
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(std::filesystem::exists(path + "-journal"));

    // Opening read-only rolls back the hot journal, so all 200 rows read "committed" and none read
    // "torn".
    Database db(path, Database::Mode::ReadOnly);
    Statement s = db.Prepare("SELECT count(*), min(Name), max(Name) FROM People");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnInt(0), 200);
    EXPECT_EQ(s.ColumnText(1), "committed");
    EXPECT_EQ(s.ColumnText(2), "committed");
    EXPECT_TRUE(db.IntegrityCheck());
}

TEST(Database, CopyReplacesEvenADamagedTargetAndPassesTheCheck) {
    TempFolder dir;
    {
        Database db = MakePeople(dir / "good.dbm");
        db.Exec("INSERT INTO People (Name) VALUES ('Ada')");
    }
    {
        std::ofstream junk(dir / "bad.dbm", std::ios::binary);
        junk << std::string(8192, 'x');  // not a database at all
    }
    {
        // The constructor does not touch the junk; IntegrityCheck returns false instead of
        // throwing.
        Database bad(dir / "bad.dbm", Database::Mode::ReadWrite);  // opening is lazy
        EXPECT_FALSE(bad.IntegrityCheck());
    }
    // The copy overwrites the damaged target. Afterwards no bad.dbm.tmp file may remain beside it.
    Database::CopyDatabaseFile(dir / "good.dbm", dir / "bad.dbm");
    Database copy(dir / "bad.dbm");
    EXPECT_TRUE(copy.IntegrityCheck());
    Statement s = copy.Prepare("SELECT Name FROM People");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnText(0), "Ada");
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.dbm.tmp"));
}

}  // namespace
}  // namespace orvelan
