// The main window on a program folder of its own: start-up (fresh, and with a database that
// has to be restored), the natal date, the polar house rule, the live clock of the
// here-and-now chart, the time-unknown box and the detail grid, and what closing stores.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTextEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QStatusBar>
#include <QTableView>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <set>

#include "engine/EngineState.h"
#include "gui/graphics/ChartWheel.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/help/TFrmHelp.h"
#include "gui/common/UiContext.h"
#include "gui/common/Clock.h"
#include "gui/mainwindow/DetailGridModel.h"
#include "gui/mainwindow/Program.h"
#include "gui/interpretations/TFrmTexty.h"
#include "gui/interpretations/TFrmVyklady.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/common/SearchList.h"
#include "gui/mainwindow/SlotInputs.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WheelImage.h"
#include "gui/mainwindow/WorkspacePanel.h"
#include "store/Database.h"
#include "store/DatabaseFiles.h"
#include "store/DataStore.h"
#include "store/PersonStore.h"
#include "store/ProgramFolder.h"
#include "store/SettingsStore.h"
#include "gui/records/TFrmMIsta.h"
#include "gui/records/TFrmOsoby.h"
#include "gui/DialogScript.h"
#include "gui/ProgramRun.h"
#include "gui/mainwindow/TitleEdit.h"
#include "gui/TestClock.h"
#include "store/StartupMessages.h"

using namespace orvelan;

namespace {

constexpr int kHome = 479;     // "Domov": Prague in the shipped places
constexpr int kNorway = 273;   // state of Europe/Oslo
constexpr int kCzechia = 132;  // state of Europe/Prague

// The program started on a copy of the built databases.
struct Run : orvelan::testing::ProgramRun {
    void Close() {
        if (program) program->MainWindow().close();
        program.reset();
    }

    // Rows added to the folder's personal database before the program starts.
    int AddPlace(const char* name, double lat, double lon, int stat) {
        Database db(folder.File("personal").string());
        db.Prepare("INSERT INTO Mista (NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (?, ?, ?, ?, ?, ?)")
            .BindAll(name, name, name, lat, lon, stat)
            .Run();
        return static_cast<int>(db.LastInsertRowId());
    }
    // Removes the shipped example persons, for tests that count the persons they add.
    void ClearPersons() {
        Database db(folder.File("personal").string());
        db.Prepare("DELETE FROM Osoby").Run();
    }
    int AddPerson(const char* name, const QDateTime& born, int place, bool timeUnknown = false) {
        Database db(folder.File("personal").string());
        Person p;
        p.jmeno = name;
        p.sex = 1;
        p.datum = SlotInputs::CivilFromDateTime(born);
        p.misto = place;
        p.necas = timeUnknown;
        return static_cast<int>(PersonStore(db).Insert(p));
    }
};

// True when the picture holds more than one colour.
bool HasDrawing(const QImage& image) {
    if (image.isNull()) return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first) return true;
    return false;
}

std::set<int> Rows(const DetailGridModel* model) {
    std::set<int> objects;
    for (const DetailRow& row : model->rows()) objects.insert(row.object);
    return objects;
}

// Closes the message dialog that the next statement opens.
void AnswerNextNotice() {
    QTimer::singleShot(0, [] { TFrmDotaz::Instance().ButtOK()->click(); });
}

// The user picks a person in the natal list.
void ChoosePerson(TFrmHlavni& w, int id) {
    SearchList* list = w.Nat()->personList;
    list->List()->setFocus();
    list->List()->setCurrentIndex(list->Model()->index(list->Model()->RowOfId(id), 0));
}

}  // namespace

class TFrmHlavniTest : public QObject {
    Q_OBJECT

    orvelan::testing::TestClock* clock_ = nullptr;

private slots:
    // The computer's clock reads Universal Time: 11:00:37 UT is 12:00:37 in Prague (CET).
    static QDateTime Ut(int h, int m, int sec) { return QDateTime(QDate(2024, 3, 10), QTime(h, m, sec), Qt::UTC); }
    void init() { clock_ = &orvelan::testing::TestClock::Install(Ut(11, 0, 37)); }
    void cleanup() { Clock::SetInstance(nullptr); }

