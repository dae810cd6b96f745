// The positions, full, aspect and parallels tables on the running program: the rows they
// choose, unknown birth time, speed in degrees per day, the motion marks read per pair, and
// a table exported through its export row.
#include <QLabel>
#include <QListWidget>
#include <QPdfDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QDateEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "gui/DialogScript.h"
#include "gui/ProgramRun.h"
#include "gui/TestClock.h"
#include "gui/common/TableExport.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ImageExport.h"
#include "gui/graphics/TFrmAspektDetail.h"
#include "gui/mainwindow/ChartSession.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/tables/ExportBar.h"
#include "gui/tables/TFrmAspektyTab.h"
#include "gui/tables/TFrmAspektyObdobi.h"
#include "gui/tables/TFrmEfemeridy.h"
#include "gui/tables/TFrmTabulka.h"
#include "gui/tables/TfrmKonstelace.h"
#include "gui/tables/TFrmPolohy.h"
#include "gui/tables/TableModel.h"
#include "store/ProgramFolder.h"
#include "store/StartupMessages.h"

using namespace orvelan;
using orvelan::testing::DialogScript;

namespace {

// Each test builds its own program run, so no window or setting carries over from another test.
// The DialogScript member records the dialogs shown during the run; the Pluto test reads the last
// one through run.dialogs.shown.
struct Run : orvelan::testing::ProgramRun {
    DialogScript dialogs;
    Run() {
        // The clock is installed before Start, so anything the program reads from the clock while
        // starting sees noon on 15 June 2024. The clock stays in place until another one is
        // installed.
        orvelan::testing::TestClock::Install(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
        Start();
    }
};

}  // namespace

// Qt Test runs each private slot as its own test case. Every case except ParallelObjectRange
// starts its own Run.
class TableWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void PositionsShowSpeedInDegreesPerDay();
    void UnknownTimeHidesHousesAndLots();
    void FullTableHasEveryObject();
    void AspectTableMarksMotionOfThePairOnly();
    void AspectTableGraphOpensDetailOfTheCell();
    void ParallelObjectRange();
    void ParallelGraphPlacesAndLinksObjects();
    void PositionsExportToPdf();
    void EphemerisSunIngressMovesHereAndNow();
    void EphemerisRefusesPlutoBefore1800();
    // Pictures of the windows in the three languages for a look by eye, written only when
    // ORVELAN_SCREENSHOTS names a folder.
    void Screenshots();
};

void TableWindowsTest::PositionsShowSpeedInDegreesPerDay() {
    Run run;
    // Get<T>() hands back a reference to the registry's window of that type. The same reference is
    // shown again after close, so closing does not end the window's life.
    auto& frm = run.w().Windows().Get<TFrmPolohy>();
    // The name goes into the input slot before ShowFor, because the heading checked below is
    // expected to start with "Test, ".
    run.e().input[slot::Ted].Jmeno = "Test";
    // Checking the radio and then clicking it after ShowFor fires its clicked handler on the shown
    // window. A checked radio in an exclusive group stays checked when clicked.
    frm.RadioAll()->setChecked(true);
    frm.ShowFor(slot::Ted);
    frm.RadioAll()->click();
    TableModel* m = frm.Model(TFrmPolohy::Planets);
    QCOMPARE(m->rowCount(), 10);
    // The Sun moves 0.953..1.019 degrees a day over the year (perihelion and aphelion), the
    // Moon 11.8..15.4 (Meeus, Astronomical Algorithms, ch. 47).
    const QLocale locale;
    // The cells are parsed with the default QLocale, so a comma decimal separator reads correctly.
    // Text that cannot be parsed gives 0.0, which fails both range checks.
    const double sun = locale.toDouble(m->Text(0, 5));
    const double moon = locale.toDouble(m->Text(1, 5));
    QVERIFY2(sun > 0.95 && sun < 1.02, qPrintable(m->Text(0, 5)));
    QVERIFY2(moon > 11.7 && moon < 15.5, qPrintable(m->Text(1, 5)));
    // The speed column is identified by the display text of its horizontal header, not only by its
    // index.
    QVERIFY(m->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString().contains(Phrase(3300)));
    QVERIFY(frm.Heading()->text().startsWith(QStringLiteral("Test, ")));
    frm.close();
}

