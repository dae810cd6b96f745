// The import from the previous version: what a made-up old personal.dbm (UTF-8 and UTF-16)
// brings in, what it skips, the matching of places, cancel and failure leaving nothing
// behind, the refused files, and the staging of the old interpretation texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "store/Database.h"
#include "store/DatabaseFiles.h"
#include "store/LegacyImport.h"
#include "store/ProgramFolder.h"
#include "store/Statement.h"

using namespace orvelan;
using orvelan::testing::ProgramFolder;
using orvelan::testing::RecordedMessages;
using orvelan::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

// The fixtures of tests/store/make_import_fixtures.py, written once for the suite.
class Fixtures {
public:
    static const fs::path& Folder() {
        static Fixtures f;
        return f.out_.path();
    }

private:
    Fixtures() {
        const std::string cmd = std::string("python3 \"") + ORVELAN_SOURCE_DIR "/tests/store/make_import_fixtures.py\" \"" +
                                out_.path().string() + "\" \"" + ORVELAN_PROGRAM_DIR "/personal.dbm\"";
        if (std::system(cmd.c_str()) != 0) throw std::runtime_error("the fixture script failed");
    }
    TempFolder out_;
};

class LegacyImportTest : public ::testing::Test {
protected:
    ProgramFolder folder;
    Database personal{folder.File("personal").string()};

    long long Count(const std::string& sql) {
        Statement s = personal.Prepare(sql);
        return s.Step() ? s.ColumnInt64(0) : -1;
    }
    struct Row {
        long long misto;
        std::string datum;
        long long necas;
    };
    Row PersonRow(const std::string& name) {
        Statement s = personal.Prepare("SELECT Misto, Datum, Necas FROM Osoby WHERE Jmeno = ? ORDER BY ID DESC");
        s.Bind(1, name);
        if (!s.Step()) return {-1, "", -1};
        return {s.ColumnInt64(0), s.ColumnText(1), s.ColumnInt64(2)};
    }
    long long StateOf(long long place) {
        Statement s = personal.Prepare("SELECT Stat FROM Mista WHERE ID = ?");
        s.Bind(1, static_cast<std::int64_t>(place));
        return s.Step() ? s.ColumnInt64(0) : -1;
    }
    struct Totals {
        long long osoby, mista, event;
        bool operator==(const Totals& o) const { return osoby == o.osoby && mista == o.mista && event == o.event; }
    };
    Totals Now() {
        return {Count("SELECT COUNT(*) FROM Osoby"), Count("SELECT COUNT(*) FROM Mista"), Count("SELECT COUNT(*) FROM Event")};
    }
};

class LegacyImportEncodingTest : public LegacyImportTest, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(LegacyImportEncodingTest, BringsInWhatItShouldAndCountsWhatItSkips) {
    const Totals before = Now();
    LegacyImport old(Fixtures::Folder() / GetParam(), folder.path());
    EXPECT_EQ(old.PersonCount(), 15);
    const ImportResult r = old.Run(personal);
    ASSERT_EQ(r.status, ImportResult::Status::Done) << r.error;
    // Skipped: a malformed and an empty date, a date in 1500, a place in an unknown state,
    // a place without coordinates and an unknown place ID.
    EXPECT_EQ(r.counts.personsImported, 9);
    EXPECT_EQ(r.counts.personsSkipped, 6);
    // Skipped: an unknown place, a malformed date, and the event of a skipped person.
    EXPECT_EQ(r.counts.eventsImported, 2);
    EXPECT_EQ(r.counts.eventsSkipped, 3);
    // New: the place 55 km from ours, the one 10.1 km away, the one under another state.
    EXPECT_EQ(r.counts.placesAdded, 3);
    const Totals after = Now();
    EXPECT_EQ(after.osoby - before.osoby, 9);
    EXPECT_EQ(after.mista - before.mista, 3);
    EXPECT_EQ(after.event - before.event, 2);