    void freshFolderStartsOnThePresentMomentAtHome() {
        Run run;
        QVERIFY(run.Start());
        QVERIFY(run.messages.shown.empty());
        TFrmHlavni& w = run.w();
        QVERIFY(w.Ready());
        QCOMPARE(w.CurrentSlot(), 0);
        QCOMPARE(w.windowTitle(), Phrase(105));
        const Clovek& now = run.e().input[slot::Ted];
        QCOMPARE(now.ID, -1);
        QCOMPARE(QString::fromStdString(now.Jmeno), Phrase(1554));
        QCOMPARE(now.MistoID, kHome);
        QCOMPARE(now.stat, kCzechia);
        // 10 March 2024 is still Central European Time in Prague (IANA Europe/Prague).
        QCOMPARE(now.Zona, 1.0);
        QCOMPARE(SlotInputs::DateTimeFromCivil(now.DatumCas), QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
        QCOMPARE(w.Ted()->dateTime->dateTime(), QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
        QVERIFY(!w.Ted()->buttonTed->isEnabled());
        QVERIFY(w.ClockLive());
        QVERIFY(IsSet(run.e().chart[slot::Ted].pl[obj::Sun].delka));
        QVERIFY(HasDrawing(w.WheelBitmap()));
        QVERIFY(w.DetailModel(0)->rowCount() > 0);
        QCOMPARE(w.Ted()->placeList->CurrentId(), kHome);
        // Both page controls show the same workspace.
        w.PagePravy()->setCurrentIndex(1);
        QCOMPARE(w.PageLevy()->currentIndex(), 1);
        QCOMPARE(w.CurrentSlot(), 2);
        // The natal workspace shows the first stored person: the shipped example chart.
        const Clovek& natal = run.e().input[slot::Nat];
        QVERIFY(natal.ID > 0);
        QCOMPARE(natal.Jmeno, std::string("Marilyn Monroe"));
        QCOMPARE(natal.Zona, -8.0);  // Pacific Standard Time in 1926 (IANA America/Los_Angeles)
        QVERIFY(IsSet(run.e().chart[slot::Nat].pl[obj::Sun].delka));
        // The backups of the five files were made.
        for (const char* base : DatabaseFiles::kBaseNames) QVERIFY(std::filesystem::exists(run.folder.Backup(base)));
    }

    void deletedDatabaseIsRestoredWithOneNotice() {
        Run run;
        QVERIFY(run.Start());
        run.Close();
        std::filesystem::remove(run.folder.File("program"));
        run.messages.shown.clear();
        QVERIFY(run.Start());
        QCOMPARE(run.messages.shown.size(), std::size_t(1));
        QCOMPARE(run.messages.shown.front(), std::string(startup_text::kRestored));
        QVERIFY(std::filesystem::exists(run.folder.File("program")));
        QCOMPARE(run.w().windowTitle(), Phrase(105));
        QVERIFY(HasDrawing(run.w().WheelBitmap()));
    }

    void changingTheNatalDateRecomputesAndRedraws() {
        Run run;
        const int person = run.AddPerson("Anna", QDateTime(QDate(1980, 5, 17), QTime(8, 30)), kHome);
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        QCOMPARE(run.e().input[slot::Nat].ID, person);
        w.PagePravy()->setCurrentIndex(1);
        const double sunBefore = run.e().chart[slot::Nat].pl[obj::Sun].delka;
        const double jdBefore = run.e().input[slot::Nat].JD;
        const QImage before = w.WheelBitmap().copy();
        const int redraws = w.RedrawCount();

        w.Nat()->dateTime->setDateTime(QDateTime(QDate(1980, 5, 18), QTime(8, 30)));

        QCOMPARE(run.e().input[slot::Nat].JD - jdBefore, 1.0);
        // The Sun moves by a little under one degree a day in May (0.96° to 0.97°).
        const double step = run.e().chart[slot::Nat].pl[obj::Sun].delka - sunBefore;
        QVERIFY2(step > 0.9 && step < 1.0, qPrintable(QString::number(step)));
        QVERIFY(w.RedrawCount() > redraws);
        QVERIFY(w.WheelBitmap() != before);
        QCOMPARE(w.Nat()->labelJD->text(), QStringLiteral("JD: ") + QString::number(run.e().input[slot::Nat].JD, 'g', 15));
    }

    void polarLatitudeSwitchesTheHouseSystem() {
        Run run;
        const int north = run.AddPlace("Sever 70", 70.0, 25.0, kNorway);
        const int south = run.AddPlace("Jih 70", -70.0, 25.0, kNorway);
        const int n = run.AddPerson("Nord", QDateTime(QDate(1990, 1, 1), QTime(12, 0)), north);
        const int s = run.AddPerson("Sud", QDateTime(QDate(1990, 1, 1), QTime(12, 0)), south);
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(1);

        ChoosePerson(w, n);
        QCOMPARE(run.e().input[slot::Nat].ID, n);
        QCOMPARE(run.e().input[slot::Nat].Dum, 5);
        QCOMPARE(w.Nat()->comboDomy->currentIndex(), 4);

        ChoosePerson(w, s);
        QCOMPARE(run.e().input[slot::Nat].ID, s);
        QCOMPARE(run.e().input[slot::Nat].Dum, 1);
        QCOMPARE(w.Nat()->comboDomy->currentIndex(), 0);

        // Choosing a quadrant system beyond the polar circle: the notice, then the polar system.
        ChoosePerson(w, n);
        w.Nat()->comboDomy->setCurrentIndex(5);  // system 6 is allowed there: no notice
        QCOMPARE(run.e().input[slot::Nat].Dum, 6);
        AnswerNextNotice();
        w.Nat()->comboDomy->setCurrentIndex(0);
        QCOMPARE(TFrmDotaz::Text, Phrase(1254));
        QCOMPARE(run.e().input[slot::Nat].Dum, 5);
        QCOMPARE(w.Nat()->comboDomy->currentIndex(), 4);
    }

    void liveClockRenewsOnTheMinute() {
        Run run;
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        EngineState& e = run.e();
        const double moonAt1200 = e.chart[slot::Ted].pl[obj::Moon].delka;

        w.ClockTick();  // 12:00:37: the chart stays at 12:00
        QCOMPARE(SlotInputs::DateTimeFromCivil(e.input[slot::Ted].DatumCas).time(), QTime(12, 0));
        QCOMPARE(e.chart[slot::Ted].pl[obj::Moon].delka, moonAt1200);

        clock_->Set(Ut(11, 1, 0));
        w.ClockTick();
        QCOMPARE(SlotInputs::DateTimeFromCivil(e.input[slot::Ted].DatumCas).time(), QTime(12, 1));
        QVERIFY(e.chart[slot::Ted].pl[obj::Moon].delka != moonAt1200);

        // A typed moment stops the clock; later minutes leave the chart alone.
        w.Ted()->dateTime->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        QVERIFY(!w.ClockLive());
        QVERIFY(w.Ted()->buttonTed->isEnabled());
        clock_->Set(Ut(11, 2, 0));
        w.ClockTick();
        QCOMPARE(SlotInputs::DateTimeFromCivil(e.input[slot::Ted].DatumCas), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));

        // "Now" renews at once, with the seconds of the moment.
        clock_->Set(Ut(11, 0, 37));
        w.Ted()->buttonTed->click();
        QCOMPARE(SlotInputs::DateTimeFromCivil(e.input[slot::Ted].DatumCas), QDateTime(QDate(2024, 3, 10), QTime(12, 0, 37)));
        QVERIFY(!w.Ted()->buttonTed->isEnabled());
        QVERIFY(w.ClockLive());
    }

    // "Now" is the clock's instant whatever zone the computer is in: shown as the local time of
    // the chosen place, and the same instant (JD) when the place moves to another zone.
    void presentMomentIsTheInstantInThePlacesZone() {
        Run run;
        const int murmansk = run.AddPlace("Murmansk test", 68.97917, 33.09251, 304);  // Europe/Moscow, UT+3
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        const Clovek& now = run.e().input[slot::Ted];
        // JD of 2024-03-10 0h UT is 2460379.5 (Meeus, Astronomical Algorithms, ch. 7).
        const double jd = 2460379.5 + 11.0 / 24.0;
        QVERIFY(std::fabs(now.JD - jd) < 1e-7);
        SearchList* places = w.Ted()->placeList;
        places->List()->setFocus();
        places->List()->setCurrentIndex(places->Model()->index(places->Model()->RowOfId(murmansk), 0));
        QCOMPARE(now.MistoID, murmansk);
        QCOMPARE(now.Zona, 3.0);
        QCOMPARE(SlotInputs::DateTimeFromCivil(now.DatumCas), QDateTime(QDate(2024, 3, 10), QTime(14, 0, 37)));
        QVERIFY(std::fabs(now.JD - (jd + 37.0 / 86400.0)) < 1e-7);
        QVERIFY(w.ClockLive());
        // The next minute is the place's next minute.
        clock_->Set(Ut(11, 1, 0));
        w.ClockTick();
        QCOMPARE(SlotInputs::DateTimeFromCivil(now.DatumCas), QDateTime(QDate(2024, 3, 10), QTime(14, 1, 0)));
    }

    void unknownTimeRemovesHousesAnglesAndLotsFromTheGrid() {
        Run run;
        run.AddPerson("Bedrich", QDateTime(QDate(1975, 9, 2), QTime(14, 15)), kHome);
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(1);
        std::set<int> rows = Rows(w.DetailModel(0));
        QVERIFY(rows.count(obj::Sun));
        QVERIFY(rows.count(obj::Ascendant));
        QVERIFY(rows.count(obj::FirstCusp));
        const double jd = run.e().input[slot::Nat].JD;

        w.Nat()->checkCas->click();

        QVERIFY(run.e().input[slot::Nat].CasNeznamy);
        QCOMPARE(run.e().input[slot::Nat].JD, jd);
        rows = Rows(w.DetailModel(0));
        QVERIFY(rows.count(obj::Sun));
        for (int o : rows) QVERIFY2(o < obj::Ascendant || (o > obj::Antivertex && o < obj::FirstLot), qPrintable(QString::number(o)));
        QVERIFY(!w.Nat()->checkDomy->isEnabled());
        QVERIFY(!w.Nat()->checkAspektyDomu->isEnabled());
        QCOMPARE(w.Nat()->dateTime->displayFormat().contains(QStringLiteral("HH")), false);

        w.Nat()->checkCas->click();
        QVERIFY(Rows(w.DetailModel(0)).count(obj::FirstCusp));
        QVERIFY(w.Nat()->checkDomy->isEnabled());
    }

    // The three drawing boxes of a workspace: each is stored for its slot at once; the
    // cusp-aspect box needs the houses, clearing the aspect lines clears it, ticking it ticks
    // the aspect lines.
    void drawingSwitchesAreStoredAndKeepEachOtherConsistent() {
        Run run;
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        WorkspacePanel* ted = w.Ted();
        const SettingsStore& settings = run.program->store().settings();
        QVERIFY(ted->checkDomy->isChecked() && ted->checkAspekty->isChecked() && ted->checkAspektyDomu->isChecked());
        QVERIFY(w.Wheel().Placement(slot::Ted).entries[obj::FirstCusp].placed);

        ted->checkDomy->click();
        QCOMPARE(settings.GetString("UkazDomy0", ""), std::string("0"));
        QVERIFY(!ted->checkAspektyDomu->isEnabled());
        QVERIFY(!w.Wheel().Placement(slot::Ted).entries[obj::FirstCusp].placed);
        for (int o : Rows(w.DetailModel(0))) QVERIFY(o < obj::FirstCusp);
        ted->checkDomy->click();
        QCOMPARE(settings.GetString("UkazDomy0", ""), std::string("1"));
        QVERIFY(ted->checkAspektyDomu->isEnabled());
        QVERIFY(w.Wheel().Placement(slot::Ted).entries[obj::FirstCusp].placed);

        ted->checkAspekty->click();
        QVERIFY(!ted->checkAspektyDomu->isChecked());
        QCOMPARE(settings.GetString("KreslitAspekty0", ""), std::string("0"));
        QCOMPARE(settings.GetString("AspektDum0", ""), std::string("0"));
        ted->checkAspektyDomu->click();
        QVERIFY(ted->checkAspekty->isChecked());
        QCOMPARE(settings.GetString("KreslitAspekty0", ""), std::string("1"));
        QCOMPARE(settings.GetString("AspektDum0", ""), std::string("1"));

        // The natal workspace has switches of its own slot.
        w.PagePravy()->setCurrentIndex(1);
        QVERIFY(w.Nat()->checkDomy->isChecked());
        w.Nat()->checkDomy->click();
        QCOMPARE(settings.GetString("UkazDomy2", ""), std::string("0"));
        QCOMPARE(settings.GetString("UkazDomy0", ""), std::string("1"));
        QVERIFY(!w.Wheel().Placement(slot::Nat).entries[obj::FirstCusp].placed);
    }

    // The help button opens the manual at the page of the workspace shown: 5 for here and now
    // and natal, 35 for partner, 37 for transit (pages of the Czech manual).
    void helpOpensThePageOfTheWorkspace() {
        Run run;
        const QString folder = QString::fromStdString(run.folder.path().string());
        {
            QPdfWriter writer(folder + "/OV5ManualCZ.pdf");
            QPainter p(&writer);
            for (int i = 1; i <= 40; ++i) {
                if (i > 1) writer.newPage();
                p.drawText(QPointF(100, 100), QString::number(i));
            }
        }
        const QString before = QDir::currentPath();
        QDir::setCurrent(folder);
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        run.program->store().settings().SetString("jazyk", "0");
        TFrmHelp& help = TFrmHelp::Instance();
        const std::pair<int, int> pages[] = {{0, 5}, {2, 35}, {3, 37}, {1, 5}};
        for (const auto& [tab, page] : pages) {
            w.PagePravy()->setCurrentIndex(tab);
            w.Button("ButtonHelp")->click();
            QVERIFY(help.isVisible());
            QTRY_COMPARE(help.CurrentPage(), page - 1);
        }
        help.close();
        QDir::setCurrent(before);
    }

    void hoveringAnObjectFillsTheStatusBarAndSelectsItsRow() {
        Run run;
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        const ChartWheel& wheel = w.Wheel();
        const GlyphPlacement::Entry& sun = wheel.Placement(slot::Ted).entries[obj::Sun];
        QVERIFY(sun.placed);
        const int half = static_cast<int>(wheel.Geometry().G / 2);
        QTest::mouseMove(w.Image1(), QPoint(sun.x + half, sun.y + half));
        QCOMPARE(w.HoveredObject(), int(obj::Sun));
        // The Sun: name, longitude, latitude, declination, speed, ruler and dignities.
        const QList<QLabel*> panels = w.StatusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(panels.size(), 7);
        QCOMPARE(panels.front()->text(), Phrase(833));
        QVERIFY(panels.at(1)->text().startsWith(Phrase(194) + ": "));
        const QModelIndexList selected = w.GridDetail1()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(w.DetailModel(0)->rows()[selected.front().row()].object, int(obj::Sun));

        // Nothing under the pointer: an empty status bar.
        QTest::mouseMove(w.Image1(), QPoint(2, w.Image1()->height() - 3));
        QCOMPARE(w.HoveredObject(), 0);
        QVERIFY(w.StatusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());

        // Leaving the wheel straight from the Sun leaves no emphasis and no status text.
        QTest::mouseMove(w.Image1(), QPoint(sun.x + half, sun.y + half));
        QCOMPARE(w.HoveredObject(), int(obj::Sun));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w.Image1(), &leave);
        QCOMPARE(w.HoveredObject(), 0);
        QVERIFY(w.StatusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    }

    // A date changed on the natal workspace is not dropped when another person is picked:
    // Yes writes it to the person, No drops it, closing the question keeps the person shown.
    void unsavedNatalEditsAreAskedAbout() {
        Run run;
        run.ClearPersons();
        const int adam = run.AddPerson("Adam", QDateTime(QDate(1970, 1, 1), QTime(10, 0)), kHome);
        const int bara = run.AddPerson("Bara", QDateTime(QDate(1971, 1, 1), QTime(10, 0)), kHome);
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(1);
        ChoosePerson(w, adam);
        const QDateTime edited(QDate(1970, 1, 2), QTime(11, 30));
        PersonStore persons(run.program->store().files().personal());
        orvelan::testing::DialogScript script;

        w.Nat()->dateTime->setDateTime(edited);
        script.Answer(TFrmDotaz::kNone);
        ChoosePerson(w, bara);
        QCOMPARE(script.shown, QStringList{Phrase(3007)});
        QCOMPARE(run.e().input[slot::Nat].ID, adam);
        QCOMPARE(w.Nat()->personList->CurrentId(), adam);
        QCOMPARE(SlotInputs::DateTimeFromCivil(run.e().input[slot::Nat].DatumCas), edited);

        script.Answer(TFrmDotaz::kNo);
        ChoosePerson(w, bara);
        QCOMPARE(run.e().input[slot::Nat].ID, bara);
        QCOMPARE(SlotInputs::DateTimeFromCivil(persons.Find(adam)->datum), QDateTime(QDate(1970, 1, 1), QTime(10, 0)));

        ChoosePerson(w, adam);  // nothing edited: no question
        QCOMPARE(script.shown.size(), 2);
        w.Nat()->dateTime->setDateTime(edited);
        script.Answer(TFrmDotaz::kYes);
        ChoosePerson(w, bara);
        QCOMPARE(script.shown.size(), 3);
        QCOMPARE(run.e().input[slot::Nat].ID, bara);
        QCOMPARE(SlotInputs::DateTimeFromCivil(persons.Find(adam)->datum), edited);
    }

    void wheelIsExportedAsJpeg() {
        Run run;
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.findChild<QCheckBox*>("CheckOpen")->setChecked(false);
        const QString target = QString::fromStdString((run.folder.path() / "export").string());
        QDir().mkpath(target);
        QTimer::singleShot(0, [target] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible()) {
                    dialog->selectFile(target + "/wheel");
                    QMetaObject::invokeMethod(dialog, "accept");
                }
        });
        w.Button("Button7")->click();
        QImage saved;
        QVERIFY(saved.load(target + "/wheel.jpg", "JPG"));
        QCOMPARE(saved.size(), w.WheelBitmap().size());
        QCOMPARE(QString::fromStdString(run.program->store().settings().GetString("LastPDF", "")), target);
        QCOMPARE(QDir::currentPath(), run.program->folder());