void TableWindowsTest::UnknownTimeHidesHousesAndLots() {
    Run run;
    // The time is marked unknown on the session before the window is shown, so the first fill
    // already lacks houses and lots.
    run.w().Session().SetTimeUnknown(slot::Ted, true);
    auto& frm = run.w().Windows().Get<TFrmPolohy>();
    frm.ShowFor(slot::Ted);
    frm.RadioAll()->click();
    // The tabs are only hidden, which is checked with isTabVisible. TFrmPolohy::Others therefore
    // still addresses its tab below.
    QVERIFY(!frm.Tabs()->isTabVisible(TFrmPolohy::Houses));
    QVERIFY(!frm.Tabs()->isTabVisible(TFrmPolohy::Lots));
    frm.Tabs()->setCurrentIndex(TFrmPolohy::Others);
    QCOMPARE(frm.Model(TFrmPolohy::Others)->rowCount(), 4);  // nodes, Black and White Moon
    // Column 2 of each of the four rows reads "?" when the birth time is unknown.
    for (int r = 0; r < 4; ++r) QCOMPARE(frm.Model(TFrmPolohy::Others)->Text(r, 2), QStringLiteral("?"));
    frm.close();
}

void TableWindowsTest::FullTableHasEveryObject() {
    Run run;
    auto& frm = run.w().Windows().Get<TFrmPolohy>();
    frm.ShowFor(slot::Ted);
    // The full table opens as a separate TFrmAll window, reached through FullTable(). It is closed
    // before its parent window.
    frm.OpenFullTable();
    TFrmAll* all = frm.FullTable();
    QVERIFY(all);
    QCOMPARE(all->Model()->rowCount(), 195);
    QCOMPARE(all->Model()->columnCount(), 15);
    // A fixed star has no motion, house of a ruler or strength: "-".
    const int star = 60 - 1;
    QCOMPARE(all->Model()->Text(star, 4), QStringLiteral("-"));
    QCOMPARE(all->Model()->Text(star, 11), QStringLiteral("-"));
    // Every cell of the 195 × 15 grid is checked. The comparison with "NAN" is case-sensitive.
    for (int r = 0; r < 195; ++r)
        for (int c = 0; c < 15; ++c) QVERIFY(all->Model()->Text(r, c) != QLatin1String("NAN"));
    all->close();
    frm.close();
}

void TableWindowsTest::AspectTableMarksMotionOfThePairOnly() {
    Run run;
    auto& frm = run.w().Windows().Get<TFrmAspektyTab>();
    frm.ShowFor(slot::Ted);
    // Both radios are set to "all", so the table holds every object and every aspect kind.
    frm.RadioObjectsAll()->click();
    frm.RadioAspectsAll()->click();
    TableModel* m = frm.Model();
    QVERIFY(m->rowCount() > 0);
    int marked = 0;
    // An aspect between two objects is one aspect: its cells in row r column c and in row c
    // column r read the same, and no lot or cusp is a row.
    for (int r = 0; r < m->rowCount(); ++r) {
        const int a = frm.RowObject(r);
        QVERIFY(a >= 1 && a <= 111);
        for (int c = 1; c < m->columnCount(); ++c) {
            const int b = frm.ColumnObject(c);
            const QString text = m->Text(r, c);
            if (text.isEmpty()) continue;
            // A cell counts as marked when it carries the motion text ", S" or ", A". The test
            // needs at least one such cell.
            if (text.contains(QLatin1String(", S")) || text.contains(QLatin1String(", A"))) ++marked;
            // Rows and columns may list different objects. The mirror cell is found by a linear
            // search, and the symmetry check is skipped when either object is missing from the
            // other axis.
            int mirrorRow = -1, mirrorCol = -1;
            for (int i = 0; i < m->rowCount(); ++i)
                if (frm.RowObject(i) == b) mirrorRow = i;
            for (int j = 1; j < m->columnCount(); ++j)
                if (frm.ColumnObject(j) == a) mirrorCol = j;
            if (mirrorRow >= 0 && mirrorCol >= 0) QCOMPARE(m->Text(mirrorRow, mirrorCol), text);
        }
    }
    QVERIFY(marked > 0);
    frm.close();
}

