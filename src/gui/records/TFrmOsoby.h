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
#include <vector>

#include "store/Person.h"
#include "store/PersonStore.h"

class QButtonGroup;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QWidget;

#include "gui/common/DialogBase.h"

namespace orvelan {

class DataStore;
class ListSearch;
class NoteEditor;
class PlaceStore;
class TFrmLc;
class TFrmMIsta;
class ZoneChanges;
class ZoneTable;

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
    int CurrentEventId() const;
    double WorkingZone() const { return workingZone_; }
    bool PersonPending() const { return personPending_; }
    bool InsertingPerson() const { return insertingPerson_; }
    bool EventPending() const { return eventPending_; }
    bool InsertingEvent() const { return insertingEvent_; }

    QLineEdit* SearchStat() const { return searchOsoba_; }
    QListView* GridOsoba() const { return gridOsoba_; }
    QPushButton* ButtonNovy() const { return buttonNovy_; }
    QPushButton* ButtonSmaz() const { return buttonSmaz_; }
    QTabWidget* PageControl1() const { return pages_; }
    QLineEdit* DBEdit1() const { return editJmeno_; }
    QRadioButton* RadioSex(int sex) const { return radioSex_[sex]; }
    QCheckBox* CheckNeznami() const { return checkNeznami_; }
    QDateTimeEdit* DateTimeNaroz() const { return dateNaroz_; }
    QPushButton* ButtonGregor() const { return buttonGregor_; }
    QLineEdit* SearchBoxMisto() const { return searchMisto_; }
    QListView* ListBoxMista() const { return listMista_; }
    QPushButton* ButtonMista() const { return buttonMista_; }
    QPushButton* ButtonStaty() const { return buttonStaty_; }
    QLabel* LabelZona() const { return labelZona_; }
    QLabel* LabelStat() const { return labelStat_; }
    QLineEdit* EditMesto() const { return editMesto_; }
    QLineEdit* EditUlice() const { return editUlice_; }
    QLineEdit* EditPSC() const { return editPsc_; }
    QLineEdit* EditKraj() const { return editKraj_; }
    QLineEdit* EditStat() const { return editStat_; }
    QLineEdit* EditMail() const { return editMail_; }
    QPushButton* ButtonMail() const { return buttonMail_; }
    QLineEdit* EditWeb() const { return editWeb_; }
    QPushButton* ButtonWeb() const { return buttonWeb_; }
    QLineEdit* EditTel() const { return editTel_; }
    QPlainTextEdit* DBMemo1() const { return memoAdresa_; }
    QPushButton* ButtonUloz() const { return buttonUloz_; }
    NoteEditor* DBRichEditor1() const { return note_; }
    QPushButton* Button2() const { return button2_; }
    QLineEdit* SearchBoxEvent() const { return searchEvent_; }
    QTableWidget* DBGridEvent() const { return gridEvent_; }
    QPushButton* ButtonNovyEvent() const { return buttonNovyEvent_; }
    QPushButton* ButtonSmazEvent() const { return buttonSmazEvent_; }
    QWidget* Panel15() const { return panel15_; }
    QLineEdit* DBEditEventNazev() const { return editEventNazev_; }
    QDateTimeEdit* DateTimeEvent() const { return dateEvent_; }
    QPushButton* ButtonGregorEvent() const { return buttonGregorEvent_; }
    QLineEdit* SearchBox1() const { return searchMistoEvent_; }
    QListView* ListBoxMistaEvent() const { return listMistaEvent_; }
    QPushButton* ButtonMistaEvent() const { return buttonMistaEvent_; }
    QPushButton* ButtonStatyEvent() const { return buttonStatyEvent_; }
    QLabel* LabelZonaEvent() const { return labelZonaEvent_; }
    QLabel* LabelStatEvent() const { return labelStatEvent_; }
    QPlainTextEdit* DBMemo2() const { return memoEvent_; }
    QPushButton* ButtonUlozEvent() const { return buttonUlozEvent_; }
    QPushButton* Button1() const { return button1_; }
    QPushButton* ButtonUse() const { return buttonUse_; }
    QPushButton* ButtonHelp() const { return buttonHelp_; }

signals:
    void TablesChanged();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildPersonPage();
    QWidget* BuildNotePage();
    QWidget* BuildEventsPage();
    void ReloadPlaceLists();

    // Persons.
    void OnPersonChanged(int id);
    void ShowPerson(int id);
    void OnPageChanged(int page);
    void ComputeZone();
    void ComputeEventZone();
    void ShowZone(int placeId, double local, QLabel* zone, QLabel* state, double* result);
    void MarkPerson();
    bool SavePerson();
    void CancelPerson();
    void NewPerson();
    void DeletePerson();
    void SetPickerShowsTime(bool withTime);
    void Gregor();
    void MailLeft();
    void WebLeft();
    void OpenMail();
    void OpenWeb();
    void EnablePersonList(bool enabled);
    void UpdateUse();

