/*
 * Exercises start-up handling of the five database files of a program folder. CheckIntegrity
 * checks each file, copies good ones into backup generations under BackUp, and restores a missing
 * or damaged file from the newest copy that passes the check, keeping the damaged file aside and
 * salvaging rows entered since. It returns Terminate with one message when nothing can be
 * restored. The restore notice waits for MakeDailyCopies, which writes dated copies to BackDay and
 * prunes old ones, so tests call CheckIntegrity, Open, MakeDailyCopies and Close in that order.
 */
#include "store/DatabaseFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "store/DisplayMasks.h"
#include "store/ProgramFolder.h"
#include "store/SettingsStore.h"

namespace orvelan {
namespace {

namespace fs = std::filesystem;
using testing::ProgramFolder;
using testing::RecordedMessages;

// Overwrites `count` bytes at `offset` with a pattern that is neither valid page content nor
// a valid header.
void Damage(const fs::path& file, std::streamoff offset, std::size_t count) {
    // Opened for both reading and writing, which does not truncate, so only the given byte range
    // changes and the rest of the file stays as it was.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    const std::string junk(count, '\x5A');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

std::string ReadSetting(const fs::path& personal, const std::string& key) {
    Database db(personal.string(), Database::Mode::ReadOnly);
    Statement s = db.Prepare("SELECT Value FROM Sets WHERE Klic = ?");
    s.Bind(1, key);
    return s.Step() ? s.ColumnText(0) : std::string("<none>");
}

// A first good start: BackUp is created and holds a checked copy of every file.
TEST(DatabaseFiles, GoodStartRefreshesEveryBackupSilently) {
    // Nothing is harmed here, so every base name must have a backup copy that passes its own
    // check, and nothing is shown or restored.
    ProgramFolder dir;
    RecordedMessages messages;
    DatabaseFiles files(dir.path(), messages);
    ASSERT_EQ(files.CheckIntegrity(), StartupResult::Continue);
    for (const char* base : DatabaseFiles::kBaseNames) {
        ASSERT_TRUE(fs::exists(dir.Backup(base))) << base;
        Database copy(dir.Backup(base).string(), Database::Mode::ReadOnly);
        EXPECT_TRUE(copy.IntegrityCheck()) << base;
    }
    files.MakeDailyCopies(DailyCopySettings{});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(files.restored());
}

// A file gone or damaged after a good start is restored from BackUp, with the data of that
// start, and the restore notice comes once, after the daily copies.
TEST(DatabaseFiles, MissingOrDamagedFileIsRestoredFromBackup) {
    struct Case {
        const char* what;
        const char* base;
        void (*harm)(const fs::path&);
    };
    // The file removed outright, its first 100 bytes overwritten, 4096 bytes overwritten from byte
    // 4096 on, and the file cut to 3000 bytes.
    const Case cases[] = {
        {"deleted texty.dbm", "texty", [](const fs::path& f) { fs::remove(f); }},
        {"personal.dbm with its header overwritten", "personal", [](const fs::path& f) { Damage(f, 0, 100); }},
        {"personal.dbm with page 2 overwritten", "personal", [](const fs::path& f) { Damage(f, 4096, 4096); }},
        {"program.dbm cut short", "program", [](const fs::path& f) { fs::resize_file(f, 3000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder dir;
        RecordedMessages messages;
        {
            // The first object goes out of scope before the harm is done, so it leaves no handle
            // open on the files.
            DatabaseFiles first(dir.path(), messages);
            ASSERT_EQ(first.CheckIntegrity(), StartupResult::Continue);
        }
        {
            // Entered after the last good start: lost by a restore of personal.dbm.
            Database db(dir.File("personal").string());
            // Written straight into personal.dbm after the backup of the good start was taken.
            db.Exec("INSERT INTO Sets (Klic, Value) VALUES ('Later', 'x')");
        }
        c.harm(dir.File(c.base));
        DatabaseFiles files(dir.path(), messages);
        ASSERT_EQ(files.CheckIntegrity(), StartupResult::Continue);
        EXPECT_TRUE(files.restored());
        Database restored(dir.File(c.base).string());
        EXPECT_TRUE(restored.IntegrityCheck());
        EXPECT_TRUE(messages.shown.empty());  // the notice waits for the daily copies
        files.Open();
        files.MakeDailyCopies(DailyCopySettings{});
        ASSERT_EQ(messages.shown.size(), 1u);
        // rfind from position 0 tests that the message starts with kRestored; more text may
        // follow, such as the path of the kept file.
        EXPECT_EQ(messages.shown[0].rfind(startup_text::kRestored, 0), 0u);
        // A damaged file is kept aside under a dated name, and the notice says where.
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(dir.path() / "BackUp")) {
            const std::string name = entry.path().filename().string();
            // Only names starting with the base name and '.damaged-' count as kept copies.
            if (name.rfind(std::string(c.base) + ".damaged-", 0) != 0) continue;
            ++kept;
            EXPECT_NE(messages.shown[0].find(entry.path().string()), std::string::npos);
        }
        const bool deleted = std::string(c.what).rfind("deleted", 0) == 0;
        // A deleted file leaves nothing to keep aside, so only the three damage cases expect one
        // copy.
        EXPECT_EQ(kept, deleted ? 0 : 1);
        files.Close();
        // Later survives unless personal.dbm itself was restored from the backup taken before it
        // was written.
        EXPECT_EQ(ReadSetting(dir.File("personal"), "Later"), std::string(c.base) == "personal" ? "<none>" : "x");
    }
}

// The page size and the page number of a leaf page in the middle of a table.
std::pair<int, int> MiddlePageOf(const fs::path& file, const std::string& table) {
    // Reads dbstat, the SQLite per-page statistics table, for the table's leaf pages in page order
    // and returns the middle one. With no leaf pages it returns 0, which the caller's ASSERT_GT
    // rejects, so page 1 with the file header is never chosen.
    Database db(file.string(), Database::Mode::ReadOnly);
    Statement size = db.Prepare("PRAGMA page_size");
    size.Step();
    Statement pages = db.Prepare("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno");
    pages.Bind(1, table);
    std::vector<int> leaves;
    while (pages.Step()) leaves.push_back(pages.ColumnInt(0));
    return {size.ColumnInt(0), leaves.empty() ? 0 : leaves[leaves.size() / 2]};
}

// A person, an event and a place saved after the last start, then a page of the time-change
// table overwritten: the rows still read from the damaged file, which is kept aside, and
// come back into the file restored from the backup.
TEST(DatabaseFiles, RowsEnteredSinceTheBackupAreRecoveredFromTheDamagedFile) {
    ProgramFolder dir;
    RecordedMessages messages;
    {
        DatabaseFiles first(dir.path(), messages);
        ASSERT_EQ(first.CheckIntegrity(), StartupResult::Continue);
    }
    std::int64_t place = 0, person = 0;
    {
        Database db(dir.File("personal").string());
        // Three rows added after the last good start, one each in Mista, Osoby and Event, linked
        // by the new IDs; PoznRTF gets a seven-byte blob.
        db.Exec("INSERT INTO Mista (NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES ('Nové', 'Nové', 'New', 49.5, 17.25, 1)");
        place = db.LastInsertRowId();
        Statement p = db.Prepare("INSERT INTO Osoby (Jmeno, Sex, Datum, Misto, Zona, PoznRTF) VALUES ('Zadaná', 0, '1990-05-01 10:00:00', ?, 2, ?)");
        p.Bind(1, place).BindBlob(2, {'{', '\\', 'r', 't', 'f', '1', '}'}).Run();
        person = db.LastInsertRowId();
        Statement e = db.Prepare("INSERT INTO Event (Osoba, Nazev, Datum, Misto) VALUES (?, 'Svatba', '2015-06-06 14:00:00', ?)");
        e.BindAll(person, place).Run();
    }
    const auto [pageSize, page] = MiddlePageOf(dir.File("personal"), "LC");
    ASSERT_GT(page, 1);
    // Pages count from 1, so page p starts at byte (p - 1) * pageSize; page 3 with 4096-byte pages
    // starts at 8192.
    Damage(dir.File("personal"), static_cast<std::streamoff>(page - 1) * pageSize, static_cast<std::size_t>(pageSize));

    DatabaseFiles files(dir.path(), messages);
    ASSERT_EQ(files.CheckIntegrity(), StartupResult::Continue);
    EXPECT_TRUE(files.restored());
    // The place, the person and the event, matching the 1, 1, 1 counts in the notice.
    EXPECT_EQ(files.salvaged(), 3);
    files.Open();
    files.MakeDailyCopies(DailyCopySettings{});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find(startup_text::Salvaged("personal", 1, 1, 1)), std::string::npos);
    // The joins find the person only if all three rows came back with their links intact; length 7
    // shows the blob bytes arrived whole.
    Statement s = files.personal().Prepare(
        "SELECT o.Jmeno, o.Misto, length(o.PoznRTF), m.NazevEN, e.Nazev FROM Osoby o JOIN Mista m ON m.ID = o.Misto "
        "JOIN Event e ON e.Osoba = o.ID WHERE o.ID = ?");
    s.Bind(1, person);
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnText(0), "Zadaná");
    EXPECT_EQ(s.ColumnInt64(1), place);
    EXPECT_EQ(s.ColumnInt(2), 7);
    EXPECT_EQ(s.ColumnText(3), "New");
    EXPECT_EQ(s.ColumnText(4), "Svatba");
    EXPECT_TRUE(files.personal().IntegrityCheck());
    files.Close();
    // The damaged file is still there, and the newest backup holds the recovered rows.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir.path() / "BackUp"))
        kept += entry.path().filename().string().rfind("personal.damaged-", 0) == 0;
    EXPECT_EQ(kept, 1);
    // Generation 0 is the newest backup, and it holds the person, so it was taken after the rows
    // were recovered.
    Database backup(files.BackupPath("personal", 0).string(), Database::Mode::ReadOnly);
    Statement b = backup.Prepare("SELECT count(*) FROM Osoby WHERE ID = ?");
    b.Bind(1, person);
    ASSERT_TRUE(b.Step());
    EXPECT_EQ(b.ColumnInt(0), 1);
}

// The same reader as ReadSetting, used here on backup generation files.
std::string SettingIn(const fs::path& file, const std::string& key) { return ReadSetting(file, key); }

// BackUp holds the files of the last five starts; a restore takes the newest copy that passes
// the check, so damage copied into the newest backup does not leave nothing to restore.
TEST(DatabaseFiles, BackupKeepsFiveStartsAndARestoreTakesTheNewestGoodOne) {
    ProgramFolder dir;
    RecordedMessages messages;
    // Each start first stores its number under Start and then runs the check, so the backup made
    // at that start carries that number.
    for (int start = 1; start <= 6; ++start) {
        {
            Database db(dir.File("personal").string());
            db.Exec("INSERT OR REPLACE INTO Sets (Klic, Value) VALUES ('Start', '" + std::to_string(start) + "')");
        }
        DatabaseFiles files(dir.path(), messages);
        ASSERT_EQ(files.CheckIntegrity(), StartupResult::Continue);
    }
    DatabaseFiles files(dir.path(), messages);
    // Generation g holds the file of start 6 - g, so generation 0 reads 6. Six starts overrun the
    // generations, so no copy exists at index kBackupGenerations.
    for (int g = 0; g < DatabaseFiles::kBackupGenerations; ++g)
        EXPECT_EQ(SettingIn(files.BackupPath("personal", g), "Start"), std::to_string(6 - g)) << "generation " << g;
    EXPECT_FALSE(fs::exists(files.BackupPath("personal", DatabaseFiles::kBackupGenerations)));
    // The other files get the same full set of generations, not personal.dbm alone.
    EXPECT_TRUE(fs::exists(files.BackupPath("kelt", DatabaseFiles::kBackupGenerations - 1)));

    // Both the file and its newest backup are damaged, so the restore must fall back to generation
    // 1, the copy from start 5.
    Damage(dir.File("personal"), 0, 100);
    Damage(files.BackupPath("personal", 0), 0, 100);
    ASSERT_EQ(files.CheckIntegrity(), StartupResult::Continue);
    EXPECT_EQ(SettingIn(dir.File("personal"), "Start"), "5");
    // No MakeDailyCopies call follows, so the restore notice has not been shown.
    EXPECT_TRUE(messages.shown.empty());
}

TEST(DatabaseFiles, StartEndsWhenNothingCanBeRestored) {
    struct Case {
        const char* what;
        void (*harm)(const ProgramFolder&);
        const char* message;
    };
    // One case for each way a start ends: both copies missing, a damaged file with no backup, and
    // a damaged file whose backup is damaged too. Each must show its own message and nothing else.
    const Case cases[] = {
        {"kelt.dbm and its backup deleted",
         [](const ProgramFolder& d) {
             fs::remove(d.File("kelt"));
             fs::remove(d.Backup("kelt"));
         },
         startup_text::kNeitherFound},
        {"damaged color.dbm without a backup",
         [](const ProgramFolder& d) {
             Damage(d.File("color"), 0, 100);
             fs::remove(d.Backup("color"));
         },
         startup_text::kDamaged},
        {"damaged personal.dbm with a damaged backup",
         [](const ProgramFolder& d) {
             Damage(d.File("personal"), 0, 100);
             Damage(d.Backup("personal"), 0, 100);
         },
         startup_text::kRecoveryFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder dir;
        RecordedMessages messages;
        {
            DatabaseFiles first(dir.path(), messages);
            ASSERT_EQ(first.CheckIntegrity(), StartupResult::Continue);
        }
        c.harm(dir);
        DatabaseFiles files(dir.path(), messages);
        EXPECT_EQ(files.CheckIntegrity(), StartupResult::Terminate);
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
    }
}

TEST(DatabaseFiles, BackupFolderThatCannotBeMadeIsReportedAndStartGoesOn) {
    ProgramFolder dir;
    // A plain file named BackUp stands where the folder must go; the start reports
    // kBackupFolderFailed once and still continues.
    std::ofstream(dir.path() / "BackUp") << "a file where the folder should be";
    RecordedMessages messages;
    DatabaseFiles files(dir.path(), messages);
    EXPECT_EQ(files.CheckIntegrity(), StartupResult::Continue);
    EXPECT_EQ(messages.shown, std::vector<std::string>{startup_text::kBackupFolderFailed});
}

TEST(DatabaseFiles, DailyCopiesAreNamedByDateAndPrunedStrictlyAfterTheirAge) {
    ProgramFolder dir;
    RecordedMessages messages;
    DatabaseFiles files(dir.path(), messages);
    ASSERT_EQ(files.CheckIntegrity(), StartupResult::Continue);
    const fs::path daily = dir.path() / "BackDay";
    fs::create_directory(daily);
    // Every age is measured from this one value, which is also passed to MakeDailyCopies, so the
    // exactly-seven-days case compares equal times.
    const auto now = fs::file_time_type::clock::now();
    using std::chrono::hours;
    struct Old {
        const char* name;
        fs::file_time_type written;
        bool kept;
    };
    // Only .dbm files whose names start with one of the base names are candidates. Of those, an
    // age above the 7 days given is deleted, and an age of exactly 7 days is kept.
    const Old old[] = {
        {"personal2024_2_28.dbm", now - hours(7 * 24 + 1), false},  // 7 days and 1 hour
        {"texty2024_2_29.dbm", now - hours(7 * 24), true},          // exactly 7 days
        {"kelt2024_3_1.dbm", now - hours(6 * 24), true},
        {"notes2024_1_1.dbm", now - hours(100 * 24), true},        // no base name of ours
        {"color-old.txt", now - hours(100 * 24), true},            // not a .dbm
    };
    for (const auto& o : old) {
        std::ofstream(daily / o.name) << "x";
        fs::last_write_time(daily / o.name, o.written);
    }
    // Copy names are the base name followed by year, month and day joined by underscores with no
    // zero padding; the middle flag allows pruning.
    files.MakeDailyCopies(DailyCopySettings{true, true, 7}, LocalDate{2024, 3, 7}, now);
    for (const char* base : {"personal", "program", "texty", "kelt", "color"}) {
        const fs::path copy = daily / (std::string(base) + "2024_3_7.dbm");
        ASSERT_TRUE(fs::exists(copy)) << copy;
        EXPECT_TRUE(Database(copy.string(), Database::Mode::ReadOnly).IntegrityCheck());
    }
    for (const auto& o : old) EXPECT_EQ(fs::exists(daily / o.name), o.kept) << o.name;
    EXPECT_TRUE(messages.shown.empty());

    // Without "MazatZalohy" nothing is deleted, however old.
    std::ofstream(daily / "program2020_1_1.dbm") << "x";
    fs::last_write_time(daily / "program2020_1_1.dbm", now - hours(1000 * 24));
    // With the middle flag off, nothing is deleted, yet the copy for the new day is still written.
    files.MakeDailyCopies(DailyCopySettings{true, false, 7}, LocalDate{2024, 3, 8}, now);
    EXPECT_TRUE(fs::exists(daily / "program2020_1_1.dbm"));
    EXPECT_TRUE(fs::exists(daily / "program2024_3_8.dbm"));
}

TEST(DatabaseFiles, OpenSeedsMasksWithoutOverwritingAndAddsMissingParts) {
    ProgramFolder dir;
    {
        // An older personal.dbm: no display masks, no object notes, persons without notes.
        Database db(dir.File("personal").string());
        // Leaves an Osoby with only ID and Jmeno, and no Zobraz or PoznObjekt table.
        db.Exec("DROP TABLE Zobraz; DROP TABLE PoznObjekt; DROP TABLE Osoby;"
                "CREATE TABLE Osoby (ID INTEGER PRIMARY KEY, Jmeno TEXT)");
    }
    RecordedMessages messages;
    DatabaseFiles files(dir.path(), messages);
    files.Open();
    Database& db = files.personal();
    EXPECT_TRUE(db.HasTable("PoznObjekt"));
    EXPECT_TRUE(db.HasColumn("Osoby", "PoznRTF"));
    std::vector<std::string> masks;
    Statement s = db.Prepare("SELECT ID, Hodnota FROM Zobraz ORDER BY ID");
    while (s.Step()) masks.push_back(s.ColumnText(1));
    // Twelve mask rows: IDs 0-5 hold object masks of 195 characters, and IDs 6-11 hold aspect
    // masks of 20 characters with the first five set.
    ASSERT_EQ(masks.size(), 12u);
    // Objects 1-10, 37, 38 and 41-44.
    const std::string objects = std::string(10, '1') + std::string(26, '0') + "11" + "00" + "1111" + std::string(151, '0');
    ASSERT_EQ(objects.size(), 195u);
    for (int id = 0; id < 6; ++id) EXPECT_EQ(masks[static_cast<std::size_t>(id)], objects) << id;
    for (int id = 6; id < 12; ++id) EXPECT_EQ(masks[static_cast<std::size_t>(id)], "11111000000000000000") << id;

    // Rows 4 and 9 are removed and rows 3 and 8 changed, one of them to an empty mask; SeedMissing
    // must only put back the two missing rows.
    db.Exec("DELETE FROM Zobraz WHERE ID IN (4, 9); UPDATE Zobraz SET Hodnota = '101' WHERE ID = 3;"
            "UPDATE Zobraz SET Hodnota = '' WHERE ID = 8");
    EXPECT_EQ(DisplayMasks(db).SeedMissing(), 2);
    Statement t = db.Prepare("SELECT count(*), sum(Hodnota = '101'), sum(Hodnota = '') FROM Zobraz");
    ASSERT_TRUE(t.Step());
    EXPECT_EQ(t.ColumnInt(0), 12);
    EXPECT_EQ(t.ColumnInt(1), 1);  // changed rows stay as they are
    EXPECT_EQ(t.ColumnInt(2), 1);
}

TEST(DatabaseFiles, OlderColourSettingsAreConvertedOnce) {
    ProgramFolder dir;
    {
        Database db(dir.File("personal").string());
        // An older file: colour keys only in the older notation (and one in the current one).
        db.Exec("DELETE FROM Sets WHERE Klic LIKE 'BColor%'");
        db.Exec("INSERT INTO Sets (Klic, Value) VALUES"
                " ('ColorC1_0', '#FFFF0000'), ('ColorP0_0', 'claWhite'), ('ColorPoz2_3', '0'),"
                " ('ColorC2_5', '#80123456'), ('ColorC0_9', 'Gold'), ('ColorC0_8', 'not a colour'),"
                " ('ColorC0_5', 'Red'), ('BColorC0_5', 'clBlue')");
        Database color(dir.File("color").string());
        // Rows in color.dbm get the same conversion, which is read back through OpenColor below.
        color.Exec("INSERT INTO Color (ID, Klic, Barva) VALUES (7, 'ColorC1_3', '$FF0000FF'), (7, 'ColorPoz0_1', '1')");
    }
    RecordedMessages messages;
    DatabaseFiles files(dir.path(), messages);
    files.Open();
    SettingsStore settings(files.personal());
    const std::pair<const char*, const char*> expected[] = {
        {"BColorC1_0", "clRed"},        // opaque red
        {"BColorP0_0", "clWhite"},
        {"BColorPoz2_3", "0"},          // a one-character flag is carried over
        {"BColorC2_5", "$00563412"},    // alpha 0x80 dropped; red 0x12, green 0x34, blue 0x56
        {"BColorC0_9", "$0000D7FF"},    // gold = #FFD700 (CSS)
        {"BColorC0_8", "not a colour"}, // unreadable: kept, the wheel uses its default
        {"BColorC0_5", "clBlue"},       // the current-notation row wins over the older one
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(settings.GetString(key, "<none>"), value) << key;
    // No key in the older notation is left after Open, whether it was converted, carried over or
    // beaten by a newer row.
    Statement left = files.personal().Prepare("SELECT count(*) FROM Sets WHERE Klic LIKE 'Color%'");
    ASSERT_TRUE(left.Step());
    EXPECT_EQ(left.ColumnInt(0), 0);
    // A second run finds nothing to convert and returns 0, so running the conversion again changes
    // nothing.
    EXPECT_EQ(DatabaseFiles::ConvertOldColorsInSettings(files.personal()), 0);  // nothing left to do

    Database color = files.OpenColor();
    Statement rows = color.Prepare("SELECT Klic, Barva FROM Color WHERE ID = 7 ORDER BY Klic");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.ColumnText(0) + "=" + rows.ColumnText(1), "BColorC1_3=clBlue");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.ColumnText(0) + "=" + rows.ColumnText(1), "BColorPoz0_1=1");
}

TEST(DatabaseFiles, StagedFilesReplaceTheirTargetsAndTheFoldersGo) {
    ProgramFolder dir;
    // ZZZ444 and upd are the two staging folders; upd also has a subfolder, which must go with it.
    fs::create_directories(dir.path() / "ZZZ444");
    fs::create_directories(dir.path() / "upd" / "sub");
    {
        Database staged((dir.path() / "ZZZ444" / "texty.dbm").string(), Database::Mode::Create);
        // The staged texty.dbm has a Marker table, so finding Marker afterwards shows this file
        // replaced the target.
        staged.Exec("CREATE TABLE Sady (Nazev TEXT, Popis TEXT, Tbl TEXT); CREATE TABLE Marker (x);"
                    "INSERT INTO Sady VALUES ('Mine', '', 'Mine');"
                    "CREATE TABLE Mine (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2, Titul, Vyklad);"
                    "CREATE TABLE Symbol (Uhel, Typ, NoteCZ, NoteSK, NoteEN);"
                    "CREATE TABLE Numera (Cislo, Krat, Typ, TitulCZ, TitulSK, TitulEN, TextCZ, TextSK, TextEn)");
    }
    // A file from upd ends up in the program folder under the same name.
    std::ofstream(dir.path() / "upd" / "OV5ManualEN.pdf") << "manual";
    RecordedMessages messages;
    DatabaseFiles files(dir.path(), messages);
    files.ApplyStagedFiles();
    EXPECT_FALSE(fs::exists(dir.path() / "ZZZ444"));
    EXPECT_FALSE(fs::exists(dir.path() / "upd"));
    EXPECT_TRUE(fs::exists(dir.path() / "OV5ManualEN.pdf"));
    EXPECT_TRUE(Database(dir.File("texty").string()).HasTable("Marker"));
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace orvelan
