// The partner and transit workspaces of the main window: the combined and composite charts
// with their cancel button, the swap of both persons, the transit chart's set-up (present
// moment, residence, birthplace), its zone switch and events, and the selection windows.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QTabWidget>

#include <cmath>

#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/DialogScript.h"
#include "gui/ProgramRun.h"
#include "gui/TestClock.h"
#include "gui/common/Clock.h"
#include "gui/common/SearchList.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/TFrmAnimace.h"
#include "gui/graphics/TFrmNezobraz.h"
#include "gui/graphics/TFrmVyberAspektu.h"
#include "gui/graphics/TFrmVyberObjektu.h"
#include "gui/mainwindow/ChartSession.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/ReportButtons.h"
#include "gui/mainwindow/SlotInputs.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WindowRegistry.h"
#include "gui/mainwindow/WorkspacePanel.h"
#include "store/Database.h"
#include "store/DataStore.h"
#include "store/PersonStore.h"
#include "store/ProgramFolder.h"
#include "store/SettingsStore.h"

using namespace orvelan;
using orvelan::testing::DialogScript;

namespace {

// Workspace values double as tab indexes of the right-hand tab widget: the tests pass them to
// PagePravy()->setCurrentIndex and read tabText with them.
constexpr int kHome = 479;  // "Domov": Prague in the shipped places
constexpr int kPar = static_cast<int>(Workspace::Par);
constexpr int kTranz = static_cast<int>(Workspace::Tranz);
constexpr int kNat = static_cast<int>(Workspace::Nat);

// Adds helpers that write straight into the "personal" database of the temporary program folder.
// The tests call them before Start(), so the program finds the rows when it starts. Each helper
// opens its own Database, which closes again when the helper returns.
struct Run : orvelan::testing::ProgramRun {
    // Input record of a workspace slot in the engine; usable only after Start(), because program
    // is empty until then.
    Clovek& in(int slot) { return program->engine().input[static_cast<std::size_t>(slot)]; }
    Database Personal() { return Database(folder.File("personal").string()); }
    // ID of the state whose Tz column holds the given IANA zone name, or 0 when no row matches.
    // AddPlace can store that 0 as the place's state.
    int StateOfZone(const char* tz) {
        Database db = Personal();
        Statement s = db.Prepare("SELECT ID FROM Stat WHERE Tz = ?");
        s.Bind(1, std::string(tz));
        return s.Step() ? s.ColumnInt(0) : 0;
    }
    // Writes the same name into all three language columns, so the place is found whatever the
    // language. Latitude is positive to the north and longitude positive to the east: 40, -4 is 40
    // N 4 W. The returned ID is the new row's rowid.
    int AddPlace(const char* name, double lat, double lon, int stat) {
        Database db = Personal();
        db.Prepare("INSERT INTO Mista (NazevCZ, NazevSK, NazevEN, Sirka, Delka, Stat) VALUES (?, ?, ?, ?, ?, ?)")
            .BindAll(name, name, name, lat, lon, stat)
            .Run();
        return static_cast<int>(db.LastInsertRowId());
    }
    // The birth moment is stored in the civil encoding from SlotInputs::CivilFromDateTime. A
    // nonzero pobyt is stored as the residence after the insert, because the person's ID only
    // exists then; 0 leaves no residence.
    int AddPerson(const char* name, const QDateTime& born, int place, bool timeUnknown = false, int pobyt = 0) {
        Database db = Personal();
        Person p;
        p.jmeno = name;
        p.sex = 0;
        p.datum = SlotInputs::CivilFromDateTime(born);
        p.misto = place;
        p.necas = timeUnknown;
        const int id = static_cast<int>(PersonStore(db).Insert(p));
        if (pobyt) PersonStore(db).SetResidence(id, pobyt);
        return id;
    }
    // Deletes before inserting, so the key ends with the single value given here whatever rows it
    // had before.
    void Setting(const char* key, const std::string& value) {
        Database db = Personal();
        db.Prepare("DELETE FROM Sets WHERE Klic = ?").Bind(1, std::string(key)).Run();
        db.Prepare("INSERT INTO Sets (Klic, Value) VALUES (?, ?)").BindAll(std::string(key), value).Run();
    }
    // Report button of the left-hand page for the given workspace tab; by default the partner
    // workspace.
    QPushButton* Report(Report r, int tab = kPar) { return w().PageLevy()->Button(tab, r); }
};

// Whole-hour birth moment. The tests' places lie in London's zone, which is UT in January, so this
// civil time is also UT.
QDateTime Utc(int y, int m, int d, int h) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

}  // namespace