    // Events.
    void LoadEvents(int keepEventId);
    void OnEventRow();
    void ShowEvent(const PersonEvent* e);
    void MarkEvent();
    bool SaveEvent();
    void CancelEvent();
    void NewEvent();
    void DeleteEvent();
    void GregorEvent();
    void EnableEventEditor();
    void SearchEvents(const QString& text);
    const PersonEvent* EventById(int id) const;

    // Places and states.
    void ChoosePlace();
    void OpenStates();
    int StateOfPlace(int placeId) const;

    DataStore& store_;
    ZoneTable* zones_;
    std::unique_ptr<ZoneTable> ownZones_;
    TFrmMIsta* places_ = nullptr;
    TFrmLc* lc_ = nullptr;
    std::unique_ptr<TFrmMIsta> ownPlaces_;
    std::unique_ptr<TFrmLc> ownLc_;
    PersonStore persons_;
    std::unique_ptr<PlaceStore> placeRecords_;
    std::unique_ptr<ZoneChanges> stateRecords_;
    ListSearch* personList_ = nullptr;
    ListSearch* placeList_ = nullptr;
    ListSearch* eventPlaceList_ = nullptr;

    int reference_ = 0;
    bool openEvents_ = false;
    int callerSlot_ = 2;
    bool callerCombined_ = false;
    bool ready_ = false;
    bool loading_ = false;
    bool changed_ = false;
    int shownPerson_ = 0;
    bool personPending_ = false;
    bool insertingPerson_ = false;
    double workingZone_ = 0.0;
    double eventZone_ = 0.0;
    std::vector<PersonEvent> events_;
    int shownEvent_ = 0;
    bool eventPending_ = false;
    bool insertingEvent_ = false;

    QWidget* panelOsoby_;
    QLineEdit* searchOsoba_;
    QListView* gridOsoba_;
    QPushButton* buttonNovy_;
    QPushButton* buttonSmaz_;
    QTabWidget* pages_;
    QGroupBox* groupAstro_;
    QGroupBox* groupKontakt_;
    QLabel* labelJmeno_;
    QLineEdit* editJmeno_;
    QGroupBox* groupSex_;
    QButtonGroup* sexGroup_;
    QRadioButton* radioSex_[3];
    QCheckBox* checkNeznami_;
    QLabel* labelDatum_;
    QDateTimeEdit* dateNaroz_;
    QPushButton* buttonGregor_;
    QLabel* labelMisto_;
    QLineEdit* searchMisto_;
    QListView* listMista_;
    QPushButton* buttonMista_;
    QPushButton* buttonStaty_;
    QLabel* labelZona_;
    QLabel* labelStat_;
    QLabel* labelUlice_;
    QLineEdit* editUlice_;
    QLabel* labelMesto_;
    QLineEdit* editMesto_;
    QLabel* labelPsc_;
    QLineEdit* editPsc_;
    QLabel* labelKraj_;
    QLineEdit* editKraj_;
    QLabel* labelStatAdresa_;
    QLineEdit* editStat_;
    QLabel* labelMail_;
    QLineEdit* editMail_;
    QPushButton* buttonMail_;
    QLabel* labelWeb_;
    QLineEdit* editWeb_;
    QPushButton* buttonWeb_;
    QLabel* labelTel_;
    QLineEdit* editTel_;
    QLabel* labelJine_;
    QPlainTextEdit* memoAdresa_;
    QPushButton* buttonUloz_;
    NoteEditor* note_;
    QPushButton* button2_;
    QLineEdit* searchEvent_;
    QTableWidget* gridEvent_;
    QPushButton* buttonNovyEvent_;
    QPushButton* buttonSmazEvent_;
    QWidget* panel15_;
    QLabel* labelEventOsoba_;
    QLineEdit* editEventOsoba_;
    QLabel* labelEventNazev_;
    QLineEdit* editEventNazev_;
    QLabel* labelEventDatum_;
    QDateTimeEdit* dateEvent_;
    QPushButton* buttonGregorEvent_;
    QLabel* labelEventMisto_;
    QLineEdit* searchMistoEvent_;
    QListView* listMistaEvent_;
    QPushButton* buttonMistaEvent_;
    QPushButton* buttonStatyEvent_;
    QLabel* labelZonaEvent_;
    QLabel* labelStatEvent_;
    QLabel* labelEventPozn_;
    QPlainTextEdit* memoEvent_;
    QPushButton* buttonUlozEvent_;
    QPushButton* button1_;
    QPushButton* buttonUse_;
    QPushButton* buttonHelp_;
};

}  // namespace orvelan
