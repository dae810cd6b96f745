// The summary window on hand-set charts, the proposed titles of new texts, and the text
// editor's round trip against a copy of texty.dbm.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QMenu>
#include <QTimer>

#include <set>

#include "engine/EngineState.h"
#include "gui/WindowFixture.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/interpretations/TFrmAstroVyklad.h"
#include "gui/interpretations/TFrmSada.h"
#include "gui/interpretations/TFrmSumar.h"
#include "gui/interpretations/TextTitle.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/mainwindow/WorkspacePanel.h"
#include "store/InterpretationEditing.h"

using namespace orvelan;
using orvelan::testing::WindowFixture;

namespace {

// Builds one fixed set of balance counters; only the first modality count moves with shift, so
// Counters(0) gives 4 there and Counters(-4) gives 0, while every other count stays the same for
// both charts.
BalanceCounters Counters(int shift) {
    BalanceCounters c;
    c.modality = {static_cast<std::uint8_t>(4 + shift), 3, 5};
    c.element = {3, 3, 4, 2};
    c.polarity = {7, 5};
    c.houseClass = {5, 4, 3};
    c.houseElement = {2, 4, 3, 3};
    c.horizon = {6, 6};
    c.hemisphere = {8, 4};
    return c;
}

// Returns an empty string when the cell has no item, so comparing with QString() passes for a
// missing item as well as for an empty one.
QString Cell(QTableWidget* g, int row, int column) {
    QTableWidgetItem* item = g->item(row, column);
    return item ? item->text() : QString();
}

// Pictures are written only when ORVELAN_SHOTS names a folder; pending events are processed first
// so the grab shows the finished layout, saved as name.png in that folder.
void Shot(QWidget& w, const QString& name) {
    const QString folder = qEnvironmentVariable("ORVELAN_SHOTS");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    w.grab().save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
}

}  // namespace