class PartnerTransitTest : public QObject {
    Q_OBJECT

private slots:
    // Every test runs at the same clock instant, so the "now" charts can be checked. The expected
    // transit times below use 12:00, so the 20 seconds do not reach them. cleanup removes the test
    // clock again.
    void init() { orvelan::testing::TestClock::Install(QDateTime(QDate(2024, 6, 15), QTime(12, 0, 20))); }
    void cleanup() { Clock::SetInstance(nullptr); }

    // Two persons born 2000-01-01 12:00 UT at 50 N 14 E and 2000-01-03 12:00 UT at 40 N 4 W
    // (places in the zone of London, which is UT in January): the combined chart stands at
    // 2000-01-02 12:00 UT (JD 2451546.0), 45 N 5 E, zone 0.
    void combinedChartAndItsCancel() {
        Run run;
        const int london = run.StateOfZone("Europe/London");
        const int pa = run.AddPlace("A-mesto", 50.0, 14.0, london);
        const int pb = run.AddPlace("B-mesto", 40.0, -4.0, london);
        const int a = run.AddPerson("Alena", Utc(2000, 1, 1, 12), pa);
        const int b = run.AddPerson("Bohdan", Utc(2000, 1, 3, 12), pb);
        // With these two settings the program starts with A in the natal slot and B in the partner
        // slot.
        run.Setting("LastPerson", std::to_string(a));
        run.Setting("LastPartner", std::to_string(b));
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(kPar);
        // The partner workspace works on slot 3, which holds person B, and B's chart is already
        // computed (its Sun longitude is set).
        QCOMPARE(w.CurrentSlot(), 3);
        QCOMPARE(run.in(3).ID, b);
        QVERIFY(IsSet(run.e().chart[3].pl[1].delka));
        QVERIFY(w.PageDetail()->isTabVisible(1));

        // Combined chart, traced: JD 2451545.0 (2000-01-01 12:00 UT) and 2451547.0 average to
        // 2451546.0. Latitudes (50 + 40) / 2 give 45, longitudes (14 + -4) / 2 give 5.
        run.Report(Report::Combined)->click();
        const Clovek& c = run.in(slot::Nat);
        // The synthetic chart carries ID -2 in place of a stored person's ID. It replaces person A
        // in the natal slot (2), and the window moves to the natal workspace with its tab renamed.
        QCOMPARE(c.ID, -2);
        QCOMPARE(c.JD, 2451546.0);
        QCOMPARE(c.MistoSirka, 45.0);
        QCOMPARE(c.MistoDelka, 5.0);
        QCOMPARE(c.Zona, 0.0);
        QCOMPARE(QString::fromStdString(c.Jmeno), Phrase(95) + QStringLiteral(": Alena / Bohdan"));
        QCOMPARE(w.CurrentSlot(), 2);
        QCOMPARE(w.PagePravy()->currentIndex(), kNat);
        QCOMPARE(w.PagePravy()->tabText(kNat), Phrase(95));
        QVERIFY(w.ButtonZrusKompozit()->isVisible());
        QCOMPARE(w.ButtonZrusKompozit()->text(), Phrase(1570));
        // While a synthetic chart is shown, the combined, composite and swap buttons stay
        // disabled.
        for (Report r : {Report::Combined, Report::Composite, Report::Swap}) QVERIFY(!run.Report(r)->isEnabled());

        // A place chosen for the combined chart does not make its buttons usable again, so a
        // second synthetic chart cannot bury person A.
        SearchList* places = w.Nat()->placeList;
        // The list gets focus first, as a user's click would give it, before its current row
        // changes.
        places->List()->setFocus();
        places->List()->setCurrentIndex(places->Model()->index(places->Model()->RowOfId(kHome), 0));
        QCOMPARE(run.in(slot::Nat).MistoID, kHome);
        QVERIFY(!run.Report(Report::Combined)->isEnabled());
        QVERIFY(!run.Report(Report::Composite)->isEnabled());

        // Cancelling brings back person A with A's own birthplace, not the place chosen meanwhile.
        // The tab title and all three buttons return too.
        w.ButtonZrusKompozit()->click();
        QCOMPARE(run.in(slot::Nat).ID, a);
        QCOMPARE(run.in(slot::Nat).MistoID, pa);
        QVERIFY(!w.ButtonZrusKompozit()->isVisible());
        QCOMPARE(w.PagePravy()->tabText(kNat), Phrase(523));
        for (Report r : {Report::Combined, Report::Composite, Report::Swap}) QVERIFY(run.Report(r)->isEnabled());
    }

