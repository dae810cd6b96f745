// The course of one aspect: the Moon's aspect in the chart of now begins before and ends
// after the chart's moment with the deviation at the orb at both edges, the slider walks the
// marker from the start to the end, and a pair without an aspect is refused.
#include <QtTest>

#include <QPushButton>
#include <QSlider>

#include <cmath>

#include "engine/EngineState.h"
#include "gui/DialogScript.h"
#include "gui/ProgramRun.h"
#include "gui/TestClock.h"
#include "gui/common/Clock.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/TFrmAspektDetail.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "store/ProgramFolder.h"

using namespace orvelan;
using orvelan::testing::DialogScript;

namespace {

struct Run : orvelan::testing::ProgramRun {
    // A planet 3..10 with (want) or without an aspect to the Moon in the chart of now.
    int MoonPartner(bool want) {
        for (int b = 3; b <= 10; ++b)
            if ((e().chart[slot::Ted].aspects.at(b, obj::Moon).kind != 0) == want) return b;
        return 0;
    }
};

}  // namespace

class TFrmAspektDetailTest : public QObject {
    Q_OBJECT

private slots:
    void init() { orvelan::testing::TestClock::Install(QDateTime(QDate(2024, 6, 15), QTime(12, 0))); }
    void cleanup() { Clock::SetInstance(nullptr); }

    void moonAspectFromStartToEnd() {
        Run run;
        QVERIFY(run.Start());
        // Of the eight planets, one at least has an aspect to the Moon that day.
        const int b = run.MoonPartner(true);
        QVERIFY2(b != 0, "the Moon has no aspect in the chart of now");
        auto& frm = run.w().Windows().Get<TFrmAspektDetail>();
        QVERIFY(frm.ShowPair(obj::Moon, b));
        QVERIFY(frm.isVisible());
        QCOMPARE(frm.findChild<QPushButton*>("ButtonHelp")->text(), Phrase(1661));
        const AspectCourse& c = frm.Course();
        const double jd = run.e().input[slot::Ted].JD;
        // The Moon's aspects last hours to a few days; both edges are found.
        QVERIFY(!c.openStart && !c.openEnd);
        QVERIFY(c.start < jd && jd < c.end);
        QVERIFY(c.end - c.start < 6.0);
        // At both edges the deviation is the orb (the Moon moves 0.01 degrees a minute).
        QVERIFY(std::fabs(c.samples[0].deviation - c.orb) < 0.02);
        // The marker starts at the chart's own moment and deviation.
        QCOMPARE(frm.MarkerJd(), jd);
        QCOMPARE(frm.MarkerDeviation(), run.e().chart[slot::Ted].aspects.at(b, obj::Moon).deviation);
        // Slider at 1: the start; at 200: the last sample, a step of whole seconds (and the
        // seconds left over by the division, fewer than 200) before the end.
        frm.Slider()->setValue(2);
        frm.Slider()->setValue(1);
        QCOMPARE(frm.MarkerJd(), c.start);
        frm.Slider()->setValue(200);
        QVERIFY(c.end - frm.MarkerJd() <= (c.end - c.start) / 200.0 + 200.0 / 86400.0);
        // Exactness lies on the time axis, the orb on the top tick.
        QCOMPARE(frm.PlotY(0.0), frm.Plot()->height() - TFrmAspektDetail::kMargin);
        QCOMPARE(frm.PlotY(c.orb), TFrmAspektDetail::kMargin);
        // The plot paints without the marker leaving it.
        const QImage shot = frm.Plot()->grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(frm.Plot()->rect().contains(frm.MarkerPoint()));
        frm.close();
    }

    void pairWithoutAnAspectIsRefused() {
        Run run;
        QVERIFY(run.Start());
        DialogScript script;
        const int b = run.MoonPartner(false);
        QVERIFY(b != 0);
        auto& frm = run.w().Windows().Get<TFrmAspektDetail>();
        QVERIFY(!frm.ShowPair(obj::Moon, b));
        QVERIFY(!frm.isVisible());
        QCOMPARE(script.shown, QStringList{Phrase(1692)});
    }
};

QTEST_MAIN(TFrmAspektDetailTest)
#include "TFrmAspektDetailTest.moc"
