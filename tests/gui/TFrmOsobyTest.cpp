// The persons window: the zone of a birth or an event from its place's state and date, saving
// a person with its checks, deleting a person with its events and only those, events with
// their checks, the mail and web rules (a stored text never opens anything but an http or
// https page), the Julian date button, the note kept as RTF, and a place chosen in the
// places window.
//
// Zone references: the IANA tz database (Europe/Prague) read with Python's zoneinfo - summer
// time (+2:00) on 1980-05-10 12:00 and 1990-07-15 10:00, standard time (+1:00) on 1990-01-15.
// Julian to Gregorian: 4 October 1582 (Julian) was followed by 15 October 1582 (Gregorian), so
// Julian 4 October is Gregorian 14 October (Inter gravissimas, 1582).
#include <QtTest>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include "engine/TimeBase.h"
#include "gui/WindowFixture.h"
#include "store/PersonStore.h"
#include "gui/common/CivilTime.h"
#include "gui/common/NoteEditor.h"
#include "gui/records/TFrmMIsta.h"
#include "gui/records/TFrmOsoby.h"

using namespace orvelan;
using orvelan::testing::WindowFixture;

// Records the addresses the window asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Each address in the order it was opened, so a slot can compare the whole list or just its
    // last entry.
    QList<QUrl> opened;
public slots:
    // Must be a slot: QDesktopServices calls the handler by this name for every scheme it is
    // registered for.
    void Open(const QUrl& url) { opened << url; }
};

namespace {
// Place ids, compared with the Qt::UserRole + 1 data of the place lists.
constexpr int kPraha = 479, kBrno = 5885;
// Hour and minute default to 0, so Civil(2001, 1, 1) is midnight.
double Civil(int y, int mo, int d, int h = 0, int mi = 0) { return EncodeCivil(y, mo, d, h, mi); }
}  // namespace

// init fills the personal database with three persons and their events; the window is opened from
// a slot through Open.
class TFrmOsobyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> fx_;
    std::unique_ptr<TFrmOsoby> w_;
    std::unique_ptr<PersonStore> store_;
    // Ids returned by the store when init adds the persons; each slot works with them.
    int adam_ = 0, bozena_ = 0, cyril_ = 0;
    UrlRecorder urls_;

    int AddPerson(const char* name, double datum, int misto) {
        Person p;
        p.jmeno = name;
        p.datum = datum;
        p.misto = misto;
        // The store returns the new row's id, cast here to int.
        return static_cast<int>(store_->Insert(p));
    }
    // Every event is put in Brno; only the person, the title and the date differ.
    int AddEvent(int osoba, const char* title, double datum) {
        PersonEvent e;
        e.osoba = osoba;
        e.nazev = title;
        e.datum = datum;
        e.misto = kBrno;
        return static_cast<int>(store_->InsertEvent(e));
    }
    // Each call builds a new window, which destroys any earlier one; SetReference preselects a
    // person and SetOpenOnEvents opens on the events page.
    void Open(int person, bool events = false) {
        w_ = std::make_unique<TFrmOsoby>(*fx_->store, fx_->zones.get());
        w_->SetReference(person);
        w_->SetOpenOnEvents(events);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    // Looks for the row whose Qt::UserRole + 1 data is the id; when no row matches, the current
    // index stays where it was.
    static void SelectIn(QAbstractItemView* view, int id) {
        const auto* model = view->model();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data(Qt::UserRole + 1).toInt() == id) view->setCurrentIndex(model->index(r, 0));
    }
    // The text the zone labels show: a phrase, a space and the offset, as in "+2:00".
    QString Zone(const char* text) const { return Phrase(1207) + " " + text; }
    // An empty string when no notice has been shown, so a comparison fails instead of reading past
    // the end of the list.
    QString LastShown() const { return fx_->dialogs.shown.isEmpty() ? QString() : fx_->dialogs.shown.last(); }