    void compositeSwapAndTimeUnknown() {
        Run run;
        const int london = run.StateOfZone("Europe/London");
        const int pa = run.AddPlace("A-mesto", 50.0, 14.0, london);
        const int a = run.AddPerson("Alena", Utc(2000, 1, 1, 12), pa);
        const int b = run.AddPerson("Bohdan", Utc(2000, 1, 3, 12), pa, true);
        run.Setting("LastPerson", std::to_string(a));
        run.Setting("LastPartner", std::to_string(b));
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(kPar);

        // The composite goes into slot 1. Cancelling it below returns to slot 2.
        run.Report(Report::Composite)->click();
        QCOMPARE(w.CurrentSlot(), 1);
        QVERIFY(w.ButtonZrusKompozit()->isVisible());
        QCOMPARE(w.ButtonZrusKompozit()->text(), Phrase(1568));
        // The Sun at the midpoint of both Suns, on the shorter arc.
        const double sa = run.e().chart[2].pl[1].delka, sb = run.e().chart[3].pl[1].delka;
        QVERIFY(std::fabs(run.e().chart[1].pl[1].delka - (sa + sb) / 2.0) < 1e-9);
        // Person B's time is unknown: the composite has no houses.
        QVERIFY(!IsSet(run.e().chart[1].pl[obj::Ascendant].delka));
        QVERIFY(!w.Session().ShowHouses(1));
        QVERIFY(!run.Report(Report::Swap)->isEnabled());
        w.ButtonZrusKompozit()->click();
        QCOMPARE(w.CurrentSlot(), 2);

        // Swap: the inner ring becomes person B, and the show-houses flags follow the times.
        w.PagePravy()->setCurrentIndex(kPar);
        // Swap exchanges slots 2 and 3. A's time is known and B's is not, so the natal slot now
        // hides houses and the partner slot shows them.
        run.Report(Report::Swap)->click();
        QCOMPARE(run.in(slot::Nat).ID, b);
        QCOMPARE(run.in(slot::Par).ID, a);
        QVERIFY(!w.Session().ShowHouses(slot::Nat));
        QVERIFY(w.Session().ShowHouses(slot::Par));
    }

    void firstPartnerVisitWithoutStoredPartnerCopiesPersonA() {
        Run run;
        // "0" means no stored partner. On the first visit the partner slot takes a copy of person
        // A, moment included.
        run.Setting("LastPartner", "0");
        QVERIFY(run.Start());
        run.w().PagePravy()->setCurrentIndex(kPar);
        QCOMPARE(run.in(slot::Par).ID, run.in(slot::Nat).ID);
        QCOMPARE(run.in(slot::Par).JD, run.in(slot::Nat).JD);
    }

