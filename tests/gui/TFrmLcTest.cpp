// The states and time changes window: the year's changes as stored, the save checks with
// their notices and focus, the European rule for one state and for the whole group, the
// "no change" deletion, saving, creating and deleting states with their guards, the code
// field lock and the search box.
//
// Reference dates of the European rule: Directive 2000/84/EC (summer time from 01:00 UTC on
// the last Sunday of March to 01:00 UTC on the last Sunday of October) with the calendar of
// those years: 1990 - 25 March and 28 October; 2024 - 31 March and 27 October; 2025 - 30 March
// and 26 October. Prague's rows come from the IANA tz database (Europe/Prague): in 1990
// summer time ended on 30 September at 03:00 local summer time.
#include <QtTest>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "engine/TimeBase.h"
#include "gui/WindowFixture.h"
#include "store/PlaceStore.h"
#include "store/ZoneDateText.h"
#include "gui/common/CivilTime.h"
#include "gui/records/OffsetEdit.h"
#include "gui/records/TFrmLc.h"

using namespace orvelan;
using orvelan::testing::WindowFixture;

namespace {
// Wraps EncodeCivil with hour and minute defaulting to zero. Tests compare these values exactly
// with QCOMPARE, so the date widgets must give back the same encoded number that CivilTime::Set
// was given.
double Civil(int y, int mo, int d, int h = 0, int mi = 0) { return EncodeCivil(y, mo, d, h, mi); }
}  // namespace

// Each test slot gets a fresh fixture in init and loses it in cleanup. As a result, rows written
// to the store by one test are not seen by the next.
class TFrmLcTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    // Open replaces this pointer. The new window is built first, and the previous one is destroyed
    // when the unique_ptr is reassigned.
    std::unique_ptr<TFrmLc> w_;
    // The state id is looked up by zone name in init rather than written as a number. It stays 0
    // until init has run.
    int prague_ = 0;

    // A stat of 0 skips Preselect, so the window chooses its own state and year. Waiting for the
    // window to be exposed and active makes the later focusWidget checks meaningful. A failed
    // QVERIFY returns only from this helper, but QtTest still records the failure.
    void Open(int stat = 0, int year = 0) {
        w_ = std::make_unique<TFrmLc>(*fx_->store, fx_->zones.get());
        if (stat) w_->Preselect(stat, year);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }
    // Clicks the radio button instead of calling setChecked. This way the choice arrives through
    // the clicked signal, as a user's click would.
    void Choose(int choice) { w_->RadioChoice(choice)->click(); }
    // A p of 1 fills the first period's widgets, and any other value fills the second. The posun
    // value goes through OffsetEdit::SetValue as hours.
    void SetPeriod(int p, double start, double stop, double posun) {
        CivilTime::Set(p == 1 ? w_->Start1() : w_->Start2(), start);
        CivilTime::Set(p == 1 ? w_->Stop1() : w_->Stop2(), stop);
        (p == 1 ? w_->Posun1() : w_->Posun2())->SetValue(posun);
    }
    // Reads the LC row straight from the personal database, bypassing the window and the zone
    // table, so a test can see what was actually written. It returns nullopt when the state has no
    // row for that year. A date text that does not parse becomes 0, and only the first matching
    // row is read.
    std::optional<TimeChange> StoredRow(int stat, int year) {
        Statement s = fx_->personal().Prepare("SELECT Typ, Start1, Stop1, Posun1 FROM LC WHERE Stat = ? AND Rok = ?");
        s.BindAll(stat, year);
        if (!s.Step()) return std::nullopt;
        TimeChange c;
        c.typ = static_cast<TimeChange::Kind>(s.ColumnInt(0));
        c.start1 = CivilFromDateText(s.ColumnText(1)).value_or(0);
        c.stop1 = CivilFromDateText(s.ColumnText(2)).value_or(0);
        c.posun1 = s.ColumnDouble(3);
        return c;
    }
    QWidget* Focused() const { return w_->focusWidget(); }
    // Used after a notice dialog has been shown, so that the following focus check runs on the
    // active window.
    void Reactivate() {
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }
    // Returns an empty string when no notice was recorded. A comparison against a phrase then
    // fails instead of reading past the end of an empty list.
    QString LastShown() const { return fx_->dialogs.shown.isEmpty() ? QString() : fx_->dialogs.shown.last(); }

