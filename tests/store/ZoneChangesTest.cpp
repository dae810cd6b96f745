// Checks and writes of the states and time changes window on a copy of the shipped
// "personal.dbm".
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "TempFolder.h"
#include "store/EmptyPersonal.h"
#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/LanguageColumns.h"
#include "store/ZoneChanges.h"
#include "store/ZoneDateText.h"

namespace orvelan {
namespace {

// Turns a "YYYY-MM-DD hh:mm:ss" text into the civil value that TimeChange fields hold. Every text
// given here must be readable.
double At(const char* text) { return *CivilFromDateText(text); }

// posun1 2.0 and posun2 3.0 both differ from the standard 1.0 that the checks below pass, so in
// the case table only the dates decide the outcome.
TimeChange TwoPeriods(const char* s1, const char* e1, const char* s2, const char* e2) {
    TimeChange c;
    c.typ = TimeChange::Kind::TwoPeriods;
    c.start1 = At(s1);
    c.stop1 = At(e1);
    c.posun1 = 2.0;
    c.start2 = At(s2);
    c.stop2 = At(e2);
    c.posun2 = 3.0;
    return c;
}

// The first period runs from a to b. A second period lying after it, or wholly around it, is
// accepted. One whose start or stop falls inside it is refused. Starting exactly at b is accepted,
// so a shared boundary counts as no overlap. Each period's start must be strictly before its stop.
TEST(ZoneChangesTest, YearChecks) {
    using C = ZoneChanges::YearCheck;
    const char* a = "2024-04-01 02:00:00";
    const char* b = "2024-09-01 03:00:00";
    struct Case {
        const char* name;
        TimeChange change;
        C expected;
    } cases[] = {
        {"second after the first", TwoPeriods(a, b, "2024-10-01 00:00:00", "2024-11-01 00:00:00"), C::Ok},
        {"second contains the first", TwoPeriods(a, b, "2024-03-01 00:00:00", "2024-10-01 00:00:00"), C::Ok},
        {"second starts inside the first", TwoPeriods(a, b, "2024-05-01 00:00:00", "2024-10-01 00:00:00"),
         C::SecondInsideFirst},
        {"second stops inside the first", TwoPeriods(a, b, "2024-01-01 00:00:00", "2024-05-01 00:00:00"),
         C::SecondInsideFirst},
        {"second shares the first's stop", TwoPeriods(a, b, b, "2024-10-01 00:00:00"), C::Ok},
        {"first start after stop", TwoPeriods(b, a, "2024-10-01 00:00:00", "2024-11-01 00:00:00"),
         C::FirstStartNotBeforeStop},
        {"second start equals stop", TwoPeriods(a, b, "2024-10-01 00:00:00", "2024-10-01 00:00:00"),
         C::SecondStartNotBeforeStop},
    };
    for (const Case& c : cases) EXPECT_EQ(ZoneChanges::CheckYear(c.change, 1.0), c.expected) << c.name;

    // A shift equal to the standard 1.0 is refused per period: posun2 gives SecondIsStandard, and
    // posun1 under OnePeriod gives FirstIsStandard.
    TimeChange second = cases[0].change;
    second.posun2 = 1.0;
    EXPECT_EQ(ZoneChanges::CheckYear(second, 1.0), C::SecondIsStandard);
    TimeChange one = cases[0].change;
    one.typ = TimeChange::Kind::OnePeriod;
    one.posun1 = 1.0;
    EXPECT_EQ(ZoneChanges::CheckYear(one, 1.0), C::FirstIsStandard);
    // A default TimeChange is judged by its standard alone. Equal to the given 1.0 it is
    // WholeYearIsStandard; at 2.0 it is Ok.
    TimeChange whole;
    whole.standard = 1.0;
    EXPECT_EQ(ZoneChanges::CheckYear(whole, 1.0), C::WholeYearIsStandard);
    whole.standard = 2.0;
    EXPECT_EQ(ZoneChanges::CheckYear(whole, 1.0), C::Ok);
}

TEST(ZoneChangesTest, OffsetsAndDatesAsEdited) {
    int h = 0, m = 0;
    // An offset splits into signed hours and unsigned minutes: 5.5 gives 5 and 30, -3.5 gives -3
    // and 30, and 5.75 gives 45 minutes. OffsetFromHoursMinutes reverses this, giving the minutes
    // the sign of the hours, so -3 and 30 make -3.5.
    ZoneChanges::HoursMinutesOfOffset(5.5, h, m);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(m, 30);
    ZoneChanges::HoursMinutesOfOffset(-3.5, h, m);
    EXPECT_EQ(h, -3);
    EXPECT_EQ(m, 30);
    ZoneChanges::HoursMinutesOfOffset(5.75, h, m);  // Nepal
    EXPECT_EQ(m, 45);
    EXPECT_DOUBLE_EQ(ZoneChanges::OffsetFromHoursMinutes(-3, 30), -3.5);
    EXPECT_DOUBLE_EQ(ZoneChanges::OffsetFromHoursMinutes(12, 45), 12.75);
    EXPECT_TRUE(ZoneChanges::StateOffsetAllowed(-1.0, true));
    EXPECT_FALSE(ZoneChanges::StateOffsetAllowed(-2.0, true));
    EXPECT_TRUE(ZoneChanges::StateOffsetAllowed(-10.0, false));
    EXPECT_FALSE(ZoneChanges::StateOffsetAllowed(13.5, false));
    // ClampToYear keeps the time of day and moves a date outside the year to the year's nearer
    // end. 3 January 2025 becomes 31 December 2024, 31 December 2023 becomes 1 January 2024, and a
    // date inside the year stays as it is.
    EXPECT_EQ(DateTextFromCivil(ZoneChanges::ClampToYear(At("2025-01-03 04:00:00"), 2024)),
              "2024-12-31 04:00:00");
    EXPECT_EQ(DateTextFromCivil(ZoneChanges::ClampToYear(At("2023-12-31 23:00:00"), 2024)),
              "2024-01-01 23:00:00");
    EXPECT_EQ(DateTextFromCivil(ZoneChanges::ClampToYear(At("2024-12-31 23:59:59"), 2024)),
              "2024-12-31 23:59:59");
}

// Each test works on its own copy of the shipped personal.dbm. folder is declared before db, so
// the connection closes before the folder is removed.
class ZoneChangesDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::string(ORVELAN_PROGRAM_DIR) + "/personal.dbm",
                                   folder / "personal.dbm");
        db = Database(folder / "personal.dbm");
    }
    // Snapshots one year's rows for the states of Skupina 1, keyed by state, with Typ, Standard,
    // Start1, Stop1 and Posun1 joined into one text. The second period's columns are not included,
    // so two snapshots compare on the first period only.
    std::map<int, std::string> Rows(int year) {
        std::map<int, std::string> out;
        Statement s = db.Prepare(
            "SELECT LC.Stat, LC.Typ || ' ' || LC.Standard || ' ' || LC.Start1 || ' ' || LC.Stop1 || "
            "' ' || LC.Posun1 FROM LC JOIN Stat ON Stat.ID = LC.Stat WHERE Stat.Skupina = 1 AND Rok = ?");
        s.Bind(1, year);
        while (s.Step()) out[s.ColumnInt(0)] = s.ColumnText(1);
        return out;
    }
    testing::TempFolder folder;
    Database db;
};