    void transitWithoutAnyStoredPersonStartsNow() {
        Run run;
        {
            // The Database sits in its own block, so it is closed before the program starts. With
            // every Osoby row gone, the transit starts at the present moment.
            Database db = run.Personal();
            db.Prepare("DELETE FROM Osoby").Run();
        }
        QVERIFY(run.Start());
        run.w().PagePravy()->setCurrentIndex(kTranz);
        const Clovek& t = run.in(slot::Tranz);
        // The present instant read on the clocks of the transit place, whatever zone this
        // computer is in.
        const QDateTime utc = QDateTime(QDate(2024, 6, 15), QTime(12, 0)).toUTC();
        QCOMPARE(SlotInputs::DateTimeFromCivil(t.DatumCas),
                 QDateTime(utc.date(), utc.time()).addSecs(qRound(t.Zona * 3600.0)));
        // 2024-06-15 is about JD 2460477, so this bound shows a present-day moment rather than a
        // default date.
        QVERIFY(t.JD > 2460000.0);
        QVERIFY(IsSet(run.e().chart[slot::Tranz].pl[1].delka));
        // The transit title is phrase 534 followed by a space and further text.
        QVERIFY(QString::fromStdString(t.Jmeno).startsWith(Phrase(534) + QLatin1Char(' ')));
    }

    void transitPlaceResidenceZoneAndPolarRule() {
        Run run;
        const int prague = run.StateOfZone("Europe/Prague");
        const int ny = run.StateOfZone("America/New_York");
        const int norway = run.StateOfZone("Europe/Oslo");
        const int residence = run.AddPlace("Byt", 40.7, -74.0, ny);
        const int north = run.AddPlace("Sever", 70.0, 25.0, norway);
        const int a = run.AddPerson("Alena", Utc(1990, 1, 1, 12), kHome, false, residence);
        run.Setting("LastPerson", std::to_string(a));
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(kTranz);
        Clovek& t = run.in(slot::Tranz);
        // Person A's residence becomes the transit place, with its state and New York's June
        // offset. The person stays A.
        QCOMPARE(t.MistoID, residence);
        QCOMPARE(t.stat, ny);
        QCOMPARE(t.Zona, -4.0);  // New York in June 2024: EDT (IANA America/New_York)
        QCOMPARE(t.ID, a);
        // "Now" is the clock's instant as New York's clocks show it.
        const QDateTime utc = QDateTime(QDate(2024, 6, 15), QTime(12, 0)).toUTC();
        // Worked: local 12:00 converted to UT, then 4 hours earlier on New York's clocks. The JD
        // agrees with that civil time read at zone -4.
        QCOMPARE(SlotInputs::DateTimeFromCivil(t.DatumCas), QDateTime(utc.date(), utc.time()).addSecs(-4 * 3600));
        QCOMPARE(t.JD, JulianDayFromCivil(t.DatumCas, -4.0));

        // "NeZona": the transit moment is read in person A's zone (Prague, CET in January).
        w.Tranz()->checkNeZonu->click();
        QCOMPARE(t.Zona, 1.0);
        QCOMPARE(t.JD, JulianDayFromCivil(t.DatumCas, 1.0));
        w.Tranz()->checkNeZonu->click();
        QCOMPARE(t.Zona, -4.0);
        QCOMPARE(t.stat, ny);

        // A transit place beyond the polar circle gives the polar house system.
        SearchList* places = w.Tranz()->placeList;
        places->List()->setFocus();
        // 70 degrees north lies beyond the polar circle (about 66.6 degrees), which sets house
        // system 5.
        places->List()->setCurrentIndex(places->Model()->index(places->Model()->RowOfId(north), 0));
        QCOMPARE(t.MistoID, north);
        QCOMPARE(t.Dum, 5);

        // The residence button stores the chosen place for person A.
        w.Tranz()->buttonPobyt->click();
        {
            Database db = run.Personal();
            QCOMPARE(static_cast<int>(PersonStore(db).Find(a)->pobyt), north);
        }
        (void)prague;
    }

    void residenceOfADeletedPlaceFallsBackToTheBirthplace() {
        Run run;
        // The residence is deleted before the start. The transit then falls back to the birthplace
        // kHome rather than pointing at a missing place.
        const int gone = run.AddPlace("Zmizele", 48.0, 17.0, run.StateOfZone("Europe/Prague"));
        const int a = run.AddPerson("Alena", Utc(1990, 1, 1, 12), kHome, false, gone);
        run.Setting("LastPerson", std::to_string(a));
        {
            Database db = run.Personal();
            db.Prepare("DELETE FROM Mista WHERE ID = ?").Bind(1, gone).Run();
        }
        QVERIFY(run.Start());
        run.w().PagePravy()->setCurrentIndex(kTranz);
        QCOMPARE(run.in(slot::Tranz).MistoID, kHome);
    }