// Each private slot is one test case, run in order by the main that QTEST_MAIN generates.
class InterpretationEditorsTest : public QObject {
    Q_OBJECT

private slots:
    // A single natal chart with the birth time unknown: the house classes are zeroed and the grids
    // must show "?" wherever a count depends on houses.
    void summaryOfASingleChartWithUnknownTime() {
        // The fixture argument is the language; in the title cases 0 gives the Czech titles and 2
        // the English ones.
        WindowFixture f(0);
        auto e = MakeEngineState();
        e->input[slot::Nat].Jmeno = "Jana";
        e->input[slot::Nat].CasNeznamy = true;
        ChartData& c = e->chart[slot::Nat];
        c.balance = Counters(0);
        c.balance.houseClass = {0, 0, 0};
        c.balanceSummary = "Vyvážený horoskop. ";
        c.pl[obj::Sun].znameni = 5;
        c.pl[obj::Mars].znameni = 1;
        c.dignity[obj::Sun][1] = 1;  // domicile
        c.dignity[obj::Mars][4] = 1;  // fall
        // Only these four objects count as placed; the predicate given to ShowFor decides which
        // objects reach the detail grid.
        const std::set<int> placed = {obj::Sun, obj::Mars, obj::Ascendant, obj::FirstCusp};
        TFrmSumar w(*e);
        w.ShowFor(slot::Nat, [&](int o) { return placed.count(o) != 0; });
        QCOMPARE(w.LabelNadpis()->text(), QStringLiteral("Jana"));
        QCOMPARE(Cell(w.GridKvalita(), 0, 1), Phrase(133));
        // Column c of the counter rows shows counter c-1: here modality[0] = 4 + 0, and below
        // element[2] = 4.
        QCOMPARE(Cell(w.GridKvalita(), 1, 1), QStringLiteral("4"));
        // Row 3 holds the house classes, which show "?" with the time unknown; the partner test
        // shows the same row as "5 / ?" and then "5 / 5".
        QCOMPARE(Cell(w.GridKvalita(), 3, 1), QStringLiteral("?"));
        QCOMPARE(Cell(w.GridZivel(), 1, 3), QStringLiteral("4"));
        QCOMPARE(Cell(w.GridZivel(), 2, 3), QStringLiteral("?"));
        QCOMPARE(Cell(w.GridPolarita(), 1, 0), QStringLiteral("7"));
        QCOMPARE(Cell(w.GridPolovina(), 1, 0), QStringLiteral("?"));
        // A single chart gets the bare phrase and a colon here; the comparison of two charts adds
        // a percentage.
        QCOMPARE(w.LabelDolni()->text(), Phrase(165) + QStringLiteral(":"));
        // The summary was stored with a trailing space, and the memo shows it without one.
        QCOMPARE(w.MemoCharakteristika()->toPlainText(), QStringLiteral("Vyvážený horoskop."));
        // The detail and strength tabs appear only for a single chart; the comparison hides both.
        QVERIFY(w.Pages()->isTabVisible(1) && w.Pages()->isTabVisible(2));
        // Detail: the Sun and Mars (the axes are left out, cusps are not objects 1..183);
        // the Sun in Leo is fixed and fire, no house classes with the time unknown.
        QCOMPARE(w.GridDetail()->rowCount(), 4);
        // Row 2 is the Sun; only columns 2 and 7 carry the mark, and columns 1 and 4..6 stay
        // empty.
        QCOMPARE(Cell(w.GridDetail(), 2, 0), Phrase(833));
        QCOMPARE(Cell(w.GridDetail(), 2, 2), QStringLiteral("\u25CF"));
        QCOMPARE(Cell(w.GridDetail(), 2, 7), QStringLiteral("\u25CF"));
        QCOMPARE(Cell(w.GridDetail(), 2, 1), QString());
        for (int col = 4; col <= 6; ++col) QCOMPARE(Cell(w.GridDetail(), 2, col), QString());
        // Strength: domicile blue in column 1, fall red in column 7.
        QCOMPARE(Cell(w.GridSila(), obj::Sun, 1), QStringLiteral("\u25CF"));
        // The colours are checked by one strong channel rather than by an exact value.
        QCOMPARE(w.GridSila()->item(obj::Sun, 1)->foreground().color().blue() > 150, true);
        QCOMPARE(Cell(w.GridSila(), obj::Mars, 7), QStringLiteral("\u25CF"));
        QCOMPARE(w.GridSila()->item(obj::Mars, 7)->foreground().color().red() > 150, true);
        QCOMPARE(Cell(w.GridSila(), obj::Mars, 1), QString());
        Shot(w, QStringLiteral("sumar-single"));
        w.close();
        // Closing the window stores its width in the settings under "SumaW" as a decimal string.
        QCOMPARE(f.store->settings().GetString("SumaW", ""), std::to_string(w.width()));
    }

    // Two charts are shown together; each counter cell reads "natal / partner".
    void summaryComparesNatalAndPartner() {
        WindowFixture f(2);
        auto e = MakeEngineState();
        e->input[slot::Nat].Jmeno = "Jana";
        e->input[slot::Par].Jmeno = "Petr";
        e->input[slot::Par].CasNeznamy = true;
        e->chart[slot::Nat].balance = Counters(0);
        // Counters(-4) sets the partner's first modality count to 4 - 4 = 0, so the counts differ
        // in one place only.
        e->chart[slot::Par].balance = Counters(-4);  // cardinal 0 against 4
        TFrmSumar w(*e);
        // Showing for the partner slot is what switches the window to the comparison of both
        // charts.
        w.ShowFor(slot::Par, [](int) { return true; });
        QCOMPARE(w.LabelNadpis()->text(), QStringLiteral("Jana / Petr"));
        // The natal count is 4 + 0 and the partner's is 4 - 4.
        QCOMPARE(Cell(w.GridKvalita(), 1, 1), QStringLiteral("4 / 0"));
        QCOMPARE(Cell(w.GridKvalita(), 1, 2), QStringLiteral("3 / 3"));
        QCOMPARE(Cell(w.GridKvalita(), 3, 1), QStringLiteral("5 / ?"));
        QCOMPARE(Cell(w.GridPolovina(), 1, 2), QStringLiteral("8 / ?"));
        // The partner's time is unknown: the 9 sign pairs only, one of them 0 -> 89 %.
        QCOMPARE(w.LabelDolni()->text(), Phrase(505) + QStringLiteral(": 89 %"));
        QVERIFY(!w.Pages()->isTabVisible(1) && !w.Pages()->isTabVisible(2));
        Shot(w, QStringLiteral("sumar-partner"));
        // Both times known: 20 pairs, one of them 0 -> 95 %.
        e->input[slot::Par].CasNeznamy = false;
        // The window is shown again after the input changes, so it reads the state anew; 19 of 20
        // pairs gives 95.
        w.ShowFor(slot::Par, [](int) { return true; });
        QCOMPARE(w.LabelDolni()->text(), Phrase(505) + QStringLiteral(": 95 %"));
        // With the partner's time known, the house class count appears instead of "?".
        QCOMPARE(Cell(w.GridKvalita(), 3, 1), QStringLiteral("5 / 5"));
    }