        // A file that cannot be written (its folder is gone) is a file error naming the file,
        // and the last export folder stays as it was.
        orvelan::testing::DialogScript script;
        const QString lost = target + "/gone/wheel";
        QTimer::singleShot(0, [lost] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible()) {
                    dialog->selectFile(lost);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
        });
        w.Button("Button7")->click();
        QCOMPARE(script.shown.size(), 1);
        QVERIFY(script.shown.front().startsWith(Phrase(1900)));
        QVERIFY(script.shown.front().contains(lost + ".jpg"));
        QCOMPARE(QString::fromStdString(run.program->store().settings().GetString("LastPDF", "")), target);
    }

    // A place chosen in the places window becomes the here-and-now place and the new home;
    // London is on Greenwich time in March (IANA Europe/London).
    void placeFromThePlacesWindowBecomesTheHome() {
        Run run;
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        int london = 0;
        {
            Statement st = run.program->store().files().personal().Prepare("SELECT ID FROM Mista WHERE NazevCZ = 'Londýn'");
            QVERIFY(st.Step());
            london = st.ColumnInt(0);
        }
        QTimer::singleShot(0, [&w, london] {
            TFrmMIsta* places = w.FrmMista();
            QListView* grid = places->GridMista();
            auto* model = static_cast<NameListModel*>(grid->model());
            grid->setCurrentIndex(model->index(model->RowOfId(london), 0));
            places->ButtonUse()->click();
        });
        w.Ted()->buttonMista->click();
        const Clovek& now = run.e().input[slot::Ted];
        QCOMPARE(now.MistoID, london);
        QCOMPARE(now.Zona, 0.0);
        QCOMPARE(w.Ted()->placeList->CurrentId(), london);
        QCOMPARE(run.program->store().settings().GetInt("Domov", 0), london);
    }

    // Deleting a person takes the person's events along; the only person left is kept.
    void deletingPersonsWithTheirEvents() {
        Run run;
        run.ClearPersons();
        const int first = run.AddPerson("Adam", QDateTime(QDate(1970, 1, 1), QTime(10, 0)), kHome);
        const int elsewhere = run.AddPlace("Jinde", 49.0, 17.0, kCzechia);
        const int second = run.AddPerson("Bara", QDateTime(QDate(1971, 1, 1), QTime(10, 0)), elsewhere);
        {
            Database db(run.folder.File("personal").string());
            PersonEvent ev;
            ev.osoba = first;
            ev.nazev = "Svatba";
            ev.datum = SlotInputs::CivilFromDateTime(QDateTime(QDate(1995, 6, 1), QTime(14, 0)));
            ev.misto = kHome;
            PersonStore(db).InsertEvent(ev);
        }
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(1);
        ChoosePerson(w, first);
        const QList<QAction*> menu = w.PopupOsoby()->actions();

        orvelan::testing::DialogScript script;
        script.Answer(TFrmDotaz::kNo);
        menu.at(2)->trigger();  // "No" keeps the person
        QCOMPARE(w.Nat()->personList->RowCount(), 2);
        script.Answer(TFrmDotaz::kYes);
        menu.at(2)->trigger();
        QCOMPARE(script.shown, QStringList({Phrase(1251), Phrase(1251)}));
        QCOMPARE(w.Nat()->personList->RowCount(), 1);
        QCOMPARE(run.e().input[slot::Nat].ID, second);  // the next person is shown
        QCOMPARE(w.Nat()->placeList->CurrentId(), elsewhere);  // with that person's place
        PersonStore persons(run.program->store().files().personal());
        QVERIFY(!persons.Find(first));
        QVERIFY(persons.Events(first).empty());

        menu.at(2)->trigger();
        QCOMPARE(script.shown.last(), Phrase(1209));
        QVERIFY(persons.Find(second));
    }

    // The here-and-now chart saved as a person; a name already stored is asked about first.
    void savingTheHereAndNowChartAsAPerson() {
        Run run;
        run.ClearPersons();
        run.AddPerson("Okamzik", QDateTime(QDate(1970, 1, 1), QTime(10, 0)), kHome);
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.Ted()->title->Edit()->setFocus();
        QTest::keyClicks(w.Ted()->title->Edit(), "x");
        w.Ted()->title->Edit()->selectAll();
        QTest::keyClicks(w.Ted()->title->Edit(), "OKAMZIK");
        QCOMPARE(run.e().input[slot::Ted].Jmeno, std::string("OKAMZIK"));

        orvelan::testing::DialogScript script;
        script.Answer(TFrmDotaz::kNo);
        w.Ted()->buttonUlozOsobu->click();
        QCOMPARE(script.shown, QStringList({Phrase(1250)}));
        QCOMPARE(w.Nat()->personList->RowCount(), 1);
        QCOMPARE(w.PagePravy()->currentIndex(), 0);

        script.Answer(TFrmDotaz::kYes);
        w.Ted()->buttonUlozOsobu->click();
        QCOMPARE(w.Nat()->personList->RowCount(), 2);
        QCOMPARE(w.PagePravy()->currentIndex(), 1);
        const Clovek& nat = run.e().input[slot::Nat];
        QCOMPARE(nat.Jmeno, std::string("OKAMZIK"));
        QVERIFY(nat.ID > 0);
        QCOMPARE(SlotInputs::DateTimeFromCivil(nat.DatumCas), QDateTime(QDate(2024, 3, 10), QTime(12, 0)));
        QCOMPARE(nat.MistoID, kHome);
        QCOMPARE(nat.Sex, 2);
    }

    // The persons window opened from the person menu: the person chosen there is the natal one.
    void personChosenInThePersonsWindowBecomesTheNatalChart() {
        Run run;
        const int first = run.AddPerson("Adam", QDateTime(QDate(1970, 1, 1), QTime(10, 0)), kHome);
        const int second = run.AddPerson("Bara", QDateTime(QDate(1971, 1, 1), QTime(10, 0)), kHome);
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(1);
        QCOMPARE(run.e().input[slot::Nat].ID, first);
        int preselected = 0;
        QTimer::singleShot(0, [&w, &preselected, second] {
            TFrmOsoby* persons = w.FrmOsoby();
            preselected = persons->CurrentPersonId();
            QListView* grid = persons->GridOsoba();
            auto* model = static_cast<NameListModel*>(grid->model());
            grid->setCurrentIndex(model->index(model->RowOfId(second), 0));
            persons->ButtonUse()->click();
        });
        w.PopupOsoby()->actions().at(3)->trigger();
        QCOMPARE(preselected, first);
        QCOMPARE(run.e().input[slot::Nat].ID, second);
        QCOMPARE(w.Nat()->personList->CurrentId(), second);
        QCOMPARE(QString::fromStdString(run.e().input[slot::Nat].Jmeno), QStringLiteral("Bara"));
    }

    void languageSwitchRenamesEverything() {
        Run run;
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.ApplyLanguage(0);
        QCOMPARE(w.PagePravy()->tabText(0), QStringLiteral("Tady a teď"));
        QCOMPARE(run.e().input[slot::Ted].MistoNazev, std::string("Praha"));
        QCOMPARE(w.Ted()->placeList->CurrentId(), kHome);
        w.ApplyLanguage(2);
        QCOMPARE(w.windowTitle(), QString::fromStdString(run.program->store().phrases().Phrase(105, 2)));
        QCOMPARE(w.PagePravy()->tabText(0), QStringLiteral("Here and now"));
        QCOMPARE(w.PageLevy()->tabText(1), QStringLiteral("Natal"));
        QCOMPARE(w.Ted()->comboDomy->itemText(0), QString::fromStdString(run.program->store().phrases().Phrase(906, 2)));
        QCOMPARE(run.e().input[slot::Ted].MistoNazev, std::string("Prague"));
        QCOMPARE(w.Ted()->placeList->CurrentId(), kHome);
        QVERIFY(w.Ted()->labelStat->text().startsWith(QStringLiteral("Czechia, ")));
    }

    void interpretationAndCelticReportsOpenInTextsWindows() {
        Run run;
        run.AddPerson("Eva", QDateTime(QDate(1985, 3, 22), QTime(14, 30)), kHome);
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(1);
        QTest::qWait(0);
        auto texts = [] {
            QList<TFrmTexty*> found;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<TFrmTexty*>(top); t && t->isVisible()) found << t;
            return found;
        };
        // The section dialog, then OK: a texts window with the natal report.
        QTimer::singleShot(0, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TFrmVyklady*>(top); d && d->isVisible()) {
                    QCOMPARE(d->Workspace(), int(slot::Nat));
                    d->ButtonOK()->click();
                }
        });
        QPushButton* report = w.PageLevy()->Button(1, Report::Interpretations);
        QVERIFY(report && report->isEnabled());
        report->click();
        QTRY_COMPARE(texts().size(), 1);
        TFrmTexty* natal = texts().first();
        QCOMPARE(natal->Kind(), 1);
        QTRY_VERIFY(natal->Built());
        const QString text = natal->Rtf1()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Eva")));
        QVERIFY(text.contains(Phrase(1432)));
        // The wheel's picture was drawn in memory; no file and no setting changed.
        QVERIFY(!QFile::exists(QStringLiteral("sghd.bmp")));

        // The Celtic report of the natal person: another window.
        QPushButton* celtic = w.PageLevy()->Button(1, Report::Celtic);
        QVERIFY(celtic && celtic->isEnabled());
        celtic->click();
        QTRY_COMPARE(texts().size(), 2);
        TFrmTexty* tree = texts().first() == natal ? texts().last() : texts().first();
        QCOMPARE(tree->Kind(), 5);
        QTRY_VERIFY(tree->Built());
        QVERIFY(tree->Rtf1()->toPlainText().contains(Phrase(1124)));
        // The editing menu's degree symbols and Celtic texts are there.
        QVERIFY(w.findChild<QMenu*>(QStringLiteral("PopupEditace"))->actions().at(2)->isEnabled());
        QVERIFY(w.findChild<QMenu*>(QStringLiteral("PopupEditace"))->actions().at(3)->isEnabled());
        const QString folder = qEnvironmentVariable("ORVELAN_SHOTS");
        if (!folder.isEmpty()) {
            natal->raise();
            QTest::qWait(200);
            natal->grab().save(folder + QStringLiteral("/main-natal.png"));
            tree->grab().save(folder + QStringLiteral("/main-celtic.png"));
            TFrmTexty::WritePdf(*natal->Rtf1()->document(), folder + QStringLiteral("/main-natal.pdf"));
        }
        natal->close();
        tree->close();
    }

    void closingStoresGeometryAndTheLastPerson() {
        Run run;
        run.AddPerson("Cyril", QDateTime(QDate(1960, 2, 3), QTime(4, 5)), kHome);
        const int second = run.AddPerson("Dana", QDateTime(QDate(1961, 2, 3), QTime(4, 5)), kHome);
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(1);
        ChoosePerson(w, second);
        w.resize(1234, 900);
        QTest::qWait(0);
        w.Button("Button10")->click();  // the left panel collapsed: its stored width stays
        QCOMPARE(w.PanelWidth(w.PanelLevy()), 0);
        // A shown panel is at least its stored width and wide enough for its inputs.
        const int right = w.PanelWidth(w.PanelPravy());
        QVERIFY(right >= 185);
        QVERIFY(right >= w.Nat()->sizeHint().width());
        run.Close();

        Database db(run.folder.File("personal").string());
        SettingsStore settings(db);
        QCOMPARE(settings.GetInt("Sirka1", 0), 1234);
        QCOMPARE(settings.GetInt("Vyska1", 0), 900);
        QCOMPARE(settings.GetInt("LastPerson", 0), second);
        QVERIFY(!settings.Has("LastPartner"));
        QVERIFY(!settings.Has("PanelLevy"));
        QCOMPARE(settings.GetInt("PanelPravy", 0), right);
        QCOMPARE(settings.GetString("EnableAsp", ""), std::string("11111111111111111111"));

        // The next start comes back at that size with that person.
        QVERIFY(run.Start());
        QCOMPARE(run.w().size(), QSize(1234, 900));
        QCOMPARE(run.e().input[slot::Nat].ID, second);
    }
};

QTEST_MAIN(TFrmHlavniTest)
#include "TFrmHlavniTest.moc"