private slots:
    // Fails the whole test at once when the fixture maps no state to Prague's zone, since most
    // tests depend on that state.
    void init() {
        fx_ = std::make_unique<WindowFixture>();
        prague_ = fx_->StateOfZone("Europe/Prague");
        QVERIFY(prague_ > 0);
    }
    // The window is reset before the fixture because the window was built from the fixture's store
    // and zone table.
    void cleanup() {
        w_.reset();
        fx_.reset();
    }

    // In the stored 2024 row, Posun1 is 2.0 while the heading shows standard zone +1:00. This
    // shows that posun holds the whole offset from UT during the period, not the difference from
    // the standard zone.
    void preselectionOpensTheStoredYear() {
        Open(prague_, 2024);
        QCOMPARE(w_->CurrentStateId(), prague_);
        QCOMPARE(w_->PageControl()->currentIndex(), int(TFrmLc::kChangesPage));
        QCOMPARE(w_->Year(), 2024);
        QCOMPARE(w_->ChoiceIndex(), int(TFrmLc::kOnePeriod));
        QCOMPARE(CivilTime::Get(w_->Start1()), Civil(2024, 3, 31, 2));
        QCOMPARE(CivilTime::Get(w_->Stop1()), Civil(2024, 10, 27, 3));
        QCOMPARE(w_->Posun1()->Value(), 2.0);
        QVERIFY(w_->Start1()->isEnabled());
        QVERIFY(!w_->Start2()->isEnabled());
        QCOMPARE(w_->LabelNadpis()->text(), QString("Česko, standardní pásmo UT +1:00"));
        QCOMPARE(Focused(), w_->SearchStat());
        // Without a preselection: the current year and the first state.
        w_->accept();
        // Opens with no preselection. The stat argument is 0, so Preselect is not called.
        Open();
        QCOMPARE(w_->Year(), 2024);
        // Without a preselection, the first row of the state list is selected.
        QCOMPARE(w_->GridStat()->currentIndex().row(), 0);
    }

    // The sign is always written, even for a zero hour part, and minutes always take two digits.
    // For example, -0.5 gives 30 minutes with the sign kept, so "-0:30". 5.0/60 has no exact
    // binary form, so the "five minutes" row checks that the minutes still come out as 05.
    void zoneTextHasTwoDigitMinutes_data() {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole hours") << 1.0 << "+1:00";
        QTest::newRow("India") << 5.5 << "+5:30";
        QTest::newRow("Nepal") << 5.75 << "+5:45";
        QTest::newRow("Newfoundland") << -3.5 << "-3:30";
        QTest::newRow("five minutes") << (5.0 + 5.0 / 60.0) << "+5:05";
        QTest::newRow("Greenwich") << 0.0 << "+0:00";
        QTest::newRow("under one hour west") << -0.5 << "-0:30";
    }
    void zoneTextHasTwoDigitMinutes() {
        QFETCH(double, hours);
        QFETCH(QString, text);
        QCOMPARE(TFrmLc::ZoneText(hours), text);
    }

    // Each refused entry shows its notice, puts the focus on the field at fault and writes
    // nothing.
    void yearSaveChecks_data() {
        QTest::addColumn<int>("choice");
        // In single-period rows, the second period's three values are left at 0 and never entered.
        QTest::addColumn<QList<double>>("values");  // start1, stop1, posun1, start2, stop2, posun2
        // A phrase of 0 marks a row that must be saved without any notice. The focus column is
        // then empty.
        QTest::addColumn<int>("phrase");            // 0: accepted
        QTest::addColumn<QString>("focus");
        // Four dates in strict order, a < b < c < d. Pairs of them build reversed, equal, nested,
        // overlapping and separate periods.
        const double a = Civil(1960, 3, 1), b = Civil(1960, 6, 1), c = Civil(1960, 9, 1), d = Civil(1960, 11, 1);
        // The whole-year choice ignores the dates. An offset of 1.0 equals Prague's standard zone,
        // so phrase 1297 is shown and the focus goes to the hour field of Posun1.
        QTest::newRow("whole year equal to the standard zone") << int(TFrmLc::kWholeYear) << QList<double>{0, 0, 1.0, 0, 0, 0} << 1297 << "Posun1Hod";
        QTest::newRow("whole year at another offset") << int(TFrmLc::kWholeYear) << QList<double>{0, 0, 2.0, 0, 0, 0} << 0 << "";
        QTest::newRow("start after stop") << int(TFrmLc::kOnePeriod) << QList<double>{b, a, 2.0, 0, 0, 0} << 39 << "Start1";
        // A zero-length period is refused with the same phrase 39 as a reversed one, so start must
        // be strictly before stop.
        QTest::newRow("start equal to stop") << int(TFrmLc::kOnePeriod) << QList<double>{a, a, 2.0, 0, 0, 0} << 39 << "Start1";
        QTest::newRow("period at the standard zone") << int(TFrmLc::kOnePeriod) << QList<double>{a, b, 1.0, 0, 0, 0} << 1297 << "Posun1Hod";
        // The second period runs from d back to c, so its own start-after-stop check fires. The
        // focus then lands on Start2.
        QTest::newRow("second start after its stop") << int(TFrmLc::kTwoPeriods) << QList<double>{a, b, 2.0, d, c, 3.0} << 39 << "Start2";
        QTest::newRow("second at the standard zone") << int(TFrmLc::kTwoPeriods) << QList<double>{a, b, 2.0, c, d, 1.0} << 1297 << "Posun2Hod";
        // The first period is a..c and the second is b..d. The second's start b lies inside the
        // first, which gives phrase 1298.
        QTest::newRow("second starts inside the first") << int(TFrmLc::kTwoPeriods) << QList<double>{a, c, 2.0, b, d, 3.0} << 1298 << "Start2";
        // The first period is b..d and the second is a..c. The second's stop c lies inside the
        // first, which gives the same phrase 1298 with the focus on Start2.
        QTest::newRow("second ends inside the first") << int(TFrmLc::kTwoPeriods) << QList<double>{b, d, 2.0, a, c, 3.0} << 1298 << "Start2";
        // The first period is b..c and the second is a..d. Neither end of the second lies inside
        // the first, and this row is accepted.
        QTest::newRow("second contains the first") << int(TFrmLc::kTwoPeriods) << QList<double>{b, c, 2.0, a, d, 3.0} << 0 << "";
        QTest::newRow("two separate periods") << int(TFrmLc::kTwoPeriods) << QList<double>{a, b, 2.0, c, d, 3.0} << 0 << "";
    }
    void yearSaveChecks() {
        QFETCH(int, choice);
        QFETCH(QList<double>, values);
        QFETCH(int, phrase);
        QFETCH(QString, focus);
        // The test starts from a year without a row, so every refused case can be checked as still
        // having no row.
        Open(prague_, 1960);  // Prague kept standard time all 1960: no row
        QVERIFY(!StoredRow(prague_, 1960));
        // With no stored row, the window shows the no-change choice.
        QCOMPARE(w_->ChoiceIndex(), int(TFrmLc::kNoChange));
        Choose(choice);
        SetPeriod(1, values[0], values[1], values[2]);
        if (choice == TFrmLc::kTwoPeriods) SetPeriod(2, values[3], values[4], values[5]);
        w_->ButtonUlozRok()->click();
        // For a refused entry: exactly one notice is shown, the named widget has the focus,
        // nothing is stored, and the zone table still gives Prague's standard +1 in July.
        if (phrase) {
            QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(phrase)});
            QCOMPARE(Focused()->objectName(), focus);
            QVERIFY(!StoredRow(prague_, 1960));
            QCOMPARE(fx_->zones->ZoneOffset(prague_, Civil(1960, 7, 1)), 1.0);
            return;
        }
        QVERIFY(fx_->dialogs.shown.isEmpty());
        const auto row = StoredRow(prague_, 1960);
        QVERIFY(row);
        // The stored Typ is the choice's index less one, so each radio choice maps to the Typ
        // value one below it.
        QCOMPARE(int(row->typ), choice - 1);
        // The program's zone table sees the change at once.
        const double july = Civil(1960, 7, 1);
        // This is the offset July 1 should get. For "two separate periods", a..b ends in June and
        // c..d starts in September, so July stays at 1.0. For "second contains the first", the
        // first period b..c covers July and is checked first, so the expected value is 2.0, not
        // 3.0.
        double expected = 1.0;
        if (choice == TFrmLc::kWholeYear) expected = 2.0;
        else if (values[0] <= july && july <= values[1]) expected = 2.0;
        else if (choice == TFrmLc::kTwoPeriods && values[3] <= july && july <= values[4]) expected = 3.0;
        QCOMPARE(fx_->zones->ZoneOffset(prague_, july), expected);
        // The window shows the year as read back from the file.
        QCOMPARE(w_->ChoiceIndex(), choice);
    }

    // A date outside the chosen year is moved to the year's edge while the time of day is kept.
    // For example, 1961-02-03 04:05 becomes 1960-12-31 04:05, and 1959-05-06 07:08 becomes
    // 1960-01-01 07:08.
    void datesStayInsideTheYear() {
        Open(prague_, 1960);
        Choose(TFrmLc::kOnePeriod);
        w_->Stop1()->setDateTime(CivilTime::ToDateTime(Civil(1961, 2, 3, 4, 5)));
        QCOMPARE(CivilTime::Get(w_->Stop1()), Civil(1960, 12, 31, 4, 5));
        w_->Start1()->setDateTime(CivilTime::ToDateTime(Civil(1959, 5, 6, 7, 8)));
        QCOMPARE(CivilTime::Get(w_->Start1()), Civil(1960, 1, 1, 7, 8));
    }

    // The rule's times are 01:00 UTC written in local time. For Prague's standard +1, the start is
    // 02:00. For the summer offset of 2.0, the stop is 03:00.
    void euRuleForOneState() {
        Open(prague_, 2025);
        QCOMPARE(w_->ButtonEU()->text(), Phrase(1282));
        // The "all states" box can only be used while the EU mode is on.
        QVERIFY(!w_->CheckVsechny()->isEnabled());
        // The test starts from no change, so the check also shows that the mode switches the
        // choice to one period.
        Choose(TFrmLc::kNoChange);
        w_->ButtonEU()->click();
        QVERIFY(w_->EuMode());
        QCOMPARE(w_->ButtonEU()->text(), Phrase(1294));
        QCOMPARE(w_->ChoiceIndex(), int(TFrmLc::kOnePeriod));
        QCOMPARE(CivilTime::Get(w_->Start1()), Civil(2025, 3, 30, 2));
        QCOMPARE(CivilTime::Get(w_->Stop1()), Civil(2025, 10, 26, 3));
        QCOMPARE(w_->Posun1()->Value(), 2.0);
        QVERIFY(w_->Start1()->isReadOnly());
        QVERIFY(w_->Posun1()->Hours()->isReadOnly());
        // In the mode the "all states" box is enabled and ticked, so by default a save covers the
        // whole group. The following tests untick it to save one state only.
        QVERIFY(w_->CheckVsechny()->isEnabled());
        QVERIFY(w_->CheckVsechny()->isChecked());
        // The same button leaves the mode.
        w_->ButtonEU()->click();
        QVERIFY(!w_->EuMode());
        QCOMPARE(w_->ButtonEU()->text(), Phrase(1282));
        QVERIFY(!w_->Start1()->isReadOnly());
        QVERIFY(!w_->CheckVsechny()->isEnabled());
        QVERIFY(!w_->CheckVsechny()->isChecked());
        // Any change of the choice leaves it too.
        w_->ButtonEU()->click();
        Choose(TFrmLc::kTwoPeriods);
        QVERIFY(!w_->EuMode());
        // States outside the group are not offered the rule.
        const int newYork = fx_->StateOfZone("America/New_York");
        // The first row is selected first, then the loop selects the row whose id, stored under
        // Qt::UserRole + 1, is New York's. QCOMPARE afterwards confirms that such a row was found.
        w_->GridStat()->setCurrentIndex(w_->GridStat()->model()->index(0, 0));
        for (int row = 0; row < w_->GridStat()->model()->rowCount(); ++row) {
            const QModelIndex index = w_->GridStat()->model()->index(row, 0);
            if (index.data(Qt::UserRole + 1).toInt() == newYork) w_->GridStat()->setCurrentIndex(index);
        }
        QCOMPARE(w_->CurrentStateId(), newYork);
        QVERIFY(!w_->ButtonEU()->isEnabled());
    }

    // Prague's stored 1990 stop is 30 September at 03:00. The rule moves it to 28 October at
    // 03:00. Checking the offset on 15 October, between the two stops, shows that the zone table
    // was refreshed with the new row.
    void euRuleSavedForTheStateAlone() {
        const int lisbon = fx_->StateOfZone("Europe/Lisbon");
        Open(prague_, 1990);
        QCOMPARE(CivilTime::Get(w_->Stop1()), Civil(1990, 9, 30, 3));
        w_->ButtonEU()->click();
        w_->CheckVsechny()->click();  // untick: this state only
        w_->ButtonUlozRok()->click();
        QVERIFY(fx_->dialogs.shown.isEmpty());
        // The window's own 1990 row for Prague is now the rule's. With the box unticked, no other
        // state is written.
        QCOMPARE(StoredRow(prague_, 1990)->stop1, Civil(1990, 10, 28, 3));
        QCOMPARE(fx_->zones->ZoneOffset(prague_, Civil(1990, 10, 15, 12)), 2.0);
        // Another member of the group keeps its own row.
        QCOMPARE(StoredRow(lisbon, 1990)->start1, Civil(1990, 3, 25, 1));
        QVERIFY(StoredRow(lisbon, 1990)->stop1 < Civil(1990, 10, 1));
    }

    // For each member of the group, start hour = 1 + standard offset and stop hour = 1 + summer
    // offset. Prague (+1) gives 2 and 3 with posun 2.0. Lisbon (0) gives 1 and 2 with 1.0.
    // Helsinki (+2) gives 3 and 4 with 3.0.
    void euRuleSavedForTheWholeGroup() {
        const int lisbon = fx_->StateOfZone("Europe/Lisbon");
        const int helsinki = fx_->StateOfZone("Europe/Helsinki");
        const int newYork = fx_->StateOfZone("America/New_York");
        // New York's row is read before the save, so the test can show afterwards that a state
        // outside the group kept its stop.
        const auto newYorkBefore = StoredRow(newYork, 1990);
        Open(prague_, 1990);
        w_->ButtonEU()->click();
        w_->ButtonUlozRok()->click();
        QVERIFY(fx_->dialogs.shown.isEmpty());
        struct Expected { int stat; int startHour, stopHour; double posun; };
        for (const Expected& e : {Expected{prague_, 2, 3, 2.0}, Expected{lisbon, 1, 2, 1.0}, Expected{helsinki, 3, 4, 3.0}}) {
            const auto row = StoredRow(e.stat, 1990);
            QVERIFY(row);
            QCOMPARE(int(row->typ), 1);
            QCOMPARE(row->start1, Civil(1990, 3, 25, e.startHour));
            QCOMPARE(row->stop1, Civil(1990, 10, 28, e.stopHour));
            QCOMPARE(row->posun1, e.posun);
            QCOMPARE(fx_->zones->ZoneOffset(e.stat, Civil(1990, 10, 15, 12)), e.posun);
        }
        QCOMPARE(StoredRow(newYork, 1990)->stop1, newYorkBefore->stop1);
        // The first count is of members of group 1 whose 1990 row is one period ending on 28
        // October; it compares the first ten characters of the stored text, which hold the date
        // part. That count must equal the number of states in the group, so every member was
        // written.
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM LC WHERE Rok = 1990 AND Typ = 1 AND substr(Stop1, 1, 10) = '1990-10-28' AND Stat IN (SELECT ID FROM Stat WHERE Skupina = ?)", 1),
                 fx_->Count("SELECT COUNT(*) FROM Stat WHERE Skupina = ?", 1));
        // After a group save the window stays on the state it was showing.
        QCOMPARE(w_->CurrentStateId(), prague_);
    }

    // With No, the question 1295 is shown, the row is kept, and the window reloads the stored
    // year, which brings back the one-period choice.
    void noChangeDeletesTheYearOnlyWhenAsked() {
        Open(prague_, 2024);
        Choose(TFrmLc::kNoChange);
        fx_->dialogs.Answer(TFrmDotaz::kNo);
        w_->ButtonUlozRok()->click();
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(1295)});
        QVERIFY(StoredRow(prague_, 2024));
        QCOMPARE(w_->ChoiceIndex(), int(TFrmLc::kOnePeriod));  // the year reloaded

        Choose(TFrmLc::kNoChange);
        // With Yes, the row is deleted, and the zone table at once gives Prague's standard +1 in
        // July again.
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        w_->ButtonUlozRok()->click();
        QVERIFY(!StoredRow(prague_, 2024));
        QCOMPARE(fx_->zones->ZoneOffset(prague_, Civil(2024, 7, 1)), 1.0);

        // A year with no row, where choosing no change and saving shows phrase 1296 instead.
        w_->SpinRok()->setValue(1960);
        Choose(TFrmLc::kNoChange);
        w_->ButtonUlozRok()->click();
        QCOMPARE(LastShown(), Phrase(1296));
    }

    // The state count is taken over every ID above 0, so the later comparison shows whether any
    // state row was added.
    void newStateChecksAndSaves() {
        Open();
        const int before = fx_->Count("SELECT COUNT(*) FROM Stat WHERE ID > ?", 0);
        w_->ButtonNovy()->click();
        QVERIFY(w_->Inserting());
        QCOMPARE(Focused(), w_->EditNazev());
        QVERIFY(!w_->EditKod()->isReadOnly());
        // The year's changes cannot be saved until the new state exists in the table.
        QVERIFY(!w_->ButtonUlozRok()->isEnabled());
        w_->ButtonUloz()->click();  // no name: said so
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(3003)});
        QCOMPARE(Focused(), w_->EditNazev());
        fx_->dialogs.shown.clear();
        QTest::keyClicks(w_->EditNazev(), "Atlantida");
        // Saving without a code moves the focus to the code field.
        w_->ButtonUloz()->click();  // no code
        QCOMPARE(Focused(), w_->EditKod());
        QTest::keyClicks(w_->EditKod(), "XA");
        // An hour value of 14 is refused with phrase 1353.
        w_->EditZona()->Hours()->setValue(14);
        w_->ButtonUloz()->click();
        QCOMPARE(LastShown(), Phrase(1353));
        w_->EditZona()->Hours()->setValue(-2);
        // A -2:00 state marked for the EU is refused as well. Three refused saves since the clear
        // leave two notices, and the state count is unchanged.
        w_->CheckEU()->setChecked(true);
        w_->ButtonUloz()->click();
        QCOMPARE(fx_->dialogs.shown.size(), 2);
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Stat WHERE ID > ?", 0), before);
        w_->CheckEU()->setChecked(false);
        // The minutes take the sign of the hours: -2 hours with 30 minutes is stored as -2.5, not
        // -1.5.
        w_->EditZona()->Minutes()->setValue(30);
        w_->ButtonUloz()->click();
        // The successful save adds no notice.
        QCOMPARE(fx_->dialogs.shown.size(), 2);
        QVERIFY(!w_->Inserting());
        // The new name fills all three language columns. Skupina is 0 because the EU box was
        // unticked, and Lock is 0.
        Statement s = fx_->personal().Prepare("SELECT ID, StatCZ, StatSK, StatEN, Zona, Skupina, Kod, Lock FROM Stat WHERE Kod = 'XA'");
        QVERIFY(s.Step());
        const int id = s.ColumnInt(0);
        QCOMPARE(QString::fromStdString(s.ColumnText(1)), QString("Atlantida"));
        QCOMPARE(QString::fromStdString(s.ColumnText(2)), QString("Atlantida"));
        QCOMPARE(QString::fromStdString(s.ColumnText(3)), QString("Atlantida"));
        QCOMPARE(s.ColumnDouble(4), -2.5);
        QCOMPARE(s.ColumnInt(5), 0);
        QCOMPARE(s.ColumnInt(7), 0);
        QCOMPARE(w_->CurrentStateId(), id);
        // The program's zone table knows the new state and its -2.5 offset without a reload.
        // Saving the year is enabled again.
        QVERIFY(fx_->zones->State(id));
        QCOMPARE(fx_->zones->ZoneOffset(id, Civil(2024, 7, 1)), -2.5);
        QVERIFY(w_->ButtonUlozRok()->isEnabled());

        // An existing state takes a changed name in the current language only.
        w_->EditNazev()->setText("Atlantis");
        w_->ButtonUloz()->click();
        Statement n = fx_->personal().Prepare("SELECT StatCZ, StatEN FROM Stat WHERE ID = ?");
        n.Bind(1, id);
        QVERIFY(n.Step());
        QCOMPARE(QString::fromStdString(n.ColumnText(0)), QString("Atlantis"));
        QCOMPARE(QString::fromStdString(n.ColumnText(1)), QString("Atlantida"));

        // A shipped zone beyond the entry range (Kiritimati, +14:00 since 1995) stays
        // saveable with its other fields; typing it anew into another state is refused.
        const int kiritimati = fx_->StateOfZone("Pacific/Kiritimati");
        Open(kiritimati, 2024);
        // The shown value of 14 lies outside what can be entered, yet renaming the state below
        // adds no notice and keeps Zona at 14.
        QCOMPARE(w_->EditZona()->Value(), 14.0);
        const int shown = fx_->dialogs.shown.size();
        w_->EditNazev()->setText("Kiritimati");
        w_->ButtonUloz()->click();
        QCOMPARE(fx_->dialogs.shown.size(), shown);
        Statement k = fx_->personal().Prepare("SELECT StatCZ, Zona FROM Stat WHERE ID = ?");
        k.Bind(1, kiritimati);
        QVERIFY(k.Step());
        QCOMPARE(QString::fromStdString(k.ColumnText(0)), QString("Kiritimati"));
        QCOMPARE(k.ColumnDouble(1), 14.0);
        QCOMPARE(fx_->zones->ZoneOffset(kiritimati, Civil(2024, 7, 1)), 14.0);
        // Ticking EU on this state brings the same phrase 1353 that a typed 14 brought earlier.
        w_->CheckEU()->setChecked(true);
        w_->ButtonUloz()->click();
        QCOMPARE(LastShown(), Phrase(1353));
    }

    void deletingAStateHasItsGuards() {
        // A state shipped with the data cannot be deleted; phrase 1291 is shown.
        Open(prague_, 2024);
        w_->ButtonSmaz()->click();
        QCOMPARE(LastShown(), Phrase(1291));

        // A state of the user's own, used by a place.
        StateRecordsInsert("Utopie", "XU");
        // Right after its save, the new state is the current one.
        const int utopia = w_->CurrentStateId();
        PlaceStore places(fx_->personal());
        const auto place = places.InsertNew("Amaurot", 10.0, 10.0, utopia);
        w_->ButtonSmaz()->click();
        QCOMPARE(LastShown(), Phrase(1292));
        // The place is removed so that the later deletes reach the next guards.
        places.Remove(place);

        // An edited state is reverted instead of deleted.
        w_->EditNazev()->setText("Utopie 2");
        // The Backspace goes through the keyboard, so the field also receives a user edit. The
        // text becomes "Utopie " with a trailing space, and the delete button then restores the
        // stored "Utopie" without any question.
        QTest::keyClick(w_->EditNazev(), Qt::Key_Backspace);
        const int shown = fx_->dialogs.shown.size();
        w_->ButtonSmaz()->click();
        QCOMPARE(fx_->dialogs.shown.size(), shown);
        QCOMPARE(w_->EditNazev()->text(), QString("Utopie"));

        // Its time changes stay in the table when it is deleted.
        Choose(TFrmLc::kWholeYear);
        // The offset of 3.0 differs from the state's standard 1.0 given in StateRecordsInsert, so
        // the whole-year row is accepted.
        w_->Posun1()->SetValue(3.0);
        w_->ButtonUlozRok()->click();
        fx_->dialogs.Answer(TFrmDotaz::kNo);
        w_->ButtonSmaz()->click();
        // The question carries the state's name after phrase 1293. With No, the state row stays.
        QCOMPARE(LastShown(), Phrase(1293) + " Utopie?");
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Stat WHERE ID = ?", utopia), 1);
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        w_->ButtonSmaz()->click();
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Stat WHERE ID = ?", utopia), 0);
        // Deleting the state leaves its LC row in place, and the window moves to another state.
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM LC WHERE Stat = ?", utopia), 1);
        QVERIFY(w_->CurrentStateId() != utopia);
    }

    void codeFieldIsLockedAndWarnsOnce() {
        Open(prague_, 2024);
        QVERIFY(w_->EditKod()->isReadOnly());
        // The first click shows the warning 1537 and unlocks the field.
        w_->CheckKod()->click();
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(1537)});
        QVERIFY(!w_->EditKod()->isReadOnly());
        Reactivate();
        QCOMPARE(Focused(), w_->EditKod());
        // Moving the focus away locks the field again and clears the box.
        w_->EditNazev()->setFocus(Qt::TabFocusReason);
        QVERIFY(w_->EditKod()->isReadOnly());
        QVERIFY(!w_->CheckKod()->isChecked());
        w_->CheckKod()->click();
        // A second unlock in the same window shows no further warning.
        QCOMPARE(fx_->dialogs.shown.size(), 1);
        QVERIFY(!w_->EditKod()->isReadOnly());
    }

    void searchMovesFiltersAndClears() {
        Open();
        // Typing selects the first state whose name begins with the typed text, without regard to
        // case.
        QTest::keyClicks(w_->SearchStat(), "slov");
        QCOMPARE(w_->EditNazev()->text(), QString("Slovensko"));
        QTest::keyClick(w_->SearchStat(), Qt::Key_Escape);
        QVERIFY(w_->SearchStat()->text().isEmpty());
        const int all = w_->GridStat()->model()->rowCount();
        w_->SearchStat()->setText("rusko");
        // Return keeps only the rows whose name contains the text. "rusko" matches more than one
        // state but not all of them.
        QTest::keyClick(w_->SearchStat(), Qt::Key_Return);
        const int filtered = w_->GridStat()->model()->rowCount();
        QVERIFY(filtered > 1 && filtered < all);
        for (int r = 0; r < filtered; ++r)
            QVERIFY(w_->GridStat()->model()->index(r, 0).data().toString().contains("rusko", Qt::CaseInsensitive));
        // The Right key removes the filter and goes back to the first row.
        QTest::keyClick(w_->SearchStat(), Qt::Key_Right);
        QCOMPARE(w_->GridStat()->model()->rowCount(), all);
        QCOMPARE(w_->GridStat()->currentIndex().row(), 0);
        // Quotes and wildcards are plain text of the filter.
        w_->SearchStat()->setText("%' OR 1=1 --");
        QTest::keyClick(w_->SearchStat(), Qt::Key_Return);
        QCOMPARE(w_->GridStat()->model()->rowCount(), all);
        // Down moves the focus from the search box into the list.
        QTest::keyClick(w_->SearchStat(), Qt::Key_Down);
        QCOMPARE(Focused(), w_->GridStat());
    }

private:
    // Enters a new state of the user's own through the window.
    void StateRecordsInsert(const char* name, const char* code) {
        // The zone 1.0 gives the state a standard offset that later tests compare against. QVERIFY
        // fails when the save leaves the window still inserting.
        w_->ButtonNovy()->click();
        w_->EditNazev()->setText(name);
        w_->EditKod()->setText(code);
        w_->EditZona()->SetValue(1.0);
        w_->ButtonUloz()->click();
        QVERIFY(!w_->Inserting());
    }
};

QTEST_MAIN(TFrmLcTest)
#include "TFrmLcTest.moc"