void TableWindowsTest::AspectTableGraphOpensDetailOfTheCell() {
    Run run;
    auto& frm = run.w().Windows().Get<TFrmAspektyTab>();
    frm.ShowFor(slot::Ted);
    frm.RadioObjectsAll()->click();
    frm.RadioAspectsAll()->click();
    TableModel* m = frm.Model();
    // A filled cell of two planets and one of the Ascendant.
    QModelIndex planets, ascendant;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 1; c < m->columnCount(); ++c) {
            if (m->Text(r, c).isEmpty()) continue;
            const int a = frm.RowObject(r), b = frm.ColumnObject(c);
            // Only the first filled cell of each kind is kept. Planets are objects 1..10 on both
            // axes; the other cell needs object 41 as its row object.
            if (!planets.isValid() && a >= 1 && a <= 10 && b >= 1 && b <= 10) planets = m->index(r, c);
            if (!ascendant.isValid() && a == 41) ascendant = m->index(r, c);
        }
    QVERIFY(planets.isValid());
    QVERIFY(frm.ButtonGraph()->isVisibleTo(&frm));
    // The table may hold no filled cell for object 41. When it does, selecting that cell must
    // disable the graph button.
    if (ascendant.isValid()) {
        frm.Grid()->setCurrentIndex(ascendant);
        QVERIFY(!frm.ButtonGraph()->isEnabled());
    }
    frm.Grid()->setCurrentIndex(planets);
    QVERIFY(frm.ButtonGraph()->isEnabled());
    // The click opens the registry's TFrmAspektDetail. Its Course() must be valid for the selected
    // pair.
    frm.ButtonGraph()->click();
    auto& detail = run.w().Windows().Get<TFrmAspektDetail>();
    QVERIFY(detail.isVisible());
    QVERIFY(detail.Course().valid);
    detail.close();
    // Once the chart has moved the button refuses and says why.
    DialogScript script;
    run.e().input[slot::Ted].JD += 1.0;
    frm.ButtonGraph()->click();
    QCOMPARE(script.shown, QStringList{Phrase(1692)});
    QVERIFY(!detail.isVisible());
    frm.close();
    // Partner aspects have no graph.
    frm.ShowFor(slot::Par);
    QVERIFY(!frm.ButtonGraph()->isVisibleTo(&frm));
    frm.close();
}

void TableWindowsTest::ParallelObjectRange() {
    // The cases test the boundaries: 1800 still gives 10 while 1799 gives 9, and 2100 still gives
    // 36 while 2101 gives 9.
    const struct {
        int year, n;
    } cases[] = {{2000, 36}, {1900, 36}, {2100, 36}, {1850, 10}, {1800, 10}, {1799, 9}, {1700, 9}, {2101, 9}};
    for (const auto& c : cases) QCOMPARE(TFrmParalel::ObjectRange(c.year), c.n);
}

