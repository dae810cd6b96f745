// The persons window: the persons with their birth data, contact data and formatted note,
// and the events of each person's life, with the zone of a birth or an event taken from the
// state of its place at its date (ZoneOffset). Callers preselect a person and read back the
// one chosen with "Use":
//
//   TFrmOsoby persons(store, &zones, this);
//   persons.SetCaller(currentSlot, combinedOrCompositeShown);
//   const int id = persons.ChoosePerson(currentPersonId);   // Osoby.ID, or 0
//   // persons.ChoosePerson(personA, true) opens on the events page
//
// TablesChanged() tells the caller to re-read Osoby and Event.
#pragma once

#include <memory>

#include "gui/common/DialogBase.h"
#include "gui/records/EventsPage.h"
#include "gui/records/NotePage.h"
#include "gui/records/PersonPage.h"
#include "store/PersonStore.h"

class QLineEdit;
class QListView;
class QPushButton;
class QTabWidget;
class QWidget;

namespace orvelan {

class DataStore;
class ListSearch;
class PersonPlaces;
class TFrmLc;
class TFrmMIsta;
class ZoneTable;

// The window keeps the persons list, the page control with the person, note and events pages
// and the buttons below them; it moves the pages to the person chosen in the list (a changed
// person is saved with the checks first), saves what the person and note pages collect, and
// opens the places and states windows for the page shown.
class TFrmOsoby : public DialogBase {
    Q_OBJECT
public:
    enum Page { kPersonPage = 0, kNotePage = 1, kEventsPage = 2 };
    static constexpr int kPanelWidth = 257;

    TFrmOsoby(DataStore& store, ZoneTable* zones, QWidget* parent = nullptr);
    ~TFrmOsoby() override;

    // The caller's person reference: an Osoby.ID to preselect (0 or less: none) before
    // showing; after closing the person chosen with "Use", else 0.
    void SetReference(int personId) { reference_ = personId; }
    int Reference() const { return reference_; }
    // Open the next showing on the events page (consumed by it).
    void SetOpenOnEvents(bool events) { openEvents_ = events; }
    // The main window's current chart slot and whether its combined or composite chart is
    // shown: "Use" is offered only for the natal and partner slots (2, 3) without them.
    void SetCaller(int slot, bool combinedOrComposite);
    int ChoosePerson(int preselected, bool eventsPage = false);

    // The program's places and states windows; the window makes its own without them.
    void SetPlacesWindow(TFrmMIsta* places) { places_ = places; }
    void SetStatesWindow(TFrmLc* lc) { lc_ = lc; }

    int CurrentPersonId() const;
    int CurrentEventId() const { return eventsPage_->CurrentEventId(); }
    double WorkingZone() const { return personPage_->WorkingZone(); }
    // The shown person was changed on the person or the note page, or is a new one.
    bool PersonPending() const { return personPage_->Pending() || notePage_->Pending(); }
    bool InsertingPerson() const { return personPage_->Inserting(); }
    bool EventPending() const { return eventsPage_->Pending(); }
    bool InsertingEvent() const { return eventsPage_->Inserting(); }

    PersonPage* PersonTab() const { return personPage_; }
    NotePage* NoteTab() const { return notePage_; }
    EventsPage* EventsTab() const { return eventsPage_; }

