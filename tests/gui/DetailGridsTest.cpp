// What the detail grids list for a hand-made chart: rows of the drawn objects, one line per
// aspect of an enabled kind with its orb and the applying/separating mark where it belongs,
// the rows left out for an unknown time or hidden houses, and the tab captions.
#include <QtTest>

#include <set>

#include "engine/EngineState.h"
#include "gui/common/UiContext.h"
#include "gui/mainwindow/DetailGrids.h"

using namespace orvelan;

namespace {

// Writes one cell of the chart's aspect table at row a, column b and, unless both is false, the
// mirrored cell at b, a too. The separating flag is stored as 1 or 0. The transit test passes
// false so that rows and columns keep different meanings.
void SetAspect(ChartData& c, int a, int b, int kind, double deviation, bool separating, bool both = true) {
    AspectCell cell;
    cell.kind = static_cast<std::uint8_t>(kind);
    cell.deviation = deviation;
    cell.separating = separating ? 1 : 0;
    c.aspects.at(a, b) = cell;
    if (both) c.aspects.at(b, a) = cell;
}

// Returns the first row for the object, or nullptr when the grid left that object out. The tests
// that check for missing rows rely on this null.
const DetailRow* RowOf(const std::vector<DetailRow>& rows, int object) {
    for (const DetailRow& r : rows)
        if (r.object == object) return &r;
    return nullptr;
}

}  // namespace

class DetailGridsTest : public QObject {
    Q_OBJECT

    MapPhrases phrases_;
    std::unique_ptr<EngineState> e_;
    std::set<std::pair<int, int>> placed_;  // (slot, object) on the wheel

    DetailSource Source(int slot) {
        DetailSource s;
        s.engine = e_.get();
        s.slot = slot;
        s.showHouses = {true, true, true, true, true, true};
        // The grid asks through this callback whether an object is drawn in a slot. init places
        // five objects in slots 0, 2 and 4, so only those objects can get rows.
        s.placed = [this](int sl, int o) { return placed_.count({sl, o}) != 0; };
        return s;
    }

private slots:
    // Registers phrases by number so that object names, aspect names and the orb word come out as
    // the English strings compared below. cleanupTestCase removes them again.
    void initTestCase() {
        phrases_.Set(127, "Orb");
        phrases_.Set(833, "Sun");
        phrases_.Set(834, "Moon");
        phrases_.Set(835, "Mercury");
        phrases_.Set(845, "Ascendant");
        phrases_.Set(987, "Conjunction");
        phrases_.Set(989, "Square");
        phrases_.Set(990, "Trine");
        UiContext::SetPhrases(&phrases_);
    }
    void cleanupTestCase() { UiContext::SetPhrases(nullptr); }

    // Each test gets a fresh engine, so mask edits and aspects made by one test do not reach the
    // next.
    void init() {
        e_ = MakeEngineState();
        placed_.clear();
        for (int slot : {0, 2, 4})
            for (int o : {obj::Sun, obj::Moon, obj::Mercury, obj::Ascendant, obj::FirstCusp}) placed_.insert({slot, o});
        // Each mask string holds one character per aspect kind, with kind k at index k - 1. The
        // test that sets index 7 to enable kind 8 shows this. Here kinds 1 to 5 are on and the
        // rest are off.
        for (int slot = 0; slot < 6; ++slot) e_->masks[6 + slot] = "11111000000000000000";
        ChartData& nat = e_->chart[slot::Nat];
        SetAspect(nat, obj::Sun, obj::Moon, 3, 1.5, true);           // square, separating
        SetAspect(nat, obj::Sun, obj::Ascendant, 4, 0.25, false);    // trine, applying
        SetAspect(nat, obj::Moon, obj::Ascendant, 8, 0.5, false);    // semi-square (kind 8)
    }

