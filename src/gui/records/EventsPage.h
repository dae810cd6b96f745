// The events page of the persons window: the events of the current person's life in a grid
// ordered by date, with a search by title, and the event editor (title, local date and time,
// place with the zone of its state at that date, note). The page follows the person the
// window shows, keeps whether the shown event was changed or a new one is being entered,
// saves and deletes events with their checks, and posts a place chosen in the places window
// at once.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "store/Person.h"
#include "store/PersonStore.h"

class QDateTimeEdit;
class QFont;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace orvelan {

class DataStore;
class ListSearch;
class PersonPlaces;

class EventsPage : public QWidget {
    Q_OBJECT
public:
    EventsPage(DataStore& store, PersonPlaces& places, QWidget* parent = nullptr);

    void SetCaptions();
    // Clears the searches, sets up the date picker and the font of the note, before each
    // showing.
    void Initialize(const QFont& textFont);
    // Until the window is set up, changes of the controls mark nothing and compute nothing.
    void SetReady(bool ready) { ready_ = ready; }
    // Whether the window shows this page: only then does moving in the grid compute the zone.
    void SetCurrent(bool current) { current_ = current; }
    void ReloadPlaces();

    // The events of stored person `id` (0: none), whose name the editor shows.
    void ShowPerson(int id, const std::string& name);
    // No events while a new person is being entered.
    void ClearPerson();
    // The window turned to this page.
    void Entered();
    // The search, grid, delete button and editor are usable when the person has an event or a
    // new one is being entered; a new event needs a stored person.
    void EnableEditor();
    // The changes of the event are dropped.
    void Discard();

    int CurrentEventId() const;
    bool Pending() const { return pending_; }
    bool Inserting() const { return inserting_; }

    // The zone of the event place's state at the date in the picker, with its labels.
    void ComputeZone();
    int PlaceId() const;
    // The stored date of the shown event, or the picker's date.
    double StoredDate() const;
    // A place chosen in the places window: a stored event takes it at once (with the current
    // person), without the checks of the save and without the picker's date; a new event keeps
    // it for its save.
    void TakePlace(int placeId);
    // Back to a place after the list was read again.
    void ShowPlace(int placeId);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void LoadEvents(int keepEventId);
    void OnEventRow();
    void SelectRowOf(int eventId);
    void ShowEvent(const PersonEvent* e);
    void MarkPending();
    bool SaveEvent();
    void CancelEvent();
    void NewEvent();
    void DeleteEvent();
    void GregorEvent();
    void SearchEvents(const QString& text);
    const PersonEvent* EventById(int id) const;

    DataStore& store_;
    PersonPlaces& places_;
    PersonStore persons_;
    ListSearch* placeList_ = nullptr;

    bool ready_ = false;
    bool loading_ = false;
    bool current_ = false;
    int person_ = 0;
    std::vector<PersonEvent> events_;
    int shownEvent_ = 0;
    bool pending_ = false;
    bool inserting_ = false;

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
};

}  // namespace orvelan