    QLineEdit* SearchStat() const { return searchOsoba_; }
    QListView* GridOsoba() const { return gridOsoba_; }
    QPushButton* ButtonNovy() const { return buttonNovy_; }
    QPushButton* ButtonSmaz() const { return buttonSmaz_; }
    QTabWidget* PageControl1() const { return pages_; }
    QLineEdit* DBEdit1() const { return personPage_->DBEdit1(); }
    QRadioButton* RadioSex(int sex) const { return personPage_->RadioSex(sex); }
    QCheckBox* CheckNeznami() const { return personPage_->CheckNeznami(); }
    QDateTimeEdit* DateTimeNaroz() const { return personPage_->DateTimeNaroz(); }
    QPushButton* ButtonGregor() const { return personPage_->ButtonGregor(); }
    QLineEdit* SearchBoxMisto() const { return personPage_->SearchBoxMisto(); }
    QListView* ListBoxMista() const { return personPage_->ListBoxMista(); }
    QPushButton* ButtonMista() const { return personPage_->ButtonMista(); }
    QPushButton* ButtonStaty() const { return personPage_->ButtonStaty(); }
    QLabel* LabelZona() const { return personPage_->LabelZona(); }
    QLabel* LabelStat() const { return personPage_->LabelStat(); }
    QLineEdit* EditMesto() const { return personPage_->EditMesto(); }
    QLineEdit* EditUlice() const { return personPage_->EditUlice(); }
    QLineEdit* EditPSC() const { return personPage_->EditPSC(); }
    QLineEdit* EditKraj() const { return personPage_->EditKraj(); }
    QLineEdit* EditStat() const { return personPage_->EditStat(); }
    QLineEdit* EditMail() const { return personPage_->EditMail(); }
    QPushButton* ButtonMail() const { return personPage_->ButtonMail(); }
    QLineEdit* EditWeb() const { return personPage_->EditWeb(); }
    QPushButton* ButtonWeb() const { return personPage_->ButtonWeb(); }
    QLineEdit* EditTel() const { return personPage_->EditTel(); }
    QPlainTextEdit* DBMemo1() const { return personPage_->DBMemo1(); }
    QPushButton* ButtonUloz() const { return personPage_->ButtonUloz(); }
    NoteEditor* DBRichEditor1() const { return notePage_->DBRichEditor1(); }
    QPushButton* Button2() const { return notePage_->Button2(); }
    QLineEdit* SearchBoxEvent() const { return eventsPage_->SearchBoxEvent(); }
    QTableWidget* DBGridEvent() const { return eventsPage_->DBGridEvent(); }
    QPushButton* ButtonNovyEvent() const { return eventsPage_->ButtonNovyEvent(); }
    QPushButton* ButtonSmazEvent() const { return eventsPage_->ButtonSmazEvent(); }
    QWidget* Panel15() const { return eventsPage_->Panel15(); }
    QLineEdit* DBEditEventNazev() const { return eventsPage_->DBEditEventNazev(); }
    QDateTimeEdit* DateTimeEvent() const { return eventsPage_->DateTimeEvent(); }
    QPushButton* ButtonGregorEvent() const { return eventsPage_->ButtonGregorEvent(); }
    QLineEdit* SearchBox1() const { return eventsPage_->SearchBox1(); }
    QListView* ListBoxMistaEvent() const { return eventsPage_->ListBoxMistaEvent(); }
    QPushButton* ButtonMistaEvent() const { return eventsPage_->ButtonMistaEvent(); }
    QPushButton* ButtonStatyEvent() const { return eventsPage_->ButtonStatyEvent(); }
    QLabel* LabelZonaEvent() const { return eventsPage_->LabelZonaEvent(); }
    QLabel* LabelStatEvent() const { return eventsPage_->LabelStatEvent(); }
    QPlainTextEdit* DBMemo2() const { return eventsPage_->DBMemo2(); }
    QPushButton* ButtonUlozEvent() const { return eventsPage_->ButtonUlozEvent(); }
    QPushButton* Button1() const { return button1_; }
    QPushButton* ButtonUse() const { return buttonUse_; }
    QPushButton* ButtonHelp() const { return buttonHelp_; }

signals:
    void TablesChanged();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;

private:
    void SetPagesReady(bool ready);
    void ReloadPlaceLists();
    void OnPersonChanged(int id);
    void ShowPerson(int id);
    void OnPageChanged(int page);
    bool SavePerson();
    void CancelPerson();
    void NewPerson();
    void DeletePerson();
    void EnablePersonList(bool enabled);
    void UpdateUse();
    void ChoosePlace();
    void OpenStates();

    DataStore& store_;
    ZoneTable* zones_;
    std::unique_ptr<ZoneTable> ownZones_;
    TFrmMIsta* places_ = nullptr;
    TFrmLc* lc_ = nullptr;
    std::unique_ptr<TFrmMIsta> ownPlaces_;
    std::unique_ptr<TFrmLc> ownLc_;
    PersonStore persons_;
    std::unique_ptr<PersonPlaces> placeZones_;
    ListSearch* personList_ = nullptr;

    int reference_ = 0;
    bool openEvents_ = false;
    int callerSlot_ = 2;
    bool callerCombined_ = false;
    // False while the window is being set up: moves in the lists then do nothing.
    bool ready_ = false;
    // The program itself moves the persons list.
    bool movingList_ = false;

    QWidget* panelOsoby_;
    QLineEdit* searchOsoba_;
    QListView* gridOsoba_;
    QPushButton* buttonNovy_;
    QPushButton* buttonSmaz_;
    QTabWidget* pages_;
    PersonPage* personPage_;
    NotePage* notePage_;
    EventsPage* eventsPage_;
    QPushButton* button1_;
    QPushButton* buttonUse_;
    QPushButton* buttonHelp_;
};

}  // namespace orvelan
