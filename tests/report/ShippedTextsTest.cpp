// The three shipped interpretation sets: every text the reports can ask for Sun..Pluto, ASC
// and MC is there, in natal, partner and transit reports of real charts too, and no set says
// one text under two keys.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Chart.h"
#include "engine/RealChart.h"
#include "report/InterpretationReport.h"
#include "store/Database.h"
#include "store/ReportTexts.h"

namespace orvelan {
namespace {

// Each test runs once per name here, and every failure line starts with the set name, so a gap
// points to one table.
const char* const kSets[] = {"VedurER", "AstroSK", "AstroEN"};
// Sun..Pluto, ASC and MC by object code.
const int kPoints[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15};

// Opens texty.dbm read-only and throws when the table cannot be loaded, so a missing set stops the
// test instead of passing with no keys checked.
InterpretationTexts LoadSet(const std::string& table) {
    Database texty(std::string(ORVELAN_PROGRAM_DIR) + "/texty.dbm", Database::Mode::ReadOnly);
    auto texts = InterpretationTexts::Load(texty, table);
    if (!texts) throw std::runtime_error("no set " + table);
    return std::move(*texts);
}

// Renders all eight key fields as space-separated numbers, both for failure lines and as the map
// value that names the earlier key in the duplicate test.
std::string Key(const InterpretationKey& k) {
    return std::to_string(k.Typ) + " " + std::to_string(k.Planeta1) + " " + std::to_string(k.Znameni1) + " " +
           std::to_string(k.Dum1) + " " + std::to_string(k.Aspekt) + " " + std::to_string(k.Planeta2) + " " +
           std::to_string(k.Znameni2) + " " + std::to_string(k.Dum2);
}

// For one set this asks for 2466 keys: 144 sign keys (12 points × 12 signs), 120 house keys
// (Sun..Pluto only), 330 aspect keys (66 unordered pairs × 5 kinds), 144 keys for the codes 31 to
// 42, and 1728 keys of types 2 and 3.
TEST(ShippedTexts, EveryKeyOfSunToPlutoAndTheAnglesHasItsTextInEachSet) {
    for (const char* set : kSets) {
        const InterpretationTexts texts = LoadSet(set);
        // Each gap gets its own ADD_FAILURE line, and the count lets the closing check give the
        // total per set.
        int missing = 0;
        auto expect = [&](const InterpretationKey& k) {
            // An exact match only, so a text filed under any other key does not count here.
            if (texts.Find(k, KeyMatch::Exact).empty()) {
                ++missing;
                ADD_FAILURE() << set << ": no text for " << Key(k);
            }
        };
        for (int p : kPoints)
            for (int z = 1; z <= 12; ++z) expect({1, p, z, 0, 0, 0, 0, 0});
        for (int p = 1; p <= 10; ++p)
            for (int h = 1; h <= 12; ++h) expect({1, p, 0, h, 0, 0, 0, 0});
        // a < b takes each unordered pair once, with the lower code in Planeta1.
        for (int a : kPoints)
            for (int b : kPoints)
                if (a < b)
                    for (int kind = 1; kind <= 5; ++kind) expect({1, a, 0, 0, kind, b, 0, 0});
        for (int cusp = 31; cusp <= 42; ++cusp)
            for (int z = 1; z <= 12; ++z) expect({1, cusp, z, 0, 0, 0, 0, 0});
        // Types 2 and 3 put the house in Dum2 instead of Dum1, and pair each point with all
        // twelve, itself included, in both orders.
        for (int typ : {2, 3})
            for (int p : kPoints) {
                for (int h = 1; h <= 12; ++h) expect({typ, p, 0, 0, 0, 0, 0, h});
                for (int natal : kPoints)
                    for (int kind = 1; kind <= 5; ++kind) expect({typ, p, 0, 0, kind, natal, 0, 0});
            }
        EXPECT_EQ(missing, 0) << set;
    }
}

TEST(ShippedTexts, NoTwoKeysOfASetShareATextOrATitle) {
    for (const char* set : kSets) {
        const InterpretationTexts texts = LoadSet(set);
        std::map<std::string, std::string> byText, byTitle;
        for (const InterpretationRow& row : texts.rows()) {
            // An empty Vyklad is reported on its own, since it would also collide with any other
            // empty one.
            EXPECT_FALSE(row.Vyklad.empty()) << set << " " << Key(row.key);
            // emplace keeps the first entry, so second == false marks a repeat and first->second
            // names the key that used the text first.
            const auto t = byText.emplace(row.Vyklad, Key(row.key));
            EXPECT_TRUE(t.second) << set << ": " << Key(row.key) << " repeats the text of " << t.first->second;
            const auto h = byTitle.emplace(row.Titul, Key(row.key));
            EXPECT_TRUE(h.second) << set << ": " << Key(row.key) << " repeats the title of " << t.first->second;
        }
    }
}

// Every query that the natal, partner and transit reports of real charts make for Sun..Pluto,
// ASC and MC finds a text: no "no text" line for them.
TEST(ShippedTexts, RealReportsFindATextForEveryPlanetAndAngle) {
    struct Moment {
        int y, mo, d, h, mi;
        double zone, lat, lon;
    };
    // Three natal charts share one partner and one transit moment; each gives a zone, then
    // latitude and longitude with west negative.
    const Moment natals[] = {{1985, 4, 7, 10, 30, 2.0, 50.08, 14.42}, {1962, 11, 23, 5, 15, 1.0, 48.15, 17.11},
                             {2001, 8, 2, 22, 40, 1.0, 51.51, -0.13}};
    const Moment partner = {1990, 5, 17, 14, 30, 2.0, 49.19, 16.61};
    const Moment transit = {2026, 12, 15, 12, 0, 1.0, 50.08, 14.42};
    WorkspaceView view;
    // Places objects 1-10, ASC and MC and shows only the first five aspect kinds, so the requests
    // cover the same points the first test checks.
    for (int id = 1; id <= 10; ++id) view.placed[static_cast<std::size_t>(id)] = true;
    view.placed[obj::Ascendant] = view.placed[obj::Midheaven] = true;
    view.aspectMask = "11111000000000000000";
    // Code 0 passes, so a query whose second object is 0 still counts; any other object drops the
    // query.
    auto isPoint = [](int id) { return id == 0 || (id >= 1 && id <= 10) || id == obj::Ascendant || id == obj::Midheaven; };
    std::vector<InterpretationTexts> sets;
    // Loaded once, outside the chart loop, because each set is queried for every workspace of
    // every chart.
    for (const char* set : kSets) sets.push_back(LoadSet(set));

    for (const Moment& n : natals) {
        testing::RealChartEngine engine;
        engine.Input(slot::Nat, n.y, n.mo, n.d, n.h, n.mi, n.zone, n.lat, n.lon);
        engine.Input(slot::Par, partner.y, partner.mo, partner.d, partner.h, partner.mi, partner.zone, partner.lat,
                     partner.lon);
        engine.Input(slot::Tranz, transit.y, transit.mo, transit.d, transit.h, transit.mi, transit.zone,
                     transit.lat, transit.lon);
        // All three slots are computed before any request is made, since a workspace report may
        // read the other charts.
        for (int s : {slot::Nat, slot::Par, slot::Tranz}) ComputeChart(*engine.e, s);
        for (int workspace : {slot::Nat, slot::Par, slot::Tranz}) {
            const ReportRequest r =
                MakeReportRequest(*engine.e, workspace, view, view, false, false, ReportSections{}, engine.phrases);
            int asked = 0;
            for (const ReportQuery& q : ReportQueries(r)) {
                if (!isPoint(q.object1) || !isPoint(q.object2)) continue;
                // Partner and transit aspects of kinds the workspace does not show (the major
                // five are shown) get no line when they have no text.
                if (q.section == KeySection::Cross && q.key.Aspekt > 5) continue;
                ++asked;
                // Every query must find a text in all three sets, using the match rule the report
                // itself asks for.
                for (std::size_t i = 0; i < sets.size(); ++i)
                    EXPECT_FALSE(sets[i].Find(q.key, q.match).empty())
                        << kSets[i] << " workspace " << workspace << ": " << Key(q.key);
            }
            // Keeps the test from passing when the filters above drop every query.
            EXPECT_GT(asked, 20) << workspace;
        }
    }
}

}  // namespace
}  // namespace orvelan
