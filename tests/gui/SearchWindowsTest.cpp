// The aspects-over-a-period and constellation search windows on the running program: their
// refusals, a search on its worker thread to its results window, and a click on a result
// moving the transit workspace (or refused for another person).
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <cmath>

#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/DialogScript.h"
#include "gui/ProgramRun.h"
#include "gui/TestClock.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/TFrmVyberAspektu.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/tables/TFrmAspektyObdobi.h"
#include "gui/tables/TFrmTabulka.h"
#include "gui/tables/TableModel.h"
#include "gui/tables/TfrmKonstelace.h"
#include "store/ProgramFolder.h"
#include "store/StartupMessages.h"

using namespace orvelan;
using orvelan::testing::DialogScript;

namespace {

// The fixed clock is set before Start, so every run begins from the same present moment; dialogs
// collects the messages shown, for later comparison.
struct Run : orvelan::testing::ProgramRun {
    DialogScript dialogs;
    Run() {
        orvelan::testing::TestClock::Install(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
        Start();
    }
};

// Unticks every row and then ticks only those listed; an empty list leaves nothing ticked.
void TickOnly(QListWidget* list, const std::vector<int>& rows) {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Unchecked);
    for (int r : rows) list->item(r)->setCheckState(Qt::Checked);
}

}  // namespace

class SearchWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void PeriodRefusesBadInputWithFocus();
    void PeriodSearchFillsResultsAndClickNeedsTransitWorkspace();
    void SolarReturnsMoveTheTransitChart();
    void ButtonsAreAvailable();
    void PeriodWithoutAspectKindsOffersTheChoice();
};

// Three refusals in a row: an end date before the start date, an end year too late while Pluto is
// ticked, and no transit body ticked. Each refusal adds one message, and the newest message is the
// one compared.
void SearchWindowsTest::PeriodRefusesBadInputWithFocus() {
    Run run;
    auto& frm = run.w().Windows().Get<TFrmAspektyObdobi>();
    frm.show();
    frm.DateOd()->setDate(QDate(2024, 2, 1));
    frm.DateDo()->setDate(QDate(2024, 1, 1));
    QVERIFY(!frm.Start());
    QCOMPARE(run.dialogs.shown.last(), Phrase(39));

    frm.DateDo()->setDate(QDate(2101, 1, 31));  // Pluto is ticked: the end year is refused
    QVERIFY(!frm.Start());
    QCOMPARE(run.dialogs.shown.last(), Phrase(1224));
    // The refusal of the end year moves the focus to the end-date field.
    QCOMPARE(frm.focusWidget(), static_cast<QWidget*>(frm.DateDo()));

    TickOnly(frm.ListTranzit(), {});
    QVERIFY(!frm.Start());
    QCOMPARE(run.dialogs.shown.last(), Phrase(1225));
    frm.close();
}

void SearchWindowsTest::PeriodSearchFillsResultsAndClickNeedsTransitWorkspace() {
    Run run;
    auto& frm = run.w().Windows().Get<TFrmAspektyObdobi>();
    frm.show();
    frm.DateOd()->setDate(QDate(2024, 1, 1));
    frm.DateDo()->setDate(QDate(2024, 12, 31));
    TickOnly(frm.ListTranzit(), {0});  // the Sun
    QVERIFY(frm.Start());
    // The search runs on a worker thread, so the test polls for up to a minute until it has
    // finished.
    QTRY_VERIFY_WITH_TIMEOUT(!frm.Searching(), 60000);
    TFrmTabulka* results = frm.Results();
    QVERIFY(results);
    QCOMPARE(results->Kind(), int(TFrmTabulka::Period));
    TableModel* m = results->Model();
    QVERIFY(m->rowCount() > 10);
    // Column 3 is hidden and holds each row's Julian day as text.
    QVERIFY(results->Grid()->isColumnHidden(3));
    // Every found start has its UT Julian day, read back in the C locale, within the year.
    int found = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        const double jd = TFrmTabulka::HiddenJd(m->Text(r, 3));
        // Rows whose hidden text does not parse as a day give NaN and are passed over.
        if (std::isnan(jd)) continue;
        ++found;
        QVERIFY(jd > 2460310.0 && jd < 2460678.0);
        QVERIFY(m->Text(r, 1) != Phrase(291));
    }
    QVERIFY(found > 5);

    // The here-and-now workspace is current: the click is refused.
    int row = 0;
    while (std::isnan(TFrmTabulka::HiddenJd(m->Text(row, 3)))) ++row;
    // Counting the messages before the click shows that the click adds exactly one.
    const int before = run.dialogs.shown.size();
    results->ClickCell(row, 1);
    QCOMPARE(run.dialogs.shown.size(), before + 1);
    QCOMPARE(run.dialogs.shown.last(), Phrase(1396));
    results->close();
}

