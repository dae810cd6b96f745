// The shipped states' time changes against the IANA time-zone database read independently
// through Python's zoneinfo (tests/store/ZoneReference.py): for every shipped state, local
// wall times every ten days 1900-2100 and a minute before and after every change of offset.
// Tolerance: none, to the second; wall times that are repeated or skipped at a change are
// left out by the reference (no offset is right for them; the closing instant of a repeated
// span counts with it, since a stored period includes its stop), and zone-years listed as
// misfits (table TzMisfit, the years two periods cannot express) may differ.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/ZoneDateText.h"
#include "store/ZoneTable.h"

namespace orvelan {
namespace {

const std::string kPersonal = std::string(ORVELAN_PROGRAM_DIR) + "/personal.dbm";

std::string Lookup(Database& db, const std::string& key) {
    Statement s = db.Prepare("SELECT Hodnota FROM TzInfo WHERE Klic = ?");
    s.Bind(1, key);
    return s.Step() ? s.ColumnText(0) : std::string();
}

TEST(ZoneComparisonTest, ShippedRowsMatchZoneinfo) {
    Database db(kPersonal, Database::Mode::ReadOnly);
    ZoneTable table = ZoneTable::Load(db);
    // Every stored year counts: "now" far enough ahead that no row is cut off.
    table.SetCurrentYearSource([] { return 2100; });
    const std::string builtFrom = Lookup(db, "tzdata");
    ASSERT_FALSE(builtFrom.empty()) << "personal.dbm lacks TzInfo; the build did not finish";

    std::set<std::pair<int, int>> misfits;
    Statement m = db.Prepare("SELECT Stat, Rok FROM TzMisfit");
    while (m.Step()) misfits.insert({m.ColumnInt(0), m.ColumnInt(1)});

    std::map<std::string, int> stateOfZone;  // one state per zone is enough (Kosovo = Serbia)
    const std::string zoneFile = std::string(ORVELAN_PROGRAM_DIR) + "/../tests/zone-list.txt";
    {
        std::ofstream out(zoneFile);
        for (const auto& [id, s] : table.States()) {
            if (s.tz.empty() || stateOfZone.count(s.tz)) continue;
            stateOfZone[s.tz] = id;
            out << s.tz << '\n';
        }
    }
    ASSERT_GT(stateOfZone.size(), 400u);

    // The Python the build found (the one that generated the rows).
    const std::string command = "'" + std::string(ORVELAN_PYTHON) + "' '" + std::string(ORVELAN_SOURCE_DIR) +
                                "/tests/store/ZoneReference.py' '" + zoneFile + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe) << command;

    char line[256];
    int state = 0;
    long compared = 0, misfitDiffs = 0;
    int failures = 0;
    std::string zone;
    std::string version;
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (text.rfind("V ", 0) == 0) {
            version = text.substr(2);
            ASSERT_EQ(version, builtFrom) << "the machine's tzdata changed since the build; "
                                             "rebuild so that personal.dbm follows it";
            continue;
        }
        if (text.rfind("Z ", 0) == 0) {
            zone = text.substr(2);
            state = stateOfZone.at(zone);
            continue;
        }
        const auto civil = CivilFromDateText(text.substr(0, 19));
        ASSERT_TRUE(civil.has_value()) << text;
        const long expected = std::stol(text.substr(20));
        const long got = std::lround(table.ZoneOffset(state, *civil) * 3600.0);
        ++compared;
        if (got == expected) continue;
        if (misfits.count({state, CivilYear(*civil)})) {
            ++misfitDiffs;
            continue;
        }
        if (++failures <= 20) {
            ADD_FAILURE() << zone << " (state " << state << ") at " << text.substr(0, 19)
                          << ": rows give " << got << " s, zoneinfo " << expected << " s";
        }
    }
    EXPECT_FALSE(version.empty()) << "no answer from " << command;
    EXPECT_EQ(failures, 0);
    // About 7,400 wall times per zone; fewer means the reference stopped early.
    EXPECT_GT(compared, 400L * 6500L);
    std::printf("compared %ld wall times in %zu zones (tzdata %s); %ld differ in misfit years\n",
                compared, stateOfZone.size(), version.c_str(), misfitDiffs);
}

// The shipped row of Prague 2024 is the one of the Czech decree, and the lookup through the
// shipped states gives +2 in summer.
TEST(ZoneComparisonTest, ShippedPrague2024) {
    Database db(kPersonal, Database::Mode::ReadOnly);
    ZoneTable table = ZoneTable::Load(db);
    table.SetCurrentYearSource([] { return 2024; });
    Statement s = db.Prepare("SELECT ID FROM Stat WHERE Kod = 'CZ'");
    ASSERT_TRUE(s.Step());
    const int prague = s.ColumnInt(0);
    const TimeChange* row = table.Change(prague, 2024);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->typ, TimeChange::Kind::OnePeriod);
    EXPECT_EQ(DateTextFromCivil(row->start1), "2024-03-31 02:00:00");
    EXPECT_EQ(DateTextFromCivil(row->stop1), "2024-10-27 03:00:00");
    EXPECT_DOUBLE_EQ(row->posun1, 2.0);
    EXPECT_DOUBLE_EQ(table.ZoneOffset(prague, EncodeCivil(2024, 7, 1, 12)), 2.0);
    EXPECT_EQ(table.State(prague)->skupina, 1);
}

}  // namespace
}  // namespace orvelan