    // Reading the cases: the first field picks natal, partner or transit (1, 2, 3), then come the
    // object, its sign, its house, an aspect, the second object, a sign for the aspect and a house
    // in the natal chart; zero fields are left out of the title.
    void proposedTitles() {
        struct Case {
            int language;
            TextChoice choice;
            const char* title;
        };
        const Case cases[] = {
            {0, {1, obj::Sun, 1, 5, 0, 0, 0, 0}, "Slunce v Beranu a v domě V"},
            {2, {1, obj::Sun, 1, 5, 0, 0, 0, 0}, "Sun in Aries and in house V"},
            {2, {1, obj::Sun, 0, 0, 3, obj::Mars, 0, 0}, "Sun square Mars"},
            {0, {1, obj::Sun, 0, 0, 3, obj::Mars, 5, 0}, "Slunce kvadratura Mars ve Lvu"},
            {2, {2, obj::Venus, 0, 0, 0, 0, 0, 7}, "Venus of the partner in house VII of the natal chart"},
            {0, {2, obj::Venus, 0, 0, 1, obj::Mars, 0, 0}, "Venuše partnera konjunkce Mars radixu"},
            {2, {3, obj::Mars, 0, 0, 3, obj::Sun, 0, 0}, "Transit Mars square Sun in the natal chart"},
            {0, {3, obj::Mars, 0, 0, 0, 0, 0, 10}, "Tranzitní Mars v domě X v radixu"},
            {2, {1, 0, 1, 0, 0, 0, 0, 0}, ""},
        };
        // A new fixture for each case, so that each case runs in its own language.
        for (const Case& c : cases) {
            WindowFixture f(c.language);
            // Object names are looked up with no minor bodies and the phrases of the current
            // language.
            const auto name = [&](int id) { return ObjectNames::Name(std::vector<MinorBodyElements>{}, UiContext::Phrases(), id); };
            QCOMPARE(ProposedTitle(c.choice, name), QString::fromUtf8(c.title));
        }
    }