    void eventsMenuSaveChooseAndDelete() {
        Run run;
        DialogScript dialogs;
        const int a = run.AddPerson("Alena", Utc(1990, 1, 1, 12), kHome);
        run.Setting("LastPerson", std::to_string(a));
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(kTranz);
        // The actions are taken by position. 1 saves the transit as a new event and 2 deletes the
        // current one; 0 and 2 need an existing event, as does the choose button.
        QMenu* menu = w.PopupEvent();
        const QList<QAction*> actions = menu->actions();
        // No events: only saving the transit as a new event.
        QVERIFY(!actions[0]->isEnabled() && actions[1]->isEnabled() && !actions[2]->isEnabled() && !actions[3]->isEnabled());
        QVERIFY(!w.Tranz()->buttonEventVybrat->isEnabled());

        // The moment set here is what the event stores. The new event becomes the list's current
        // row, tied to A and the transit place, with Prague's March zone.
        w.Tranz()->dateTime->setDateTime(QDateTime(QDate(2020, 3, 1), QTime(9, 30)));
        actions[1]->trigger();
        QCOMPARE(w.Tranz()->eventList->RowCount(), 1);
        QVERIFY(actions[0]->isEnabled() && actions[2]->isEnabled());
        int eventId = w.Tranz()->eventList->CurrentId();
        {
            Database db = run.Personal();
            const auto e = PersonStore(db).FindEvent(eventId);
            QVERIFY(e.has_value());
            QCOMPARE(static_cast<int>(e->osoba), a);
            QCOMPARE(static_cast<int>(e->misto), kHome);
            QCOMPARE(e->zona, 1.0);  // Prague on 1 March 2020: CET
        }

        // Choosing the event brings its moment back.
        w.Tranz()->dateTime->setDateTime(QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
        w.Tranz()->buttonEventVybrat->click();
        QCOMPARE(SlotInputs::DateTimeFromCivil(run.in(slot::Tranz).DatumCas), QDateTime(QDate(2020, 3, 1), QTime(9, 30)));

        // An event whose place was deleted is refused and the transit stays.
        const int gone = run.AddPlace("Zmizele", 48.0, 17.0, 0);
        {
            Database db = run.Personal();
            db.Prepare("UPDATE Event SET Misto = ? WHERE ID = ?").BindAll(gone, eventId).Run();
            db.Prepare("DELETE FROM Mista WHERE ID = ?").Bind(1, gone).Run();
        }
        // jd is the event's moment and jdBefore the 2021 moment. The later check that they differ
        // shows the refusal really left the 2021 moment in place.
        const double jd = run.in(slot::Tranz).JD;
        w.Tranz()->dateTime->setDateTime(QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
        const double jdBefore = run.in(slot::Tranz).JD;
        w.Tranz()->buttonEventVybrat->click();
        QCOMPARE(dialogs.shown.last(), Phrase(3200));
        QCOMPARE(run.in(slot::Tranz).JD, jdBefore);
        QVERIFY(jd != jdBefore);

        // Deleting after Yes reaches the file at once.
        dialogs.Answer(TFrmDotaz::kYes);
        actions[2]->trigger();
        {
            Database db = run.Personal();
            QVERIFY(!PersonStore(db).FindEvent(eventId).has_value());
        }
        QCOMPARE(w.Tranz()->eventList->RowCount(), 0);
        QVERIFY(!actions[0]->isEnabled() && actions[1]->isEnabled());
    }

    void disablingAnAspectKindTakesItOutOfEveryChartAtOnce() {
        Run run;
        DialogScript dialogs;
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        // The natal chart's conjunctions (kind 1) before.
        auto count = [&](int slot, int kind) {
            int n = 0;
            for (int i = 1; i <= obj::Count; ++i)
                for (int j = 1; j <= obj::Count; ++j) n += run.e().chart[slot].aspects.at(i, j).kind == kind;
            return n;
        };
        // At least one conjunction must exist at the start, or the zero counts below would prove
        // nothing.
        QVERIFY(count(slot::Nat, 1) + count(slot::Ted, 1) > 0);
        w.Ted()->buttAspekty->click();
        auto& frm = w.Windows().Get<TFrmVyberAspektu>();
        QVERIFY(frm.isVisible());
        frm.List()->setCurrentRow(0);
        // EnableAsp holds one '0' or '1' per list row: toggling row 0 clears its first character.
        // The natal and present charts lose their conjunctions at once, and the natal slot's row
        // in masks (offset by 6) gets '0' too.
        frm.ToggleSelected();
        QCOMPARE(QString::fromStdString(run.program->store().settings().GetString("EnableAsp", "")),
                 QStringLiteral("01111111111111111111"));
        QCOMPARE(count(slot::Nat, 1), 0);
        QCOMPARE(count(slot::Ted, 1), 0);
        QCOMPARE(frm.List()->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(run.e().masks[6 + slot::Nat][0], '0');

        // The last enabled kind stays.
        run.program->store().settings().SetString("EnableAsp", "00000000000000000001");
        frm.List()->setCurrentRow(19);
        frm.ToggleSelected();
        QCOMPARE(dialogs.shown.last(), Phrase(3202));
        QCOMPARE(QString::fromStdString(run.program->store().settings().GetString("EnableAsp", "")),
                 QStringLiteral("00000000000000000001"));
        // Without a selection the toggle asks for one.
        frm.List()->setCurrentRow(-1);
        frm.ToggleSelected();
        QCOMPARE(dialogs.shown.last(), Phrase(1695));
        frm.close();
    }

    void objectSelectionWritesTheMasksOnClose() {
        Run run;
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.Ted()->buttZobraz->click();
        auto& frm = w.Windows().Get<TFrmVyberObjektu>();
        // Object numbers start at 1, so object 11 sits at position 10 of the display mask. The
        // mask changes as soon as the box is ticked, and the Zobraz row 0 holds it after the
        // window closes.
        QListWidgetItem* ceres = frm.ItemOf(11);
        QVERIFY(ceres);
        const bool before = ceres->checkState() == Qt::Checked;
        ceres->setCheckState(before ? Qt::Unchecked : Qt::Checked);
        QCOMPARE(run.e().masks[0][10], before ? '0' : '1');
        frm.close();
        Database db = run.Personal();
        Statement s = db.Prepare("SELECT Hodnota FROM Zobraz WHERE ID = 0");
        QVERIFY(s.Step());
        QCOMPARE(s.ColumnText(0)[10], before ? '0' : '1');
    }

    void animationStepsStopsAtTheFirstYearAndLeavesPartnerAlone() {
        Run run;
        DialogScript dialogs;
        // Born on 1601-01-03, close to the first year the animation accepts.
        const int old = run.AddPerson("Stary", QDateTime(QDate(1601, 1, 3), QTime(12, 0)), kHome);
        run.Setting("LastPerson", std::to_string(old));
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(kNat);
        run.Report(Report::Animation, kNat)->click();
        auto& frm = w.Windows().Get<TFrmAnimace>();
        QVERIFY(frm.isVisible());
        // Days, value 200; hours cut it to 24.
        frm.Unit(2)->click();
        frm.Count()->setValue(200);
        frm.Unit(1)->click();
        QCOMPARE(frm.Count()->value(), 24);
        // A count of 0 is not offered: the slider starts at 1.
        QCOMPARE(frm.Count()->minimum(), 1);

        // Step mode: one press, one step of 24 hours.
        frm.CheckKrokovat()->click();
        QVERIFY(!frm.ButtonStop()->isEnabled());
        const double jd = run.in(slot::Nat).JD;
        frm.ButtonVpred()->click();
        QCOMPARE(run.in(slot::Nat).JD, jd + 1.0);
        QVERIFY(!frm.Running());

        // Backwards by 5 days from 1601-01-04: stopped at 1601-01-01 00:00 with the notice.
        frm.Unit(2)->click();
        frm.Count()->setValue(5);
        frm.ButtonZpet()->click();
        QCOMPARE(dialogs.shown.last(), Phrase(1214) + QStringLiteral(" 1601. ") + Phrase(1213));
        QCOMPARE(SlotInputs::DateTimeFromCivil(run.in(slot::Nat).DatumCas), QDateTime(QDate(1601, 1, 1), QTime(0, 0)));
        QCOMPARE(w.Nat()->dateTime->dateTime(), QDateTime(QDate(1601, 1, 1), QTime(0, 0)));

        // On the timer; a change of workspace stops it, and the partner chart never moves.
        frm.CheckKrokovat()->click();
        frm.ButtonVpred()->click();
        QVERIFY(frm.Running());
        QCOMPARE(frm.Timer()->interval(), 40);
        w.PagePravy()->setCurrentIndex(kPar);
        QVERIFY(!frm.Running());
        const double par = run.in(slot::Par).JD;
        frm.ButtonVpred()->click();
        QVERIFY(!frm.Running());
        QCOMPARE(run.in(slot::Par).JD, par);
        frm.close();
    }

    void animatedTransitKeepsTheNatalZoneAndItsTitle() {
        Run run;
        const int ny = run.StateOfZone("America/New_York");
        const int place = run.AddPlace("Byt", 40.7, -74.0, ny);
        const int a = run.AddPerson("Alena", Utc(1990, 1, 1, 12), kHome, false, place);
        run.Setting("LastPerson", std::to_string(a));
        // NeZona is stored before the start, so the transit opens in A's natal zone (+1) even
        // though A's residence is in New York.
        run.Setting("NeZona", "1");
        QVERIFY(run.Start());
        TFrmHlavni& w = run.w();
        w.PagePravy()->setCurrentIndex(kTranz);
        QCOMPARE(run.in(slot::Tranz).Zona, 1.0);
        run.Report(Report::Animation, kTranz)->click();
        auto& frm = w.Windows().Get<TFrmAnimace>();
        frm.CheckKrokovat()->setChecked(true);
        // Three hours are 3 / 24 = 0.125 day of JD. StepOnce is called directly, so the step mode
        // set above decides the move.
        frm.Unit(1)->click();
        frm.Count()->setValue(3);
        const double jd = run.in(slot::Tranz).JD;
        frm.StepOnce();
        QVERIFY(std::fabs(run.in(slot::Tranz).JD - (jd + 0.125)) < 1e-9);
        QCOMPARE(run.in(slot::Tranz).Zona, 1.0);
        // Now on the clocks of the natal zone (UT+1), three hours on.
        const QDateTime utc = QDateTime(QDate(2024, 6, 15), QTime(12, 0)).toUTC();
        QCOMPARE(SlotInputs::DateTimeFromCivil(run.in(slot::Tranz).DatumCas),
                 QDateTime(utc.date(), utc.time()).addSecs(4 * 3600));
        QVERIFY(QString::fromStdString(run.in(slot::Tranz).Jmeno).startsWith(Phrase(534)));
        frm.close();
    }

    void notDisplayedReasons() {
        Run run;
        QVERIFY(run.Start());
        EngineState& e = run.e();
        // Slot 5 as a chart of 1700 with its time unknown.
        e.input[5].DatumCas = EncodeCivil(1700, 6, 1, 12, 0, 0);
        e.input[5].JD = JulianDayFromCivil(e.input[5].DatumCas, 0.0);
        e.input[5].CasNeznamy = true;
        QCOMPARE(TFrmNezobraz::ReasonPhrase(e, 5, obj::Pluto, true), 1574);
        QCOMPARE(TFrmNezobraz::ReasonPhrase(e, 5, 11, true), 1575);
        QCOMPARE(TFrmNezobraz::ReasonPhrase(e, 5, obj::Ascendant, true), 1576);
        QCOMPARE(TFrmNezobraz::ReasonPhrase(e, 5, obj::Sun, true), 1572);
        // The composite judges by both persons' years, not by its placeholder date.
        e.input[1].DatumCas = 1.0;
        e.input[1].CasNeznamy = false;
        e.input[2].DatumCas = e.input[3].DatumCas = EncodeCivil(1990, 1, 1, 12, 0, 0);
        QCOMPARE(TFrmNezobraz::ReasonPhrase(e, 1, 11, true), 1572);
    }
};

QTEST_MAIN(PartnerTransitTest)
#include "PartnerTransitTest.moc"
