// The settings window inside the running program: its menu entry, the language switched live
// and kept at the next start, the sidereal zodiac recomputing every workspace chart, and the
// tab position.
#include <QtTest>

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

#include "engine/EngineState.h"
#include "gui/TestClock.h"
#include "gui/common/Clock.h"
#include "gui/common/UiContext.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/records/TFrmNastavProgram.h"
#include "store/DataStore.h"
#include "store/ProgramFolder.h"
#include "store/SettingsStore.h"

using namespace orvelan;
using orvelan::testing::ProgramFolder;
using orvelan::testing::RecordedMessages;

namespace {

// Holds the folder by reference, so a second Run can start on the same folder and read back what
// the first stored. The constructor starts the program and shows the main window.
struct Run {
    ProgramFolder& folder;
    RecordedMessages messages;
    std::unique_ptr<Program> program;

    explicit Run(ProgramFolder& f) : folder(f) {
        program = std::make_unique<Program>(QString::fromStdString(folder.path().string()), messages);
        if (program->Start()) program->MainWindow().show();
    }
    ~Run() {
        // IfMade does not create the settings window. It hides the window only if a test made it,
        // before the main window closes.
        if (auto* frm = program->MainWindow().Windows().IfMade<TFrmNastavProgram>()) frm->hide();
        program->MainWindow().close();
        program.reset();
    }
    TFrmHlavni& w() { return program->MainWindow(); }
    // Get makes the window on first use. It is shown so that its controls work as they do for a
    // user.
    TFrmNastavProgram& settings() {
        auto& frm = w().Windows().Get<TFrmNastavProgram>();
        if (!frm.isVisible()) frm.show();
        return frm;
    }
};

// Signed difference a - b in degrees, within -180 to 180. Adding 720 keeps fmod's argument
// positive for angles from 0 to 360. For example, a = 10 and b = 350: fmod(380, 360) gives 20;
// swapped, 340 becomes -20.
double Separation(double a, double b) {
    double d = std::fmod(a - b + 720.0, 360.0);
    return d > 180.0 ? d - 360.0 : d;
}

}  // namespace

class ProgramSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { orvelan::testing::TestClock::Install(QDateTime(QDate(2024, 3, 10), QTime(12, 0))); }
    void cleanup() { Clock::SetInstance(nullptr); }

    void theMenuEntryOpensTheWindow() {
        ProgramFolder folder;
        Run run(folder);
        QAction* entry = run.w().PopupNastav()->actions().at(0);
        QVERIFY(entry->isEnabled());
        QCOMPARE(entry->text(), Phrase(1006));
    }

    void theLanguageSwitchesLiveAndStaysAtTheNextStart() {
        ProgramFolder folder;
        {
            Run run(folder);
            // Row 0 gives the Czech menu text and row 2 English, and the menu changes without a
            // restart.
            run.settings().ListBoxStat()->setCurrentRow(0);
            QCOMPARE(run.w().PopupNastav()->actions().at(0)->text(), QStringLiteral("Nastavení programu"));
            run.settings().ListBoxStat()->setCurrentRow(2);
            QCOMPARE(UiContext::Language(), 2);
            QCOMPARE(run.w().PopupNastav()->actions().at(0)->text(), QStringLiteral("Program settings"));
            QCOMPARE(run.settings().windowTitle(), QStringLiteral("Program settings"));
        }
        // The first Run has been destroyed. A new one on the same folder must start in English,
        // the stored language.
        Run again(folder);
        QCOMPARE(UiContext::Language(), 2);
        QCOMPARE(again.w().PopupNastav()->actions().at(0)->text(), QStringLiteral("Program settings"));
    }

    // The sidereal zodiac moves every position back by the precession since the base year: 221
    // to 2024 is 1803 years at 50.29" a year (IAU 2006 general precession), 25.2 degrees; for a
    // birth in the 20th century a little less. The natal chart and the present moment both move.
    void theSiderealZodiacRecomputesTheWorkspaceCharts() {
        ProgramFolder folder;
        Run run(folder);
        EngineState& e = run.program->engine();
        const double natal = e.chart[slot::Nat].pl[obj::Sun].delka;
        const double now = e.chart[slot::Ted].pl[obj::Sun].delka;
        run.settings().Check("CheckSider")->setChecked(true);
        // The shift is measured as old minus new, so moving back is positive. The natal Sun moves
        // between 23 and 25.3 degrees, and the present Sun about 25.2.
        const double natalShift = Separation(natal, e.chart[slot::Nat].pl[obj::Sun].delka);
        QVERIFY2(natalShift > 23.0 && natalShift < 25.3, qPrintable(QString::number(natalShift)));
        QVERIFY(std::abs(Separation(now, e.chart[slot::Ted].pl[obj::Sun].delka) - 25.2) < 0.5);
        run.settings().Check("CheckSider")->setChecked(false);
        // Switching back restores the tropical natal Sun exactly.
        QVERIFY(std::abs(Separation(natal, e.chart[slot::Nat].pl[obj::Sun].delka)) < 1e-9);
    }

    void theTabsMoveAtOnce() {
        ProgramFolder folder;
        Run run(folder);
        // Setting 1 puts the right-hand tabs on the west side and the left-hand ones on the east;
        // setting 0 returns the right-hand tabs to the top.
        run.settings().RadioZalozky(1)->setChecked(true);
        QCOMPARE(run.w().PagePravy()->tabPosition(), QTabWidget::West);
        QCOMPARE(run.w().PageLevy()->tabPosition(), QTabWidget::East);
        run.settings().RadioZalozky(0)->setChecked(true);
        QCOMPARE(run.w().PagePravy()->tabPosition(), QTabWidget::North);
    }
};

QTEST_MAIN(ProgramSettingsTest)
#include "ProgramSettingsTest.moc"