void TableWindowsTest::ParallelGraphPlacesAndLinksObjects() {
    Run run;
    auto& frm = run.w().Windows().Get<TFrmParalel>();
    frm.ShowFor(slot::Ted);
    // Tab 1 is the graph tab. It is visible for the single-chart slot.
    QVERIFY(frm.Tabs()->isTabVisible(1));
    frm.GraphDeclination()->click();
    QListWidget* list = frm.GraphObjects();
    // The clock is set in 2024, and the list holds 36 objects, the same count ObjectRange gives
    // for 2000 and 2100.
    QCOMPARE(list->count(), 36);
    for (int i = 0; i < 10; ++i) list->item(i)->setCheckState(Qt::Checked);
    for (int i = 10; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Unchecked);
    ParallelGraph* graph = frm.Graph();
    // The widget is resized first, and Render is called at that size so the boxes are placed
    // before BoxCentre is read.
    graph->resize(1200, 600);
    graph->Render(graph->size());
    // Ten planets: the higher the declination, the higher the box.
    const ChartData& chart = run.e().chart[slot::Ted];
    // Only pairs more than 1.0 degree apart are compared, so close declinations are not held to an
    // order. Screen y grows downward, so a higher box has a smaller y.
    for (int a = 1; a <= 10; ++a)
        for (int b = 1; b <= 10; ++b)
            if (chart.pl[a].deklinace > chart.pl[b].deklinace + 1.0)
                QVERIFY2(graph->BoxCentre(a).y() < graph->BoxCentre(b).y(), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    // The mouse over a box marks that object; away from every box nothing is marked.
    const QPoint over = graph->BoxCentre(3);
    // A move event with no button pressed is enough to mark the box under the cursor. Marked()
    // returns the object number, or 0 when nothing is marked.
    QMouseEvent move(QEvent::MouseMove, QPointF(over), graph->mapToGlobal(QPointF(over)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(graph, &move);
    QCOMPARE(graph->Marked(), 3);
    QMouseEvent away(QEvent::MouseMove, QPointF(5, 5), graph->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(graph, &away);
    QCOMPARE(graph->Marked(), 0);
    // All 36 objects in a narrow graph: no boxes, only the notice.
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Checked);
    // At 300 × 300 all 36 boxes do not fit, and BoxCentre gives a null point. Rendering again at
    // 1400 × 600 returns an image and places the boxes once more.
    graph->Render(QSize(300, 300));
    QVERIFY(graph->BoxCentre(1).isNull());
    QVERIFY(!graph->Render(QSize(1400, 600)).isNull());
    QVERIFY(!graph->BoxCentre(1).isNull());
    // The graph saved as a JPEG of the graph's size.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("parallels.jpg"));
    // The file chooser is static state of ImageExport. It is replaced by a lambda returning the
    // temporary path and reset to nullptr right after the click, so later code gets the normal
    // chooser.
    ImageExport::SetFileChooser([file](QWidget*, const QString&) { return file; });
    frm.ButtonJpg()->click();
    ImageExport::SetFileChooser(nullptr);
    const QImage saved(file);
    // The saved picture must match the widget's size, not the sizes passed to Render above.
    QCOMPARE(saved.size(), graph->size());
    frm.close();
    // Two-chart slots have no graph.
    frm.ShowFor(slot::Tranz);
    QVERIFY(!frm.Tabs()->isTabVisible(1));
    frm.close();
}

void TableWindowsTest::PositionsExportToPdf() {
    Run run;
    auto& frm = run.w().Windows().Get<TFrmPolohy>();
    frm.ShowFor(slot::Ted);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("positions.pdf"));
    // The lambda captures file by reference; it is used only inside this scope. The no-op opener
    // keeps the exported file from being handed to the system.
    TableExport::SetFileChooser([&](QWidget*, TableExport::Format, const QString&) { return file; });
    TableExport::SetFileOpener([](const QString&) {});
    // The export row is an ExportBar child found with findChild. Its PDF button writes through
    // TableExport.
    frm.findChild<ExportBar*>()->ButtonPdf()->click();
    TableExport::SetFileChooser(nullptr);
    TableExport::SetFileOpener(nullptr);
    QPdfDocument pdf;
    // QPdfDocument loading the file without error shows that a valid PDF was written. The text of
    // page 0 must contain the heading phrase.
    QCOMPARE(pdf.load(file), QPdfDocument::Error::None);
    QVERIFY(pdf.pageCount() >= 1);
    QVERIFY(pdf.getAllText(0).text().contains(Phrase(194)));
    frm.close();
}

void TableWindowsTest::EphemerisSunIngressMovesHereAndNow() {
    Run run;
    auto& frm = run.w().Windows().Get<TFrmEfemeridy>();
    frm.show();
    // Index 1 selects the mode that uses the single-object list.
    frm.Mode()->setCurrentIndex(1);
    frm.ListSingle()->setCurrentRow(0);  // the Sun
    frm.DateOd()->setDate(QDate(2024, 3, 18));
    frm.DateDo()->setDate(QDate(2024, 3, 22));
    // Start returns true once the computation is accepted. QTRY_VERIFY_WITH_TIMEOUT keeps the
    // event loop running for up to 30 s while Computing() stays true.
    QVERIFY(frm.Start());
    QTRY_VERIFY_WITH_TIMEOUT(!frm.Computing(), 30000);
    TFrmEfeTabGraf* result = frm.Result();
    QVERIFY(result);
    TableModel* m = result->Model();
    // 18..22 March inclusive gives five daily rows, so row 2 is 20 March.
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->columnCount(), 11);
    QCOMPARE(result->GraphedColumn(), 1);
    // The March equinox of 2024: 03:06 UT (US Naval Observatory), 04:06 in Prague's winter
    // time, on the row of 20 March; the engine's mean equinox leaves a few minutes.
    const QString ingress = m->Text(2, 5);
    QVERIFY2(ingress.contains(QStringLiteral("04:0")) && ingress.contains(Phrase(82)), qPrintable(ingress));
    // Clicking the ingress cell moves the chart to that moment. The tolerance 5 / 1440 of a day is
    // five minutes, and the click must also stop the live clock.
    result->ClickCell(2, 5);
    QVERIFY(std::fabs(run.e().input[slot::Ted].JD - 2460389.629) < 5.0 / 1440.0);
    QVERIFY(!run.w().ClockLive());
    result->close();
}

void TableWindowsTest::EphemerisRefusesPlutoBefore1800() {
    Run run;
    auto& frm = run.w().Windows().Get<TFrmEfemeridy>();
    frm.show();
    frm.Mode()->setCurrentIndex(0);
    // The period runs across 1 January 1800 and starts before it. Start must refuse, show a
    // message and put focus on the start date.
    frm.DateOd()->setDate(QDate(1799, 12, 1));
    frm.DateDo()->setDate(QDate(1800, 1, 31));
    QVERIFY(!frm.Start());
    QCOMPARE(run.dialogs.shown.last(), Phrase(1224));
    QCOMPARE(frm.focusWidget(), static_cast<QWidget*>(frm.DateOd()));
    frm.close();
}

void TableWindowsTest::Screenshots() {
    // The test is skipped unless the variable names a folder. When it runs, each language gets a
    // fresh Run, and files are named with a _cs, _sk or _en suffix.
    const QString folder = qEnvironmentVariable("ORVELAN_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("ORVELAN_SCREENSHOTS not set");
    for (int language = 0; language < 3; ++language) {
        Run run;
        run.w().ApplyLanguage(language);
        const QString suffix = QStringLiteral("_%1.png").arg(QStringList{"cs", "sk", "en"}[language]);
        auto& positions = run.w().Windows().Get<TFrmPolohy>();
        positions.ShowFor(slot::Ted);
        positions.RadioAll()->click();
        // The 150 ms wait lets posted layout and paint events run before grab().
        QTest::qWait(150);
        positions.grab().save(folder + QStringLiteral("/positions") + suffix);
        positions.OpenFullTable();
        positions.FullTable()->grab().save(folder + QStringLiteral("/full") + suffix);
        // chopped(4) drops ".png" from the suffix, so the PDF gets the same base name as the
        // picture of the full table.
        QVERIFY(TableExport::WritePdf(*positions.FullTable()->Model(), folder + QStringLiteral("/full") +
                                      suffix.chopped(4) + QStringLiteral(".pdf"), positions.Heading()->text(),
                                      Phrase(1597)));
        positions.FullTable()->close();
        positions.close();
        auto& aspects = run.w().Windows().Get<TFrmAspektyTab>();
        aspects.ShowFor(slot::Ted);
        QTest::qWait(150);
        aspects.grab().save(folder + QStringLiteral("/aspects") + suffix);
        aspects.close();
        auto& parallels = run.w().Windows().Get<TFrmParalel>();
        parallels.ShowFor(slot::Ted);
        parallels.RadioObjectsAll()->click();
        QTest::qWait(150);
        parallels.grab().save(folder + QStringLiteral("/parallels") + suffix);
        parallels.close();
        auto& eph = run.w().Windows().Get<TFrmEfemeridy>();
        eph.show();
        QTest::qWait(150);
        eph.grab().save(folder + QStringLiteral("/ephemerides") + suffix);
        eph.Mode()->setCurrentIndex(1);
        eph.ListSingle()->setCurrentRow(1);
        eph.DateOd()->setDate(QDate(2024, 1, 1));
        eph.DateDo()->setDate(QDate(2024, 3, 31));
        QVERIFY(eph.Start());
        // Long computations are awaited with the event loop running: up to 30 s for the ephemeris
        // and 60 s for the period search.
        QTRY_VERIFY_WITH_TIMEOUT(!eph.Computing(), 30000);
        eph.Result()->resize(1100, 800);
        eph.Result()->grab().save(folder + QStringLiteral("/ephgraph") + suffix);
        eph.Result()->close();
        auto& period = run.w().Windows().Get<TFrmAspektyObdobi>();
        period.show();
        QTest::qWait(150);
        period.grab().save(folder + QStringLiteral("/period") + suffix);
        period.DateOd()->setDate(QDate(2024, 1, 1));
        period.DateDo()->setDate(QDate(2024, 6, 30));
        QVERIFY(period.Start());
        QTRY_VERIFY_WITH_TIMEOUT(!period.Searching(), 60000);
        period.Results()->resize(700, 600);
        period.Results()->grab().save(folder + QStringLiteral("/results") + suffix);
        period.Results()->close();
        auto& search = run.w().Windows().Get<TfrmKonstelace>();
        search.show();
        QTest::qWait(150);
        search.grab().save(folder + QStringLiteral("/search") + suffix);
        search.close();
    }
}

// QTEST_MAIN builds the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TableWindowsTest)
#include "TableWindowsTest.moc"