// The EU rule written into every state of the group reproduces, state by state, the 2025
// rows that were derived from the IANA database (where all EU countries and the states
// that follow them change at 01:00 UTC on the last Sundays of March and October).
TEST_F(ZoneChangesDbTest, EuRuleForTheGroupMatchesTheIanaRows) {
    const auto before = Rows(2025);
    ASSERT_GT(before.size(), 40u);
    // With the year's rows gone, ApplyEuRuleToGroup must write as many rows as the snapshot held,
    // as its return value shows. The rows must then match the snapshot text for text.
    db.Exec("DELETE FROM LC WHERE Rok = 2025");
    ZoneChanges changes(db);
    EXPECT_EQ(changes.ApplyEuRuleToGroup(2025), static_cast<int>(before.size()));
    EXPECT_EQ(Rows(2025), before);
    // Worked example: 01:00 UTC on 30 March 2025 is 02:00 at +1. 01:00 UTC on 26 October is 03:00
    // at the summer offset 2.0. These are exactly the Start1 and Stop1 texts.
    Statement s = db.Prepare("SELECT Start1, Stop1, Posun1 FROM LC JOIN Stat ON Stat.ID = LC.Stat "
                             "WHERE Stat.Kod = 'CZ' AND Rok = 2025");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnText(0), "2025-03-30 02:00:00");
    EXPECT_EQ(s.ColumnText(1), "2025-10-26 03:00:00");
    EXPECT_DOUBLE_EQ(s.ColumnDouble(2), 2.0);
}