    // Prague of the old file is our Prague; a place 9.9 km from ours under its ID is ours.
    const Row zofie = PersonRow("Žofie Dvořáková");
    EXPECT_EQ(zofie.misto, 479);
    EXPECT_EQ(zofie.datum, "1985-03-02 14:30:00");
    EXPECT_EQ(PersonRow("Blízký Soused").misto, 481);
    EXPECT_EQ(PersonRow("Blízký Soused").datum, "2001-09-11 10:00:00");
    EXPECT_EQ(PersonRow("Čas Neznámý").necas, 1);
    // A day count of 31000.25 is 1984-11-14 06:00 (days since 1899-12-30).
    const Row lubomir = PersonRow("Ľubomír Šťastný");
    EXPECT_EQ(lubomir.datum, "1984-11-14 06:00:00");
    // One new place for the old place 480, shared by both persons born there.
    EXPECT_GT(lubomir.misto, 27741);
    EXPECT_EQ(PersonRow("Druhý Vzdálený").misto, lubomir.misto);
    EXPECT_GT(PersonRow("Vzdálený Soused").misto, 27741);
    // The same spot under another state is another place, in the old place's state.
    const Row other = PersonRow("Jiný Stát");
    EXPECT_NE(other.misto, 483);
    EXPECT_EQ(StateOf(other.misto), 330);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Osoby WHERE Jmeno = 'Jan Novák'"), 2);
    EXPECT_EQ(PersonRow("Kryštof Starý").misto, -1);

    // Žofie's events: the one at an unknown place is skipped, the next one comes in.
    Statement e = personal.Prepare(
        "SELECT e.Nazev, e.Misto, e.Datum FROM Event e JOIN Osoby o ON o.ID = e.Osoba WHERE o.Jmeno = ?");
    e.Bind(1, std::string("Žofie Dvořáková"));
    ASSERT_TRUE(e.Step());
    EXPECT_EQ(e.ColumnText(0), "Stěhování");
    EXPECT_EQ(e.ColumnInt64(1), 479);
    EXPECT_EQ(e.ColumnText(2), "2012-08-20 09:15:00");
    EXPECT_FALSE(e.Step());
}

INSTANTIATE_TEST_SUITE_P(Encodings, LegacyImportEncodingTest, ::testing::Values("utf8/personal.dbm", "utf16/PERSONAL.DBM"));

TEST_F(LegacyImportTest, ImportingTwiceAddsThePersonsAgain) {
    LegacyImport old(Fixtures::Folder() / "utf8/personal.dbm", folder.path());
    const long long before = Count("SELECT COUNT(*) FROM Osoby");
    ASSERT_EQ(old.Run(personal).status, ImportResult::Status::Done);
    ASSERT_EQ(old.Run(personal).status, ImportResult::Status::Done);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Osoby") - before, 18);
}

TEST_F(LegacyImportTest, CancelLeavesNothingBehind) {
    const Totals before = Now();
    LegacyImport old(Fixtures::Folder() / "utf8/personal.dbm", folder.path());
    int calls = 0;
    const ImportResult r = old.Run(personal, [&](int done, int total, const std::string&) {
        EXPECT_EQ(total, 15);
        ++calls;
        return done < 12;  // well past the first added place
    });
    EXPECT_EQ(r.status, ImportResult::Status::Cancelled);
    EXPECT_EQ(calls, 13);
    EXPECT_TRUE(Now() == before);
}