    void natalRowsWithTheirAspectLines() {
        const std::vector<DetailRow> rows = DetailGrids::Grid1(Source(slot::Nat));
        // One row per placed object: the Sun, Moon, Mercury, Ascendant and first cusp.
        QCOMPARE(rows.size(), std::size_t(5));
        const DetailRow* sun = RowOf(rows, obj::Sun);
        QVERIFY(sun);
        QCOMPARE(sun->name, QString("Sun"));
        // Orbs are printed as degrees plus two-digit minutes, so 1.5 gives 1° 30´ and 0.25 gives
        // 0° 15´. S marks a separating aspect and A an applying one.
        QCOMPARE(sun->lines, QStringList({"Square Moon (Orb 1° 30´, S)", "Trine Ascendant (Orb 0° 15´, A)"}));
        // Two lines give a height of 45, while the row below with no lines is 22 high.
        QCOMPARE(sun->Height(), 2 * 15 + 15);
        // The Ascendant is never marked applying or separating.
        QCOMPARE(RowOf(rows, obj::Ascendant)->lines, QStringList({"Trine Sun (Orb 0° 15´)"}));
        // Kind 8 is switched off in the aspect mask: Mercury and the Moon keep only what is on.
        QCOMPARE(RowOf(rows, obj::Moon)->lines, QStringList({"Square Sun (Orb 1° 30´, S)"}));
        const DetailRow* mercury = RowOf(rows, obj::Mercury);
        QVERIFY(mercury->lines.isEmpty());
        QCOMPARE(mercury->Height(), 22);
    }

    void enablingAKindInTheMaskAddsItsLinesWithoutRecomputing() {
        // Only the mask changes. The kind 8 cell written in init is already in the table, so the
        // Moon gains its line to the Ascendant.
        e_->masks[6 + slot::Nat][7] = '1';
        const std::vector<DetailRow> rows = DetailGrids::Grid1(Source(slot::Nat));
        QCOMPARE(RowOf(rows, obj::Moon)->lines.size(), 2);
    }

    void unknownTimeAndHiddenHousesLeaveRowsOut() {
        DetailSource source = Source(slot::Nat);
        // Hidden houses drop the cusp row but keep the Ascendant.
        source.showHouses[slot::Nat] = false;
        std::vector<DetailRow> rows = DetailGrids::Grid1(source);
        QVERIFY(!RowOf(rows, obj::FirstCusp));
        QVERIFY(RowOf(rows, obj::Ascendant));
        // An unknown birth time then drops the Ascendant as well, while the Sun stays.
        e_->input[slot::Nat].CasNeznamy = true;
        rows = DetailGrids::Grid1(source);
        QVERIFY(!RowOf(rows, obj::Ascendant));
        QVERIFY(RowOf(rows, obj::Sun));
    }

    void transitMarksOnlyInTheTransitList() {
        ChartData& tr = e_->chart[slot::Tranz];
        SetAspect(tr, obj::Sun, obj::Moon, 1, 0.75, true, false);       // natal Sun, transit Moon
        SetAspect(tr, obj::Moon, obj::Ascendant, 3, 2.0, false, false);  // natal Moon, transit Ascendant
        const DetailSource source = Source(slot::Tranz);
        const std::vector<DetailRow> natal = DetailGrids::Grid1(source);
        // In the natal list the line has no applying or separating mark, even though the cell is
        // separating.
        QCOMPARE(RowOf(natal, obj::Sun)->lines, QStringList({"Conjunction Moon (Orb 0° 45´)"}));
        const std::vector<DetailRow> transit = DetailGrids::Grid2(source);
        QCOMPARE(RowOf(transit, obj::Moon)->lines, QStringList({"Conjunction Sun (Orb 0° 45´, S)"}));
        QCOMPARE(RowOf(transit, obj::Ascendant)->lines, QStringList({"Square Moon (Orb 2° 00´)"}));
        // A natal source has no second list at all.
        QVERIFY(DetailGrids::Grid2(Source(slot::Nat)).empty());
    }

    void longTitlesAreShortenedOnTheTabs() {
        const std::string forty = "Jana Veronika Novakova-Svobodova z Prahy";
        QCOMPARE(forty.size(), std::size_t(40));
        // The expected captions keep the first 30 characters without the flag and the first 15
        // with it, then add three dots. A short title such as Jan is left whole.
        QCOMPARE(DetailGrids::TabCaption(forty, false), QString("Jana Veronika Novakova-Svobodo..."));
        QCOMPARE(DetailGrids::TabCaption(forty, true), QString("Jana Veronika N..."));
        QCOMPARE(DetailGrids::TabCaption("Jan", true), QString("Jan"));
    }
};

QTEST_MAIN(DetailGridsTest)
#include "DetailGridsTest.moc"