void SearchWindowsTest::SolarReturnsMoveTheTransitChart() {
    Run run;
    auto& frm = run.w().Windows().Get<TfrmKonstelace>();
    frm.show();
    // A solar return search for the first body in the revolution list, over three calendar years.
    frm.Radio(TfrmKonstelace::Revolution)->setChecked(true);
    frm.ListRevoluce()->setCurrentRow(0);
    frm.DateOd()->setDate(QDate(2024, 1, 1));
    frm.DateDo()->setDate(QDate(2026, 12, 31));
    QVERIFY(frm.Start());
    QTRY_VERIFY_WITH_TIMEOUT(!frm.Searching(), 60000);
    TFrmTabulka* results = frm.Results();
    QVERIFY(results);
    QCOMPARE(results->Model()->rowCount(), 3);  // one solar return a year

    // Row 1 keeps its Julian day in hidden column 2, which is column 3 in the period window.
    const double jd = TFrmTabulka::HiddenJd(results->Model()->Text(1, 2));
    QVERIFY(!std::isnan(jd));
    results->ClickCell(1, 0);
    const Clovek& t = run.e().input[slot::Tranz];
    const Clovek& n = run.e().input[slot::Nat];
    QCOMPARE(t.JD, jd);
    // The transit slot takes the natal place.
    QCOMPARE(t.MistoID, n.MistoID);
    // The local moment and its zone give the same Julian day back.
    QVERIFY(std::fabs(JulianDayFromCivil(t.DatumCas, t.Zona) - jd) < 1e-6);
    // The transit Sun stands on the natal Sun.
    const double sep = std::fabs(run.e().chart[slot::Tranz].pl[1].delka - run.e().chart[slot::Nat].pl[1].delka);
    // The smaller of sep and 360 - sep measures across 0°: longitudes 359.99 and 0.00 give sep
    // 359.99, but 360 - sep is 0.01, within 0.02.
    QVERIFY(std::min(sep, 360.0 - sep) < 0.02);
    results->close();
}

void SearchWindowsTest::ButtonsAreAvailable() {
    Run run;
    // Both search reports can be run from the left page.
    QVERIFY(run.w().PageLevy()->IsAvailable(Report::AspectsOverPeriod));
    QVERIFY(run.w().PageLevy()->IsAvailable(Report::Constellation));
}

void SearchWindowsTest::PeriodWithoutAspectKindsOffersTheChoice() {
    Run run;
    run.w().PageLevy()->setCurrentIndex(3);
    // Every character of this slot's mask is set to '0', which leaves no aspect kind chosen for
    // the transit slot.
    run.e().masks[6 + slot::Tranz] = std::string(20, '0');
    // Emitting the page's signal stands in for a click on the report button.
    emit run.w().PageLevy()->Clicked(Report::AspectsOverPeriod);
    // Exactly one message is shown, and the period window stays closed; the aspect selection
    // window opens in its place.
    QCOMPARE(run.dialogs.shown, QStringList{Phrase(67)});
    QVERIFY(!run.w().Windows().Get<TFrmAspektyObdobi>().isVisible());
    auto& selection = run.w().Windows().Get<TFrmVyberAspektu>();
    QVERIFY(selection.isVisible());
    selection.close();
}

QTEST_MAIN(SearchWindowsTest)
#include "SearchWindowsTest.moc"