    // The editor works on the store's copy of texty.dbm, and each change is checked again by
    // reading the table directly.
    void textEditorRoundTrip() {
        WindowFixture f(0);
        TFrmAstroVyklad w(*f.store);
        w.show();
        QCOMPARE(w.ComboPlaneta1()->count(), 196);
        QCOMPARE(w.ComboAspekt()->count(), 21);
        // The current table is captured once, so the later direct lookups go to the same set the
        // editor writes.
        const std::string table = f.store->interpretationSets().currentTable();
        // Deneb Kaitos (catalogue 47) in Leo: stored with object code 300.
        w.SetChoice({1, obj::FirstStar, 5, 0, 0, 0, 0, 0});
        // No text exists for this key yet: New is enabled, and Save stays disabled until New
        // starts a text.
        QVERIFY(w.Rows().empty());
        QVERIFY(w.ButtonNew()->isEnabled());
        QVERIFY(!w.ButtonSave()->isEnabled());
        // New fills the title with the proposed title of the current choice.
        w.ButtonNew()->click();
        QCOMPARE(w.EditTitul()->text(), QStringLiteral("Deneb Kaitos ve Lvu"));
        // An empty text saves nothing and keeps the focus on the memo.
        w.ButtonSave()->click();
        // The refused save leaves the new text pending.
        QVERIFY(w.Pending());
        QTest::keyClicks(w.MemoVyklad(), QStringLiteral("Hvezda ve znameni Lva."));  // typed: ASCII only
        w.ButtonSave()->click();
        QVERIFY(!w.Pending());
        QCOMPARE(w.Rows().size(), std::size_t(1));
        // The stored key holds the object code 300, not the value of obj::FirstStar.
        QCOMPARE(w.Rows()[0].key, (TextKey{1, 300, 5, 0, 0, 0, 0, 0}));
        // New is disabled once the key already has a text.
        QVERIFY(!w.ButtonNew()->isEnabled());

        // Found again by the star alone; edited there, its key stays.
        w.SetChoice({1, obj::FirstStar, 0, 0, 0, 0, 0, 0});
        // A choice with zero fields still finds the row with sign 5, so zero fields act as
        // wildcards when matching.
        QCOMPARE(w.Rows().size(), std::size_t(1));
        QVERIFY(!w.ButtonNew()->isEnabled());  // the star alone is no key of its own
        QCOMPARE(w.MemoVyklad()->toPlainText(), QStringLiteral("Hvezda ve znameni Lva."));
        w.MemoVyklad()->setPlainText(QStringLiteral("Změněný text."));
        w.ButtonSave()->click();
        // The saved change is checked by reading texty.dbm through InterpretationEditing, outside
        // the window.
        InterpretationEditing editing(f.store->files().texty());
        auto rows = editing.Matching(table, {1, 300, 0, 0, 0, 0, 0, 0});
        QCOMPARE(rows.size(), std::size_t(1));
        // Editing under the wider choice keeps the row's full original key.
        QCOMPARE(rows[0].key, (TextKey{1, 300, 5, 0, 0, 0, 0, 0}));
        QCOMPARE(QString::fromStdString(rows[0].Vyklad), QStringLiteral("Změněný text."));

        // A changed text is not dropped silently: cancel keeps the list where it was,
        // discard drops the change.
        w.MemoVyklad()->setPlainText(QStringLiteral("Ještě jednou."));
        w.ComboZnameni1()->setCurrentIndex(6);  // answered by closing: cancel
        // Closing the question counts as cancel: the combo returns to index 0 and the change stays
        // pending.
        QCOMPARE(w.ComboZnameni1()->currentIndex(), 0);
        QVERIFY(w.Pending());
        // The next question is answered "No", which drops the unsaved change and lets the combo
        // move.
        f.dialogs.Answer(TFrmDotaz::kNo);
        w.ComboZnameni1()->setCurrentIndex(5);
        QCOMPARE(w.ComboZnameni1()->currentIndex(), 5);
        QVERIFY(!w.Pending());
        // Exactly two questions were asked, one for each attempt to move the combo.
        QCOMPARE(f.dialogs.shown.size(), 2);
        rows = editing.Matching(table, {1, 300, 0, 0, 0, 0, 0, 0});
        // The stored text is still the last saved one; the discarded change never reached the
        // table.
        QCOMPARE(QString::fromStdString(rows[0].Vyklad), QStringLiteral("Změněný text."));
        Shot(w, QStringLiteral("astrovyklad"));

        // Deleted after the question.
        f.dialogs.Answer(TFrmDotaz::kYes);
        w.ButtonDelete()->click();
        QVERIFY(w.Rows().empty());
        // The deletion is confirmed in the table itself, not only in the window's rows.
        QVERIFY(editing.Matching(table, {1, 300, 0, 0, 0, 0, 0, 0}).empty());
        w.close();
    }