private slots:
    void init() {
        fx_ = std::make_unique<WindowFixture>();
        store_ = std::make_unique<PersonStore>(fx_->personal());
        // Adam has two events, Božena one, Cyril none; several slots rely on these counts.
        adam_ = AddPerson("Adam", Civil(1980, 5, 10, 12), kPraha);
        bozena_ = AddPerson("Božena", Civil(1975, 3, 1, 8), kBrno);
        cyril_ = AddPerson("Cyril", Civil(2001, 1, 1), kPraha);
        AddEvent(adam_, "Maturita", Civil(1998, 6, 1, 10));
        AddEvent(adam_, "Svatba", Civil(2005, 8, 20, 14));
        AddEvent(bozena_, "Promoce", Civil(1999, 6, 30, 11));
        // Every address the window opens in these schemes goes to urls_ and no real program opens.
        for (const char* scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(scheme, &urls_, "Open");
    }
    void cleanup() {
        // The handlers are removed first, so that no scheme stays routed to a recorder after the
        // slot ends.
        for (const char* scheme : {"http", "https", "mailto", "file"}) QDesktopServices::unsetUrlHandler(scheme);
        w_.reset();
        store_.reset();
        fx_.reset();
    }

    void opensOnThePreselectedPersonWithItsZone() {
        Open(adam_);
        QCOMPARE(w_->CurrentPersonId(), adam_);
        QCOMPARE(w_->DBEdit1()->text(), QString("Adam"));
        QCOMPARE(w_->PageControl1()->currentIndex(), int(TFrmOsoby::kPersonPage));
        // Praha on 10 May 1980 at 12:00 is in summer time, so the label shows +2:00 and the
        // working zone is 2.0.
        QCOMPARE(w_->LabelZona()->text(), Zone("+2:00"));
        QCOMPARE(w_->LabelStat()->text(), Phrase(111) + ": Česko");
        QCOMPARE(w_->WorkingZone(), 2.0);
        QCOMPARE(w_->DBGridEvent()->rowCount(), 2);
        QVERIFY(w_->ButtonUse()->isEnabled());
        QCOMPARE(w_->focusWidget(), w_->SearchStat());
        // Use returns the person; Close returns 0.
        w_->ButtonUse()->click();
        QCOMPARE(w_->Reference(), adam_);
        Open(adam_);
        w_->Button1()->click();
        QCOMPARE(w_->Reference(), 0);
    }

    void eventsPageFromTheTransitMenu() {
        // Opened on the events page the window disables Use, hides the person grid and shows the
        // earliest event, Maturita.
        Open(adam_, true);
        QCOMPARE(w_->PageControl1()->currentIndex(), int(TFrmOsoby::kEventsPage));
        QVERIFY(!w_->ButtonUse()->isEnabled());
        QVERIFY(!w_->GridOsoba()->isVisible());
        QCOMPARE(w_->DBEditEventNazev()->text(), QString("Maturita"));
        QCOMPARE(w_->LabelStatEvent()->text(), Phrase(111) + ": Česko");
        QCOMPARE(w_->LabelZonaEvent()->text(), Zone("+2:00"));  // Brno, 1 June 1998
        QVERIFY(w_->Panel15()->isEnabled());
        // A person without events: the editor is disabled until a new event is entered.
        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kPersonPage);
        SelectIn(w_->GridOsoba(), cyril_);
        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kEventsPage);
        QVERIFY(!w_->Panel15()->isEnabled());
        QVERIFY(w_->LabelZonaEvent()->text().isEmpty());
        w_->ButtonNovyEvent()->click();
        QVERIFY(w_->Panel15()->isEnabled());
        QVERIFY(!w_->DBGridEvent()->isEnabled());
    }

    void savingAPersonChecksAndStoresTheZoneOfItsDate() {
        Open(adam_);
        // Counts every person; the count must not rise until a save passes every check.
        const int before = fx_->Count("SELECT COUNT(*) FROM Osoby WHERE ID > ?", 0);
        // A new person locks the person grid, puts the focus in the name field and presets the
        // birth date to the fixture's current time.
        w_->ButtonNovy()->click();
        QVERIFY(w_->InsertingPerson());
        QVERIFY(!w_->GridOsoba()->isEnabled());
        QCOMPARE(w_->focusWidget(), w_->DBEdit1());
        QCOMPARE(CivilTime::Get(w_->DateTimeNaroz()), CivilTime::FromDateTime(WindowFixture::Now()));
        // Without a name the save shows Phrase(3001) and focuses the name field; without a
        // birthplace it shows Phrase(35) and focuses the place list.
        w_->ButtonUloz()->click();  // no name
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(3001)});
        QCOMPARE(w_->focusWidget(), w_->DBEdit1());
        QTest::keyClicks(w_->DBEdit1(), "Dana");
        w_->ButtonUloz()->click();  // no birthplace
        QCOMPARE(fx_->dialogs.shown, (QStringList{Phrase(3001), Phrase(35)}));
        QCOMPARE(w_->focusWidget(), w_->ListBoxMista());
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Osoby WHERE ID > ?", 0), before);
        SelectIn(w_->ListBoxMista(), kPraha);
        // Praha on 15 January 1990 is in standard time, so the stored zone is 1.0.
        CivilTime::Set(w_->DateTimeNaroz(), Civil(1990, 1, 15, 10));
        w_->ButtonUloz()->click();
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Osoby WHERE ID > ?", 0), before + 1);
        QVERIFY(!w_->InsertingPerson());
        QVERIFY(w_->GridOsoba()->isEnabled());
        const int dana = w_->CurrentPersonId();
        auto stored = store_->Find(dana);
        QCOMPARE(QString::fromStdString(stored->jmeno), QString("Dana"));
        QCOMPARE(stored->misto, std::int64_t(kPraha));
        QCOMPARE(stored->datum, Civil(1990, 1, 15, 10));
        QCOMPARE(stored->zona, 1.0);
        // A new person is stored with sex 0 when none is chosen.
        QCOMPARE(stored->sex, 0);

        // Only the date changes, saved from the note page: the zone is that of the new date.
        CivilTime::Set(w_->DateTimeNaroz(), Civil(1990, 7, 15, 10));
        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kNotePage);
        // The save from the note page recomputes the zone for the new date: 15 July 1990 gives
        // 2.0.
        w_->Button2()->click();
        stored = store_->Find(dana);
        QCOMPARE(stored->datum, Civil(1990, 7, 15, 10));
        QCOMPARE(stored->zona, 2.0);
    }

    // The program is delivered without persons: what is typed into the empty window is the
    // first person.
    void theFirstPersonOfAnEmptyTable() {
        // Events go first, then persons, which leaves both tables empty.
        fx_->personal().Exec("DELETE FROM Event; DELETE FROM Osoby;");
        // Reference 0 preselects no one; with the table empty there is no current person.
        Open(0);
        QCOMPARE(w_->CurrentPersonId(), 0);
        QTest::keyClicks(w_->DBEdit1(), "Eva");
        SelectIn(w_->ListBoxMista(), kPraha);
        w_->ButtonUloz()->click();
        // The first person is saved with no notice at all.
        QVERIFY(fx_->dialogs.shown.isEmpty());
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Osoby WHERE ID > ?", 0), 1);
        QVERIFY(w_->CurrentPersonId() > 0);
        QCOMPARE(store_->Find(w_->CurrentPersonId())->jmeno, std::string("Eva"));
    }

    void movingToAnotherPersonSavesOrStays() {
        Open(adam_);
        // Typing into the phone field marks Adam as changed.
        QTest::keyClicks(w_->EditTel(), "123");
        QVERIFY(w_->PersonPending());
        // Moving to Cyril saves Adam first, so the stored phone is "123".
        SelectIn(w_->GridOsoba(), cyril_);
        QCOMPARE(store_->Find(adam_)->tel, std::string("123"));
        QCOMPARE(w_->CurrentPersonId(), cyril_);
        // A change that fails the checks keeps the person.
        w_->DBEdit1()->clear();
        QTest::keyClick(w_->DBEdit1(), Qt::Key_Space);
        QTest::keyClick(w_->DBEdit1(), Qt::Key_Backspace);
        // The move to Adam is refused: Cyril stays current and his stored name is still "Cyril".
        SelectIn(w_->GridOsoba(), adam_);
        QCOMPARE(w_->CurrentPersonId(), cyril_);
        QCOMPARE(store_->Find(cyril_)->jmeno, std::string("Cyril"));
    }

    // Closing with changes not saved asks: closing the question keeps the window, No drops
    // the changes, Yes saves them.
    void closingWithUnsavedChangesAsks() {
        Open(adam_);
        QTest::keyClicks(w_->EditTel(), "777");
        // kNone stands for closing the question itself: the window stays open and the change stays
        // pending.
        fx_->dialogs.Answer(TFrmDotaz::kNone);
        w_->Button1()->click();
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(3009)});
        QVERIFY(w_->isVisible());
        QVERIFY(w_->PersonPending());
        // No closes the window and drops the change, so the stored phone stays empty.
        fx_->dialogs.Answer(TFrmDotaz::kNo);
        w_->Button1()->click();
        QVERIFY(!w_->isVisible());
        QCOMPARE(store_->Find(adam_)->tel, std::string());

        Open(adam_);
        QTest::keyClicks(w_->EditTel(), "777");
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        w_->Button1()->click();
        QVERIFY(!w_->isVisible());
        QCOMPARE(store_->Find(adam_)->tel, std::string("777"));
        // One question for each of the three clicks on Button1.
        QCOMPARE(fx_->dialogs.shown.size(), 3);
    }

    // A change on the note page alone makes the person changed: it is saved before another
    // person is shown, and the note page then shows the other person's note.
    void aNoteEditedAloneIsSavedBeforeAnotherPersonIsShown() {
        Open(adam_);
        // Opening the note page marks nothing as changed.
        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kNotePage);
        QVERIFY(!w_->PersonPending());
        QTest::keyClicks(w_->DBRichEditor1()->Editor(), "Poznamka");
        QVERIFY(w_->PersonPending());
        SelectIn(w_->GridOsoba(), bozena_);
        QCOMPARE(w_->CurrentPersonId(), bozena_);
        QVERIFY(!w_->PersonPending());
        QVERIFY(w_->DBRichEditor1()->Editor()->toPlainText().isEmpty());
        // The note is stored as bytes; it is wrapped in a QByteArray only to check its RTF header.
        const auto note = store_->Find(adam_)->poznRtf;
        QVERIFY(QByteArray(reinterpret_cast<const char*>(note.data()), static_cast<int>(note.size())).startsWith("{\\rtf1"));
        SelectIn(w_->GridOsoba(), adam_);
        QCOMPARE(w_->DBRichEditor1()->Editor()->toPlainText(), QString("Poznamka"));
    }

    // The events page follows the person: a new person has no events and cannot get one until
    // it is saved; cancelled, the events of the person shown before come back.
    void aNewPersonHasNoEventsUntilItIsSaved() {
        Open(adam_);
        w_->ButtonNovy()->click();
        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kEventsPage);
        QCOMPARE(w_->DBGridEvent()->rowCount(), 0);
        QVERIFY(!w_->ButtonNovyEvent()->isEnabled());
        QVERIFY(!w_->Panel15()->isEnabled());
        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kPersonPage);
        // ButtonSmaz during the insertion throws the new person away and brings back Adam and his
        // two events.
        w_->ButtonSmaz()->click();  // drops the new person
        QVERIFY(!w_->InsertingPerson());
        QCOMPARE(w_->CurrentPersonId(), adam_);
        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kEventsPage);
        QCOMPARE(w_->DBGridEvent()->rowCount(), 2);
        QVERIFY(w_->ButtonNovyEvent()->isEnabled());
        QCOMPARE(w_->DBEditEventNazev()->text(), QString("Maturita"));

        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kPersonPage);
        w_->ButtonNovy()->click();
        QTest::keyClicks(w_->DBEdit1(), "Dana");
        SelectIn(w_->ListBoxMista(), kPraha);
        w_->ButtonUloz()->click();
        QVERIFY(w_->CurrentPersonId() > 0);
        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kEventsPage);
        // Dana has just been saved, so she has no events, but ButtonNovyEvent is now enabled for
        // her.
        QCOMPARE(w_->DBGridEvent()->rowCount(), 0);
        QVERIFY(w_->ButtonNovyEvent()->isEnabled());
        w_->ButtonNovyEvent()->click();
        QTest::keyClicks(w_->DBEditEventNazev(), "Krest");
        SelectIn(w_->ListBoxMistaEvent(), kBrno);
        w_->ButtonUlozEvent()->click();
        const auto events = store_->Events(w_->CurrentPersonId());
        QCOMPARE(events.size(), std::size_t(1));
        QCOMPARE(events.front().nazev, std::string("Krest"));
    }

    void deletingAPersonDeletesItsEventsAndOnlyThose() {
        Open(adam_);
        // The No answer is scripted before the click, because ButtonSmaz asks Phrase(1251) before
        // it deletes.
        fx_->dialogs.Answer(TFrmDotaz::kNo);
        w_->ButtonSmaz()->click();
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(1251)});
        QVERIFY(store_->Find(adam_));
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        w_->ButtonSmaz()->click();
        QVERIFY(!store_->Find(adam_));
        // Adam's two events are deleted with him, while Božena's single event stays.
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Event WHERE Osoba = ?", adam_), 0);
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Event WHERE Osoba = ?", bozena_), 1);
        QVERIFY(w_->CurrentPersonId() > 0);
        // The only person of a filtered list is not the last person of the table: it can be
        // deleted, and the list then shows every person again.
        w_->SearchStat()->setText("Cyril");
        // Return runs the search, which leaves Cyril as the only row of the person list.
        QTest::keyClick(w_->SearchStat(), Qt::Key_Return);
        QCOMPARE(w_->GridOsoba()->model()->rowCount(), 1);
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        w_->ButtonSmaz()->click();
        QCOMPARE(LastShown(), Phrase(1251));
        QVERIFY(!store_->Find(cyril_));
        const int left = static_cast<int>(store_->Persons().size());
        // After deleting the filtered-only person, the list shows every person left in the table.
        QCOMPARE(w_->GridOsoba()->model()->rowCount(), left);
        // The last person of the table cannot be deleted.
        for (const Person& p : store_->Persons())
            if (p.id != w_->CurrentPersonId()) store_->Remove(p.id);
        const int last = w_->CurrentPersonId();
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        w_->ButtonSmaz()->click();
        // Deleting the last person in the table is refused with Phrase(1209), whatever the answer.
        QCOMPARE(LastShown(), Phrase(1209));
        QVERIFY(store_->Find(last));
    }

    void savingAnEventChecksItsTitlePlaceAndDate() {
        Open(adam_, true);
        const int before = fx_->Count("SELECT COUNT(*) FROM Event WHERE Osoba = ?", adam_);
        w_->ButtonNovyEvent()->click();
        QVERIFY(w_->InsertingEvent());
        QCOMPARE(w_->focusWidget(), w_->DBEditEventNazev());
        // A missing title shows no notice; it only keeps the focus on the title field.
        w_->ButtonUlozEvent()->click();
        QCOMPARE(w_->focusWidget(), w_->DBEditEventNazev());
        QTest::keyClicks(w_->DBEditEventNazev(), "Krest");
        w_->ButtonUlozEvent()->click();
        // A missing place shows Phrase(73) and moves the focus to the place list, where it selects
        // the first place.
        QCOMPARE(fx_->dialogs.shown, QStringList{Phrase(73)});
        QCOMPARE(w_->focusWidget(), w_->ListBoxMistaEvent());
        QCOMPARE(w_->ListBoxMistaEvent()->currentIndex().row(), 0);  // moved to the first place
        SelectIn(w_->ListBoxMistaEvent(), kPraha);
        // 1 January 1970 is before Adam's birth in 1980, so saving asks Phrase(1553); No keeps the
        // focus on the date and stores nothing.
        CivilTime::Set(w_->DateTimeEvent(), Civil(1970, 1, 1, 9));  // before Adam's birth
        fx_->dialogs.Answer(TFrmDotaz::kNo);
        w_->ButtonUlozEvent()->click();
        QCOMPARE(LastShown(), Phrase(1553));
        QCOMPARE(w_->focusWidget(), w_->DateTimeEvent());
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Event WHERE Osoba = ?", adam_), before);
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        w_->ButtonUlozEvent()->click();
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Event WHERE Osoba = ?", adam_), before + 1);
        QVERIFY(!w_->InsertingEvent());
        const auto events = store_->Events(adam_);
        // Events are read back ordered by date, so the 1970 event comes first.
        QCOMPARE(events.front().nazev, std::string("Krest"));  // ordered by date
        QCOMPARE(events.front().misto, std::int64_t(kPraha));
        QCOMPARE(events.front().datum, Civil(1970, 1, 1, 9));
        QCOMPARE(w_->DBGridEvent()->rowCount(), before + 1);

        // Deleting asks first.
        fx_->dialogs.Answer(TFrmDotaz::kYes);
        // ButtonSmazEvent asks Phrase(1387) first; the scripted Yes deletes the event just saved.
        w_->ButtonSmazEvent()->click();
        QCOMPARE(LastShown(), Phrase(1387));
        QCOMPARE(fx_->Count("SELECT COUNT(*) FROM Event WHERE Osoba = ?", adam_), before);
    }

    void eventSearchMovesToTheTitle() {
        Open(adam_, true);
        // Typing "sv" finds "Svatba" whatever the case and shows its zone: Brno on 20 August 2005
        // is in summer time.
        QTest::keyClicks(w_->SearchBoxEvent(), "sv");
        QCOMPARE(w_->DBEditEventNazev()->text(), QString("Svatba"));
        QCOMPARE(w_->LabelZonaEvent()->text(), Zone("+2:00"));
        // Escape empties the search box.
        QTest::keyClick(w_->SearchBoxEvent(), Qt::Key_Escape);
        QVERIFY(w_->SearchBoxEvent()->text().isEmpty());
    }

    void mailAndWebRules_data() {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<bool>("kept");
        // Rows for a dot in fourth place, a dot that is the second character, no dot, a leading at
        // sign and empty text; only the first, second and empty are kept.
        QTest::newRow("ordinary") << "jan@example.org" << true;
        QTest::newRow("first dot fourth") << "a@b.cz" << true;
        QTest::newRow("first dot second") << "a.b@example.org" << false;
        QTest::newRow("no dot") << "jan@example" << false;
        QTest::newRow("at sign first") << "@example.org" << false;
        QTest::newRow("empty") << "" << true;
    }
    void mailAndWebRules() {
        QFETCH(QString, mail);
        QFETCH(bool, kept);
        Open(adam_);
        w_->EditMail()->setText(mail);
        // Emitted directly, so the check runs as when the field loses focus; a refused text is
        // cleared and the mail button disabled.
        emit w_->EditMail()->editingFinished();
        QCOMPARE(w_->EditMail()->text(), kept ? mail : QString());
        QCOMPARE(w_->ButtonMail()->isEnabled(), kept);
    }

    void webButtonOpensOnlyWebPages() {
        Open(adam_);
        // Six characters with the dot fourth enable the web button; dropping one character
        // disables it.
        w_->EditWeb()->setText("abc.de");  // six characters, the dot fourth
        emit w_->EditWeb()->editingFinished();
        QVERIFY(w_->ButtonWeb()->isEnabled());
        w_->EditWeb()->setText("abc.d");
        emit w_->EditWeb()->editingFinished();
        QVERIFY(!w_->ButtonWeb()->isEnabled());

        // Enters a web text and checks that the button is enabled for it.
        const auto enter = [this](const char* web) {
            w_->EditWeb()->setText(web);
            emit w_->EditWeb()->editingFinished();
            QVERIFY(w_->ButtonWeb()->isEnabled());
        };
        enter("www.example.org");
        w_->ButtonWeb()->click();
        // A bare host name is opened with https added.
        QCOMPARE(urls_.opened, QList<QUrl>{QUrl("https://www.example.org")});
        // Texts the button is enabled for, which must still open nothing.
        for (const char* stored : {"file:///etc/pass.wd", "javascript:x.y()", "C:\\Windows\\notepad.exe"}) {
            enter(stored);
            w_->ButtonWeb()->click();
            QCOMPARE(LastShown(), Phrase(1828));
        }
        QCOMPARE(urls_.opened.size(), 1);

        // A mail text cannot add a query to the mailto address.
        w_->EditMail()->setText("jan@example.org?attach=/etc/passwd");
        // Enabled by hand, because the mail check is not run here and the click must reach the
        // code that opens the address.
        w_->ButtonMail()->setEnabled(true);
        w_->ButtonMail()->click();
        QCOMPARE(urls_.opened.size(), 2);
        QCOMPARE(urls_.opened.last().scheme(), QString("mailto"));
        // The text after "?" does not become a query of the opened mailto address.
        QVERIFY(!urls_.opened.last().hasQuery());
    }

    void julianDateButton_data() {
        QTest::addColumn<double>("julian");
        QTest::addColumn<double>("gregorian");
        QTest::newRow("calendar reform") << Civil(1582, 10, 4, 12, 30) << Civil(1582, 10, 14, 12, 30);
        // Julian 1700 has 29 February and Gregorian 1700 does not, so the shift grows from 10 to
        // 11 days: Julian 28 February + 10 is Gregorian 10 March, Julian 1 March is Gregorian 12
        // March.
        QTest::newRow("last day of the 10-day shift") << Civil(1700, 2, 28, 6) << Civil(1700, 3, 10, 6);
        QTest::newRow("first day of the 11-day shift") << Civil(1700, 3, 1, 6) << Civil(1700, 3, 12, 6);
    }
    void julianDateButton() {
        QFETCH(double, julian);
        QFETCH(double, gregorian);
        Open(adam_);
        CivilTime::Set(w_->DateTimeNaroz(), julian);
        w_->ButtonGregor()->click();
        QCOMPARE(CivilTime::Get(w_->DateTimeNaroz()), gregorian);
        // The conversion counts as a change to the person.
        QVERIFY(w_->PersonPending());
    }

    void timeUnknownShowsTheDateOnly() {
        Open(adam_);
        // Checking the unknown-time box drops the hours from the date field's format; unchecking
        // it brings them back.
        w_->CheckNeznami()->click();
        QVERIFY(!w_->DateTimeNaroz()->displayFormat().contains("HH"));
        w_->CheckNeznami()->click();
        QVERIFY(w_->DateTimeNaroz()->displayFormat().contains("HH"));
    }

    void noteIsStoredAsRtfAndAForeignNoteIsKept() {
        Open(adam_);
        w_->PageControl1()->setCurrentIndex(TFrmOsoby::kNotePage);
        QTextEdit* edit = w_->DBRichEditor1()->Editor();
        QTest::keyClicks(edit, "Horoskop ");
        // Bold is switched on between the two typed words, so the saved RTF must contain the \b
        // control word.
        w_->DBRichEditor1()->ActionBold()->trigger();
        QTest::keyClicks(edit, "tucne");
        w_->Button2()->click();
        const auto note = store_->Find(adam_)->poznRtf;
        const QByteArray rtf(reinterpret_cast<const char*>(note.data()), static_cast<int>(note.size()));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains("\\b"));
        // A new window reads the note back as the same plain text.
        Open(adam_);
        QCOMPARE(w_->DBRichEditor1()->Editor()->toPlainText(), QString("Horoskop tucne"));

        // A note written elsewhere stays as it is when only other data are saved.
        auto bozena = *store_->Find(bozena_);
        // An RTF note holding a picture, which the window's editor did not write.
        const std::string foreign = "{\\rtf1 {\\pict\\pngblip 89504e47}Obr\\'e1zek}";
        bozena.poznRtf.assign(foreign.begin(), foreign.end());
        store_->Update(bozena);
        SelectIn(w_->GridOsoba(), bozena_);
        QTest::keyClicks(w_->EditTel(), "5");
        w_->ButtonUloz()->click();
        // Saving only the phone leaves the note's bytes exactly as they were stored.
        QCOMPARE(store_->Find(bozena_)->poznRtf, bozena.poznRtf);
        QCOMPARE(store_->Find(bozena_)->tel, std::string("5"));
    }

    void aPlaceChosenInThePlacesWindowIsPostedAtOnce() {
        // Built before Open and handed over, so the person window uses this places window.
        TFrmMIsta places(*fx_->store, fx_->zones.get());
        Open(adam_);
        w_->SetPlacesWindow(&places);
        // Only the picker's date changes; the person is not saved.
        CivilTime::Set(w_->DateTimeNaroz(), Civil(1980, 12, 24, 18));  // not saved
        // The zero timer runs once control reaches an event loop, here during the click on
        // ButtonMista; it picks Brno in the places window and presses its Use button.
        QTimer::singleShot(0, &places, [&places] {
            SelectIn(places.GridMista(), kBrno);
            places.ButtonUse()->click();
        });
        w_->ButtonMista()->click();
        const auto stored = store_->Find(adam_);
        // The chosen place is written at once, while the unsaved birth date keeps its stored
        // value.
        QCOMPARE(stored->misto, std::int64_t(kBrno));
        QCOMPARE(stored->datum, Civil(1980, 5, 10, 12));  // the picker's date is not stored
        QCOMPARE(w_->ListBoxMista()->currentIndex().data(Qt::UserRole + 1).toInt(), kBrno);
        // The zone label uses the date in the picker: Brno on 24 December 1980 is in standard
        // time, +1:00.
        QCOMPARE(w_->LabelZona()->text(), Zone("+1:00"));  // Brno on 24 December 1980
    }
};

QTEST_MAIN(TFrmOsobyTest)
#include "TFrmOsobyTest.moc"
