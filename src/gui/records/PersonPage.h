// The person page of the persons window: the birth data a chart needs (name, sex, date and
// time of birth or only the date, birthplace with the zone of its state at that date) and the
// contact data. The page shows the person the window gives it, keeps whether that person was
// changed or is a new one being entered, checks and collects its fields for the window's save,
// and posts a place chosen in the places window at once.
#pragma once

#include <QWidget>

#include <optional>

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

namespace orvelan {

class DataStore;
class ListSearch;
class PersonPlaces;

class PersonPage : public QWidget {
    Q_OBJECT
public:
    PersonPage(DataStore& store, PersonPlaces& places, QWidget* parent = nullptr);

    void SetCaptions();
    // Clears the place search and sets the font of the contact note, before each showing.
    void Initialize(const QFont& textFont);
    // Until the window is set up, changes of the controls mark nothing and compute nothing.
    void SetReady(bool ready) { ready_ = ready; }
    void ReloadPlaces();

    // Shows the stored person `id` (none: empty fields and the date now) as unchanged.
    void Show(int id, const std::optional<Person>& person);
    // Empty fields for a new person, which counts as changed until it is saved or cancelled.
    void New();
    // The person was saved or its changes dropped.
    void Settle();
    int ShownId() const { return shown_; }
    bool Pending() const { return pending_; }
    bool Inserting() const { return inserting_; }

    // A name and a birthplace are required; a missing one gets the focus (the birthplace
    // after a notice).
    bool CheckForSave();
    // Writes the fields of the page into the person, with the zone of the birthplace's state
    // at the date being saved.
    void Collect(Person& p);

    // The zone of the birthplace's state at the date in the picker, with its labels.
    void ComputeZone();
    double WorkingZone() const { return zone_; }
    int PlaceId() const;
    // The stored date of the shown person, or the picker's date for a new one.
    double StoredDate() const;
    // A place chosen in the places window: a stored person takes it at once, without the
    // checks of the save and without the picker's date or the working zone.
    void TakePlace(int placeId);
    // Back to a place after the list was read again.
    void ShowPlace(int placeId);
    void FocusName();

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

signals:
    // A check failed: the window shows this page before the focus goes to the field.
    void FocusNeeded();

private:
    void Build();
    void MarkPending();
    void SetPickerShowsTime(bool withTime);
    void Gregor();
    void MailLeft();
    void WebLeft();
    void OpenMail();
    void OpenWeb();

    DataStore& store_;
    PersonPlaces& places_;
    PersonStore persons_;
    ListSearch* placeList_ = nullptr;

    bool ready_ = false;
    bool loading_ = false;
    int shown_ = 0;
    bool pending_ = false;
    bool inserting_ = false;
    double zone_ = 0.0;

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
};

}  // namespace orvelan