TEST_F(ZoneChangesDbTest, SavesDeletesAndGuardsStates) {
    ZoneChanges changes(db);
    // The state is written straight into Stat with Zona 3.5, which the saved year later shows as
    // its standard.
    db.Exec("INSERT INTO Stat (ID, StatCZ, StatSK, StatEN, Zona, Skupina, Kod, Lock) "
            "VALUES (9001, 'Můj', 'Môj', 'Mine', 3.5, 0, 'XX', 0)");
    TimeChange c;
    c.stat = 9001;
    c.rok = 2030;
    c.typ = TimeChange::Kind::OnePeriod;
    c.standard = 99.0;  // replaced by the state's zone
    c.start1 = At("2030-05-01 00:00:00");
    c.stop1 = At("2030-06-01 00:00:00");
    c.posun1 = 4.5;
    changes.SaveYear(c);
    c.posun1 = 5.5;
    changes.SaveYear(c);  // the same year again replaces the row
    ZoneTable t = ZoneTable::Load(db);
    t.SetCurrentYearSource([] { return 2026; });
    ASSERT_NE(t.Change(9001, 2030), nullptr);
    EXPECT_DOUBLE_EQ(t.Change(9001, 2030)->standard, 3.5);
    // The freshly loaded table sees the second save. On 15 May 2030, inside the period, the offset
    // is the replacing 5.5, not 4.5.
    EXPECT_DOUBLE_EQ(t.ZoneOffset(9001, At("2030-05-15 12:00:00")), 5.5);
    changes.DeleteYear(9001, 2030);
    EXPECT_EQ(ZoneTable::Load(db).Change(9001, 2030), nullptr);

    using D = ZoneChanges::StateDeleteCheck;
    // CheckStateDelete answers Ok for the unused state and UsedByPlace once a Mista row names it
    // in Stat. It answers Locked for the shipped CZ state.
    EXPECT_EQ(changes.CheckStateDelete(9001), D::Ok);
    db.Exec("INSERT INTO Mista (NazevCZ, Sirka, Delka, Stat) VALUES ('Tam', 1, 2, 9001)");
    EXPECT_EQ(changes.CheckStateDelete(9001), D::UsedByPlace);
    Statement cz = db.Prepare("SELECT ID FROM Stat WHERE Kod = 'CZ'");
    ASSERT_TRUE(cz.Step());
    EXPECT_EQ(changes.CheckStateDelete(cz.ColumnInt(0)), D::Locked);
}

// The states window's rows: a new state carries its name in all three languages and its
// note in the current one; a change writes the current language's name and note only.
TEST(ZoneChangesStateRows, NamesAndNotesByLanguage) {
    testing::EmptyPersonal personal;
    Database& db = personal.db;
    ZoneChanges slovak(db, LanguageColumns::For(language::Slovak));
    // Insert takes the name, Zona, Skupina, Kod and note in that order, as the row read back
    // shows. The name lands in all three name columns, the note only in PoznSK for the Slovak
    // store, and Lock starts false.
    const int id = slovak.Insert("Môj štát", 3.5, 1, "xq", "poznámka");
    Statement row = db.Prepare("SELECT StatCZ, StatSK, StatEN, PoznCZ, PoznSK, PoznEN, Zona, Skupina, Kod, Lock "
                               "FROM Stat WHERE ID = ?");
    row.Bind(1, id);
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.ColumnText(0), "Môj štát");
    EXPECT_EQ(row.ColumnText(1), "Môj štát");
    EXPECT_EQ(row.ColumnText(2), "Môj štát");
    EXPECT_TRUE(row.IsNull(3));
    EXPECT_EQ(row.ColumnText(4), "poznámka");
    EXPECT_TRUE(row.IsNull(5));
    EXPECT_DOUBLE_EQ(row.ColumnDouble(6), 3.5);
    EXPECT_EQ(row.ColumnInt(7), 1);
    EXPECT_EQ(row.ColumnText(8), "xq");
    EXPECT_FALSE(row.ColumnBool(9));

    // An English store reads StatEN and PoznEN, and a NULL PoznEN reads as an empty note. Update
    // and UpdateNote then write only those two language columns, while Zona, Skupina and Kod are
    // shared.
    ZoneChanges english(db, LanguageColumns::For(language::English));
    StateRecord r = *english.Find(id);
    EXPECT_EQ(r.id, id);
    EXPECT_EQ(r.name, "Môj štát");
    EXPECT_EQ(r.note, "");  // no English note yet
    EXPECT_EQ(r.kod, "xq");
    r.name = "My state";
    r.note = "a note";
    r.zona = -4.0;
    r.skupina = 0;
    r.kod = "XQ";
    english.Update(r);
    english.UpdateNote(id, "the note");
    EXPECT_EQ(english.Name(id), "My state");
    EXPECT_EQ(english.Find(id)->note, "the note");
    const StateRecord s = *slovak.Find(id);
    EXPECT_EQ(s.name, "Môj štát");
    EXPECT_EQ(s.note, "poznámka");
    EXPECT_DOUBLE_EQ(s.zona, -4.0);  // zone, group and code are no language's
    EXPECT_EQ(s.skupina, 0);
    EXPECT_EQ(s.kod, "XQ");
    EXPECT_FALSE(s.lock);
    EXPECT_EQ(ZoneChanges(db).Find(id)->name, "Môj štát");  // Czech

    // WithCode matches the whole code ignoring letter case, so "xQ" finds the new state and 40,
    // while "X" finds nothing. EuGroup pairs each Skupina 1 state with its Zona. The new state is
    // absent because Update set its Skupina to 0.
    db.Exec("INSERT INTO Stat (ID, StatCZ, Zona, Skupina, Kod, Lock) VALUES (40, 'Jiný', 1, 1, 'XQ', 1);"
            "INSERT INTO Stat (ID, StatCZ, Zona, Skupina, Kod) VALUES (41, 'Třetí', 2, 1, 'YY')");
    EXPECT_TRUE(slovak.Find(40)->lock);
    EXPECT_EQ(slovak.WithCode("xQ"), (std::vector<int>{id, 40}));
    EXPECT_TRUE(slovak.WithCode("X").empty());
    EXPECT_EQ(slovak.EuGroup(), (std::vector<std::pair<int, double>>{{40, 1.0}, {41, 2.0}}));

    TimeChange c;
    c.stat = id;
    c.rok = 2030;
    c.standard = 5.0;
    slovak.SaveYear(c);
    slovak.Remove(id);
    EXPECT_FALSE(slovak.Find(id).has_value());
    // Once the state is removed, Name gives an empty string.
    EXPECT_EQ(slovak.Name(id), "");
    EXPECT_TRUE(slovak.Change(id, 2030).has_value());  // a state's time changes stay
}

