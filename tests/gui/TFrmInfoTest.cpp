// The object window: opened by a right click on an object of the wheel (nothing on empty
// space), its position rows for the Moon and Pluto, its aspect rows and graph button, and the
// user's note kept in the personal database.
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

#include "engine/EngineState.h"
#include "gui/DialogScript.h"
#include "gui/ProgramRun.h"
#include "gui/TestClock.h"
#include "gui/common/Clock.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ChartWheel.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/graphics/TFrmAspektDetail.h"
#include "gui/graphics/TFrmInfo.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WheelImage.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "store/ProgramFolder.h"

using namespace orvelan;
using orvelan::testing::DialogScript;

namespace {

struct Run : orvelan::testing::ProgramRun {
    // Moves the pointer onto the object's glyph and releases the right button there.
    void RightClick(int object) {
        const ChartWheel& wheel = w().Wheel();
        const auto& entry = wheel.Placement(slot::Ted).entries[static_cast<std::size_t>(object)];
        QVERIFY(entry.placed);
        const int half = static_cast<int>(wheel.Geometry().G / 2);
        const QPoint at(entry.x + half, entry.y + half);
        QTest::mouseMove(w().Image1(), at);
        QTest::mouseRelease(w().Image1(), Qt::RightButton, Qt::NoModifier, at);
    }
};

// The value of the position row captioned with the phrase, or a null string.
QString Row(QTableWidget* grid, int phrase) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text() == Phrase(phrase) + ":") return grid->item(r, 1)->text();
    return QString();
}

}  // namespace

class TFrmInfoTest : public QObject {
    Q_OBJECT

private slots:
    // "Now" 2024-06-15 12:00 in Prague (10:00 UT).
    void init() { orvelan::testing::TestClock::Install(QDateTime(QDate(2024, 6, 15), QTime(10, 0), Qt::UTC)); }
    void cleanup() { Clock::SetInstance(nullptr); }

    void rightClickOnTheMoonShowsAgePhaseAndKilometres() {
        Run run;
        QVERIFY(run.Start());
        run.RightClick(obj::Moon);
        auto* frm = run.w().Windows().IfMade<TFrmInfo>();
        QVERIFY(frm && frm->isVisible());
        QCOMPARE(frm->Object(), int(obj::Moon));
        QCOMPARE(frm->windowTitle(), ObjectNames::Name(run.e(), *run.e().phrases, obj::Moon));
        QTableWidget* pos = frm->Positions();
        QVERIFY(!Row(pos, 186).isNull());  // age
        QVERIFY(!Row(pos, 185).isNull());  // phase
        QVERIFY(Row(pos, 1577).isNull());  // no heliocentric distance for the Moon
        // The Moon at 2024-06-15 10:00 UT: 403 656 km from the Earth (Swiss Ephemeris,
        // Moshier), to 60 km: the lunar series of the engine is truncated in distance.
        const QString km = Row(pos, 1578);
        QVERIFY2(km.endsWith(" km"), qPrintable(km));
        const double distance = km.chopped(3).toDouble();
        QVERIFY2(std::fabs(distance - 403656) < 60, qPrintable(km));
        // The texts not shipped yet say so.
        QCOMPARE(frm->Interpretations()->toPlainText(), Phrase(3252));
        QCOMPARE(frm->Symbols()->toPlainText(), Phrase(3253));
    }

    void rightClickOnEmptySpaceOpensNothing() {
        Run run;
        QVERIFY(run.Start());
        const QPoint corner(2, run.w().Image1()->height() - 3);
        QTest::mouseMove(run.w().Image1(), corner);
        QTest::mouseRelease(run.w().Image1(), Qt::RightButton, Qt::NoModifier, corner);
        auto* frm = run.w().Windows().IfMade<TFrmInfo>();
        QVERIFY(!frm || !frm->isVisible());
    }

    void plutoShowsItsHeliocentricDistance() {
        Run run;
        QVERIFY(run.Start());
        auto& frm = run.w().Windows().Get<TFrmInfo>();
        frm.Open(obj::Pluto, false);
        // Pluto at 2024-06-15 10:00 UT: 35.0353 AU from the Sun (Swiss Ephemeris, Moshier).
        const QString au = Row(frm.Positions(), 1577);
        QVERIFY2(au.endsWith(" AU"), qPrintable(au));
        QVERIFY2(std::fabs(au.chopped(3).toDouble() - 35.035) < 0.002, qPrintable(au));
        QVERIFY(Row(frm.Positions(), 186).isNull());
        // Pluto takes part in the parallels tab; a house cusp would not.
        QVERIFY(frm.GridPages()->isTabVisible(1));
    }

    void aspectRowsAndTheGraphButton() {
        Run run;
        QVERIFY(run.Start());
        DialogScript script;
        auto& frm = run.w().Windows().Get<TFrmInfo>();
        frm.Open(obj::Moon, false);
        // With every aspect listed, the rows are the Moon's cells of the chart's grid.
        frm.CheckAllAspects()->click();
        const AspectGrid& grid = run.e().chart[slot::Ted].aspects;
        int cells = 0;
        for (int i = 1; i <= obj::Count; ++i) cells += grid.at(obj::Moon, i).kind != 0 ? 1 : 0;
        QCOMPARE(frm.Aspects()->rowCount(), cells);
        int row = -1;
        for (int r = 0; r < frm.Aspects()->rowCount() && row < 0; ++r)
            if (frm.AspectRowObject(r) <= 10) row = r;
        QVERIFY(row >= 0);
        frm.Aspects()->selectRow(row);
        QVERIFY(frm.ButtonGraph()->isVisible());
        QVERIFY(frm.ButtonGraph()->isEnabled());
        frm.ButtonGraph()->click();
        auto* detail = run.w().Windows().IfMade<TFrmAspektDetail>();
        QVERIFY(detail && detail->isVisible());
        QVERIFY(detail->Course().valid);
        detail->close();
        // Another workspace shown: the window's snapshot no longer matches.
        run.w().PagePravy()->setCurrentIndex(1);
        frm.ButtonGraph()->click();
        QVERIFY(script.shown.contains(Phrase(1692)));
        QVERIFY(!detail->isVisible());
        run.w().Windows().Get<TFrmInfo>().close();
    }

    void noteIsKeptPerObject() {
        Run run;
        QVERIFY(run.Start());
        auto& frm = run.w().Windows().Get<TFrmInfo>();
        frm.Open(obj::Venus, false);
        QVERIFY(frm.Note()->toPlainText().isEmpty());
        frm.Note()->setPlainText("Venus in my own words");
        frm.Opacity()->setValue(40);
        frm.close();
        frm.Open(obj::Mars, false);
        QVERIFY(frm.Note()->toPlainText().isEmpty());
        frm.Open(obj::Venus, false);
        QCOMPARE(frm.Note()->toPlainText(), QString("Venus in my own words"));
        QCOMPARE(frm.Opacity()->value(), 40);
        frm.close();
    }
};

QTEST_MAIN(TFrmInfoTest)
#include "TFrmInfoTest.moc"