    // The main window opens the summary of the natal workspace from its report button and
    // the text editor from its editing menu; pictures of both in the three languages.
    void openedFromTheMainWindow() {
        // The whole program runs on a temporary folder, with its messages recorded and the clock
        // fixed at the fixture's time.
        orvelan::testing::ProgramFolder folder;
        orvelan::testing::RecordedMessages messages;
        orvelan::testing::TestClock::Install(WindowFixture::Now());
        auto program = std::make_unique<Program>(QString::fromStdString(folder.path().string()), messages);
        QVERIFY(program->Start());
        TFrmHlavni& w = program->MainWindow();
        w.show();
        // The workspace's value is used directly as the page index and as the button row.
        const int nat = static_cast<int>(Workspace::Nat);
        w.PagePravy()->setCurrentIndex(nat);
        QCoreApplication::processEvents();
        QPushButton* button = w.PageLevy()->Button(nat, Report::Summary);
        QVERIFY(button && button->isEnabled());
        QStringList characteristics;
        // Each language must give a different characteristics text, or the text would not follow
        // the language.
        for (int language : {0, 1, 2}) {
            w.ApplyLanguage(language);
            button->click();
            TFrmSumar* sumar = w.Windows().IfMade<TFrmSumar>();
            QVERIFY(sumar && sumar->isVisible());
            QCOMPARE(sumar->LabelNadpis()->text(), QString::fromStdString(w.Input(slot::Nat).Jmeno));
            QVERIFY(sumar->GridDetail()->rowCount() > 12);  // the planets and more stand on the wheel
            // The characteristics of the chart already computed follow the language.
            const QString text = sumar->MemoCharakteristika()->toPlainText();
            QVERIFY(!text.isEmpty());
            QVERIFY2(!characteristics.contains(text), qPrintable(text));
            characteristics << text;
            Shot(*sumar, QStringLiteral("main-sumar-%1").arg(language));
            sumar->Pages()->setCurrentIndex(1);
            Shot(*sumar, QStringLiteral("main-sumar-detail-%1").arg(language));
            sumar->Pages()->setCurrentIndex(2);
            Shot(*sumar, QStringLiteral("main-sumar-sila-%1").arg(language));
            sumar->Pages()->setCurrentIndex(0);
            // The first action of the editing menu opens the text editor.
            QAction* texts = w.findChild<QMenu*>(QStringLiteral("PopupEditace"))->actions().at(0);
            QVERIFY(texts->isEnabled());
            bool opened = false;
            // The check is queued before trigger, and trigger must run an event loop of its own
            // for the check to execute; reject() closes the editor so trigger can return, and
            // QVERIFY(opened) fails if the editor never appeared.
            QTimer::singleShot(0, &w, [&] {
                TFrmAstroVyklad* editor = w.Windows().IfMade<TFrmAstroVyklad>();
                opened = editor && editor->isVisible();
                if (editor) {
                    editor->SetChoice({1, obj::Venus, 7, 0, 0, 0, 0, 0});
                    Shot(*editor, QStringLiteral("main-astrovyklad-%1").arg(language));
                    editor->reject();
                }
            });
            texts->trigger();
            QVERIFY(opened);
        }
        w.close();
        // The program is destroyed before the clock instance is cleared, so nothing touches a
        // cleared clock.
        program.reset();
        Clock::SetInstance(nullptr);
    }

    void setEditorMakesAndDeletesASet() {
        WindowFixture f(2);
        TFrmAstroVyklad w(*f.store);
        w.show();
        const int before = w.GridSady()->rowCount();
        TFrmSada& sada = w.SetEditor();
        // A fixed random source makes the new set's table name "31415926".
        sada.SetRandomSource([] { return 31415926L; });
        // An empty name prepares the editor for a new set rather than an existing one.
        sada.Prepare(std::string());
        sada.show();
        sada.ButtonSave()->click();  // no name: nothing saved
        QVERIFY(sada.SavedTable().empty());
        sada.EditNazev()->setText(QStringLiteral("My set"));
        sada.ButtonSave()->click();
        // The saved set becomes the current table and is also stored under "Sada" in the settings.
        QCOMPARE(sada.SavedTable(), std::string("31415926"));
        QCOMPARE(f.store->interpretationSets().currentTable(), std::string("31415926"));
        QCOMPARE(f.store->settings().GetString("Sada", ""), std::string("31415926"));
        f.dialogs.Answer(TFrmDotaz::kYes);
        w.ButtonDeleteSet()->click();
        QVERIFY(!f.store->files().texty().HasTable("31415926"));
        QVERIFY(f.store->interpretationSets().currentTable() != "31415926");
        // Deleting the set removes its table and its row, bringing the grid back to its starting
        // row count.
        QCOMPARE(w.GridSady()->rowCount(), before);
        w.close();
    }
};

QTEST_MAIN(InterpretationEditorsTest)
#include "InterpretationEditorsTest.moc"