// One year's row read back as the zone table reads it: each type with the periods it uses,
// and none for an unknown type or a date-time that cannot be read.
TEST(ZoneChangesStateRows, TimeChangesOfAYear) {
    testing::EmptyPersonal personal;
    Database& db = personal.db;
    // Typ 0 carries only a standard, typ 1 one period and typ 2 two periods. Three rows are
    // unreadable: typ 3, typ 1 with the start text 'soon', and typ 2 with its second period NULL.
    // 2019 and 2026 have no row at all.
    db.Exec(
        "INSERT INTO LC (Stat, Rok, Typ, Standard, Start1, Stop1, Posun1, Start2, Stop2, Posun2) VALUES "
        "(1, 2020, 0, 3.0, NULL, NULL, NULL, NULL, NULL, NULL),"
        "(1, 2021, 1, 1.0, '2021-03-28 02:00:00', '2021-10-31 03:00:00', 2.0, NULL, NULL, NULL),"
        "(1, 2022, 2, 1.0, '2022-03-01 00:00:00', '2022-04-01 00:00:00', 2.0, "
        "'2022-09-01 00:00:00', '2022-10-01 00:00:00', 3.0),"
        "(1, 2023, 3, 1.0, NULL, NULL, NULL, NULL, NULL, NULL),"
        "(1, 2024, 1, 1.0, 'soon', '2024-10-27 03:00:00', 2.0, NULL, NULL, NULL),"
        "(1, 2025, 2, 1.0, '2025-03-01 00:00:00', '2025-04-01 00:00:00', 2.0, NULL, NULL, NULL)");
    const ZoneChanges changes(db);
    const ZoneTable table = ZoneTable::Load(db);
    // ZoneChanges::Change and ZoneTable::Change must agree on which years are readable, only 2020
    // to 2022 here. Where a year is readable, they must also agree field by field.
    for (int year = 2019; year <= 2026; ++year) {
        const auto one = changes.Change(1, year);
        const TimeChange* all = table.Change(1, year);
        const bool readable = year >= 2020 && year <= 2022;
        ASSERT_EQ(one.has_value(), readable) << year;
        ASSERT_EQ(all != nullptr, readable) << year;
        if (!readable) continue;
        EXPECT_EQ(one->stat, 1);
        EXPECT_EQ(one->rok, year);
        EXPECT_EQ(one->typ, all->typ) << year;
        EXPECT_DOUBLE_EQ(one->standard, all->standard) << year;
        EXPECT_DOUBLE_EQ(one->start1, all->start1) << year;
        EXPECT_DOUBLE_EQ(one->stop2, all->stop2) << year;
        EXPECT_DOUBLE_EQ(one->posun2, all->posun2) << year;
    }
    // Typ code 0 reads as WholeYear and 2 as TwoPeriods. Dates come back as the same text they
    // were stored as.
    EXPECT_EQ(changes.Change(1, 2020)->typ, TimeChange::Kind::WholeYear);
    EXPECT_DOUBLE_EQ(changes.Change(1, 2020)->standard, 3.0);
    EXPECT_EQ(DateTextFromCivil(changes.Change(1, 2021)->stop1), "2021-10-31 03:00:00");
    EXPECT_EQ(changes.Change(1, 2022)->typ, TimeChange::Kind::TwoPeriods);
    EXPECT_EQ(DateTextFromCivil(changes.Change(1, 2022)->start2), "2022-09-01 00:00:00");
    EXPECT_DOUBLE_EQ(changes.Change(1, 2022)->posun2, 3.0);
}

}  // namespace
}  // namespace orvelan