TEST_F(LegacyImportTest, AFailingRowRollsEverythingBackAndIsNamed) {
    personal.Exec("CREATE TRIGGER Full BEFORE INSERT ON Osoby WHEN NEW.Jmeno = 'Vzdálený Soused' "
                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const Totals before = Now();
    LegacyImport old(Fixtures::Folder() / "utf8/personal.dbm", folder.path());
    const ImportResult r = old.Run(personal);
    EXPECT_EQ(r.status, ImportResult::Status::Failed);
    EXPECT_EQ(r.failedRow, "Vzdálený Soused");
    EXPECT_NE(r.error.find("disk full"), std::string::npos);
    EXPECT_TRUE(Now() == before);
}

TEST_F(LegacyImportTest, RefusesFilesThatAreNotAnOldPersonalDatabase) {
    using R = ImportRefused::Reason;
    const struct {
        std::string file;
        R reason;
        std::string detail;
    } cases[] = {
        {"notsqlite/personal.dbm", R::NotADatabase, ""},
        {"truncated/personal.dbm", R::NotADatabase, ""},
        {"empty/personal.dbm", R::MissingTable, "Osoby"},
        {"notable/personal.dbm", R::MissingTable, "Event"},
        {"nocolumn/personal.dbm", R::MissingColumn, "Mista.Sirka"},
        {"textid/personal.dbm", R::BadIdColumn, "Osoby.ID"},
        {"missing/personal.dbm", R::NotADatabase, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            LegacyImport old(Fixtures::Folder() / c.file, folder.path());
            ADD_FAILURE() << "accepted";
        } catch (const ImportRefused& e) {
            EXPECT_EQ(e.reason(), c.reason);
            if (!c.detail.empty()) EXPECT_EQ(std::string(e.what()), c.detail);
        }
    }
    // The program's own live file, also when spelled through another path.
    for (const fs::path& live : {folder.File("personal"), folder.path() / "." / "personal.dbm"}) {
        try {
            LegacyImport old(live, folder.path());
            ADD_FAILURE() << "the live file was accepted";
        } catch (const ImportRefused& e) {
            EXPECT_EQ(e.reason(), ImportRefused::Reason::LiveFile);
        }
    }
}

TEST_F(LegacyImportTest, StagesTheOldTextsFoundWhateverTheirLetterCase) {
    LegacyImport withTexts(Fixtures::Folder() / "utf8/personal.dbm", folder.path());
    EXPECT_TRUE(withTexts.HasTexts());
    EXPECT_EQ(withTexts.StageTexts(), 2);
    EXPECT_TRUE(fs::exists(folder.path() / "ZZZ444" / "texty.dbm"));
    EXPECT_TRUE(fs::exists(folder.path() / "ZZZ444" / "kelt.dbm"));

    LegacyImport without(Fixtures::Folder() / "utf16/PERSONAL.DBM", folder.path());
    EXPECT_FALSE(without.HasTexts());
}

TEST_F(LegacyImportTest, RefusesToStageTextsWithoutTheTablesTheProgramReads) {
    LegacyImport old(Fixtures::Folder() / "badtexts/personal.dbm", folder.path());
    ASSERT_TRUE(old.HasTexts());
    try {
        old.StageTexts();
        ADD_FAILURE() << "staged";
    } catch (const ImportRefused& e) {
        EXPECT_EQ(e.reason(), ImportRefused::Reason::BadTexts);
        EXPECT_NE(std::string(e.what()).find("Symbol"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(folder.path() / "ZZZ444"));
}

// At the next start a staged texty.dbm replaces the current one only when it is usable, and
// the file it replaces is kept.
TEST(StagedTextsTest, AStagedTextFileIsCheckedAndTheReplacedOneKept) {
    for (const bool usable : {true, false}) {
        SCOPED_TRACE(usable ? "usable" : "lacking Symbol");
        ProgramFolder folder;
        fs::create_directories(folder.path() / "ZZZ444");
        fs::copy_file(Fixtures::Folder() / (usable ? "utf8/Texty.DBM" : "badtexts/texty.dbm"),
                      folder.path() / "ZZZ444" / "texty.dbm");
        const auto size = fs::file_size(folder.File("texty"));
        RecordedMessages messages;
        DatabaseFiles files(folder.path(), messages);
        files.ApplyStagedFiles();
        Database texty(folder.File("texty").string(), Database::Mode::ReadOnly);
        EXPECT_EQ(texty.HasTable("MojeVyklady"), usable);
        EXPECT_EQ(messages.shown.size(), usable ? 0u : 1u);
        if (usable) EXPECT_EQ(fs::file_size(folder.path() / "BackUp" / "texty.replaced.dbm"), size);
        EXPECT_FALSE(fs::exists(folder.path() / "ZZZ444"));
    }
}
