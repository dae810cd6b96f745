/*
 * Builds the persons dialog: a searchable list of persons on the left, tab pages for the person,
 * the note and the person's events, and Close, Use and Help buttons below. Initialize prepares the
 * pages with ready_ false and movingList_ true, so moves of the list made during setup are
 * ignored, then shows the preselected or first person on the requested page. Changes on the person
 * and note pages go through SavePerson, which runs from the save buttons, before another person is
 * shown, and when the user confirms on closing. The places and states windows are the caller's if
 * given, else made on first use; after either one closes, the place lists or states are read again
 * and the zone is computed again. While the code itself moves the list, movingList_ stops
 * OnPersonChanged from acting on it.
 */
#include "gui/records/TFrmOsoby.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/TimeBase.h"
#include "gui/common/ListSearch.h"
#include "gui/common/Messages.h"
#include "gui/common/NameOrder.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/common/WindowFonts.h"
#include "gui/common/StoreWrite.h"
#include "gui/records/PersonPlaces.h"
#include "gui/records/RecordControls.h"
#include "gui/records/TFrmLc.h"
#include "gui/records/TFrmMIsta.h"
#include "store/DataStore.h"
#include "store/ZoneTable.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 8;
}  // namespace

TFrmOsoby::TFrmOsoby(DataStore& store, ZoneTable* zones, QWidget* parent)
    : DialogBase("FrmOsoby", parent), store_(store), zones_(zones), persons_(store.files().personal()) {
    setModal(true);
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("Osoby"), QRect(0, 0, 1060, 700));
    // With no zone table given, the window loads its own from the personal files and keeps it in
    // ownZones_; placeZones_ below is built over zones_, so this must come first.
    if (!zones_) {
        ownZones_ = std::make_unique<ZoneTable>(ZoneTable::Load(store_.files().personal()));
        zones_ = ownZones_.get();
    }
    placeZones_ = std::make_unique<PersonPlaces>(store_, *zones_);

    panelOsoby_ = new QWidget(this);
    panelOsoby_->setObjectName(QStringLiteral("PanelOsoby"));
    searchOsoba_ = RecordControls::LineEdit("SearchStat", panelOsoby_);
    gridOsoba_ = new QListView(panelOsoby_);
    gridOsoba_->setObjectName(QStringLiteral("GridOsoba"));
    buttonNovy_ = MakeButton("ButtonNovy", panelOsoby_);
    buttonSmaz_ = MakeButton("ButtonSmaz", panelOsoby_);
    auto* personButtons = new QHBoxLayout;
    personButtons->addWidget(buttonNovy_);
    personButtons->addWidget(buttonSmaz_);
    auto* left = new QVBoxLayout(panelOsoby_);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(searchOsoba_);
    left->addWidget(gridOsoba_, 1);
    left->addLayout(personButtons);
    panelOsoby_->setFixedWidth(kPanelWidth);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    personPage_ = new PersonPage(store_, *placeZones_, this);
    notePage_ = new NotePage(this);
    eventsPage_ = new EventsPage(store_, *placeZones_, this);
    pages_->addTab(personPage_, QString());
    pages_->addTab(notePage_, QString());
    pages_->addTab(eventsPage_, QString());

    button1_ = MakeButton("Button1", this);
    buttonUse_ = MakeButton("ButtonUse", this);
    buttonHelp_ = MakeHelpButton();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(buttonUse_);
    bottom->addWidget(button1_);
    bottom->addWidget(buttonHelp_);

    auto* top = new QHBoxLayout;
    top->addWidget(panelOsoby_);
    top->addWidget(pages_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    personList_ = new ListSearch(searchOsoba_, gridOsoba_, ListSearch::kFilterOnEnter | ListSearch::kDownIntoList | ListSearch::kKeepARow, this);
    // The list is filled by asking the person store for the names matching the filter text, sorted
    // by the store's language.
    personList_->SetLoader([this](const QString& filter) {
        return NameOrder::Sorted(persons_.Names(filter.toStdString()), store_.language());
    });
    connect(personList_, &ListSearch::CurrentChanged, this, &TFrmOsoby::OnPersonChanged);

    connect(buttonNovy_, &QPushButton::clicked, this, &TFrmOsoby::NewPerson);
    connect(buttonSmaz_, &QPushButton::clicked, this, &TFrmOsoby::DeletePerson);
    connect(personPage_->ButtonUloz(), &QPushButton::clicked, this, &TFrmOsoby::SavePerson);
    connect(notePage_->Button2(), &QPushButton::clicked, this, &TFrmOsoby::SavePerson);
    connect(personPage_, &PersonPage::FocusNeeded, this, [this] { pages_->setCurrentIndex(kPersonPage); });
    // Both place buttons share ChoosePlace, which tells the pages apart by the tab shown; the
    // states buttons work the same way.
    for (QPushButton* b : {personPage_->ButtonMista(), eventsPage_->ButtonMistaEvent()})
        connect(b, &QPushButton::clicked, this, &TFrmOsoby::ChoosePlace);
    for (QPushButton* b : {personPage_->ButtonStaty(), eventsPage_->ButtonStatyEvent()})
        connect(b, &QPushButton::clicked, this, &TFrmOsoby::OpenStates);
    connect(pages_, &QTabWidget::currentChanged, this, &TFrmOsoby::OnPageChanged);

    // Close clears the reference so the caller reads 0; Use stores the current person (0 while a
    // new one is typed). In both cases done may still keep the window open.
    connect(button1_, &QPushButton::clicked, this, [this] {
        reference_ = 0;
        done(QDialog::Rejected);
    });
    connect(buttonUse_, &QPushButton::clicked, this, [this] {
        reference_ = CurrentPersonId();
        done(QDialog::Accepted);
    });
}

TFrmOsoby::~TFrmOsoby() = default;

void TFrmOsoby::SetCaptions() {
    setWindowTitle(Phrase(149));
    pages_->setTabText(kPersonPage, Phrase(630));
    pages_->setTabText(kNotePage, Phrase(284));
    pages_->setTabText(kEventsPage, Phrase(661));
    buttonNovy_->setText(Phrase(1066));
    buttonSmaz_->setText(Phrase(1526));
    button1_->setText(Phrase(1029));
    buttonUse_->setText(Phrase(1540));
    buttonHelp_->setText(Phrase(1661));
    searchOsoba_->setPlaceholderText(Phrase(1154));
    searchOsoba_->setToolTip(Phrase(1154));
    personPage_->SetCaptions();
    notePage_->SetCaptions();
    eventsPage_->SetCaptions();
}

// Only stored here; UpdateUse reads these on each page change to enable Use.
void TFrmOsoby::SetCaller(int slot, bool combinedOrComposite) {
    callerSlot_ = slot;
    callerCombined_ = combinedOrComposite;
}

// exec blocks until the window closes; done leaves the reference set only when it was accepted
// through Use.
int TFrmOsoby::ChoosePerson(int preselected, bool eventsPage) {
    SetReference(preselected);
    SetOpenOnEvents(eventsPage);
    exec();
    return Reference();
}

// A person still being inserted has no stored id, so 0 is reported rather than the list's row.
int TFrmOsoby::CurrentPersonId() const { return personPage_->Inserting() ? 0 : personList_->CurrentId(); }

void TFrmOsoby::SetPagesReady(bool ready) {
    ready_ = ready;
    personPage_->SetReady(ready);
    notePage_->SetReady(ready);
    eventsPage_->SetReady(ready);
}

void TFrmOsoby::ReloadPlaceLists() {
    placeZones_->ReadPlaces();
    personPage_->ReloadPlaces();
    eventsPage_->ReloadPlaces();
}

// The working directory is set to the store's folder before anything is read.
void TFrmOsoby::Initialize() {
    QDir::setCurrent(QString::fromStdString(store_.files().folder().string()));
    SetPagesReady(false);
    movingList_ = true;
    panelOsoby_->setFixedWidth(kPanelWidth);
    placeZones_->ReadStates();
    const QFont font = WindowFonts::TextFont();
    personPage_->Initialize(font);
    notePage_->Initialize(font);
    eventsPage_->Initialize(font);
    searchOsoba_->clear();
    EnablePersonList(true);
    ReloadPlaceLists();
    personList_->Reload();
    // The preselected person is taken once and cleared, so a later close without Use reports 0;
    // with none and no current row the first row is taken.
    if (reference_ > 0) personList_->SetCurrentId(reference_);
    else if (personList_->CurrentId() == 0) personList_->SetFirst();
    reference_ = 0;
    movingList_ = false;
    SetPagesReady(true);
    ShowPerson(personList_->CurrentId());
    const int page = openEvents_ ? kEventsPage : kPersonPage;
    openEvents_ = false;
    // When the tab already shows the wanted page, currentChanged is not emitted, so the handler is
    // called directly to set up that page.
    if (pages_->currentIndex() == page) OnPageChanged(page);
    else pages_->setCurrentIndex(page);
    searchOsoba_->setFocus(Qt::OtherFocusReason);
}

void TFrmOsoby::done(int result) {
    // Changes not saved yet are not dropped without a word: Yes saves them (a failed check
    // keeps the window open at the field), No drops them, closing the question keeps the
    // window open.
    if (ready_ && (PersonPending() || InsertingPerson())) {
        const int answer = Ask(Phrase(3009));
        if (answer == TFrmDotaz::kNone) return;
        if (answer == TFrmDotaz::kYes && !SavePerson()) return;
    }
    // Whatever was not saved is dropped; every save was written when it was made.
    personPage_->Settle();
    notePage_->Settle();
    eventsPage_->Discard();
    SetPagesReady(false);
    // Any close except Use drops the reference.
    if (result != QDialog::Accepted) reference_ = 0;
    // Emitted on every close, whether or not anything was written.
    emit TablesChanged();
    QDialog::done(result);
}

// Example: person 5 is changed and the user clicks person 9; SavePerson writes 5 and selects 5 in
// the list, so the list is moved on to 9 under the guard, and 9 is shown. If saving fails, the
// list goes back to 5 and nothing changes.
void TFrmOsoby::OnPersonChanged(int id) {
    if (movingList_ || !ready_) return;
    if (PersonPending() && id != personPage_->ShownId()) {
        // A changed person is saved with the checks before another one is shown.
        if (!SavePerson()) {
            movingList_ = true;
            personList_->SetCurrentId(personPage_->ShownId());
            movingList_ = false;
            return;
        }
        movingList_ = true;
        personList_->SetCurrentId(id);
        movingList_ = false;
    }
    ShowPerson(id);
}

// The three pages show person `id`; the events page follows the current row of the list.
void TFrmOsoby::ShowPerson(int id) {
    // With no stored person for the id, the note is empty and the events page gets an empty name.
    const auto person = persons_.Find(id);
    personPage_->Show(id, person);
    notePage_->Show(person ? person->poznRtf : std::vector<std::uint8_t>{});
    eventsPage_->ShowPerson(CurrentPersonId(), person ? person->jmeno : std::string());
    personPage_->ComputeZone();
    // The events editor is enabled and its zone computed only while the events page is shown.
    if (pages_->currentIndex() == kEventsPage) {
        eventsPage_->EnableEditor();
        eventsPage_->ComputeZone();
    }
}

void TFrmOsoby::OnPageChanged(int page) {
    // Set before the ready check so the events page knows whether it is current even during setup.
    eventsPage_->SetCurrent(page == kEventsPage);
    if (!ready_) return;
    if (page == kEventsPage) {
        // The persons list is hidden on the events page, which follows the person chosen before.
        panelOsoby_->hide();
        eventsPage_->Entered();
    } else {
        panelOsoby_->show();
        personPage_->ComputeZone();
    }
    UpdateUse();
}

void TFrmOsoby::UpdateUse() {
    // Example: slot 3, not combined, person page gives Use enabled; slot 1, or the events page,
    // gives it disabled.
    const bool natalOrPartner = callerSlot_ == 2 || callerSlot_ == 3;
    buttonUse_->setEnabled(natalOrPartner && !callerCombined_ && pages_->currentIndex() != kEventsPage);
}

void TFrmOsoby::EnablePersonList(bool enabled) {
    gridOsoba_->setEnabled(enabled);
    searchOsoba_->setEnabled(enabled);
}

bool TFrmOsoby::SavePerson() {
    // A failed check writes nothing and leaves the input as it is.
    if (!personPage_->CheckForSave()) return false;
    const int shown = personPage_->ShownId();
    const auto stored = personPage_->Inserting() ? std::nullopt : persons_.Find(shown);
    // With no person shown (an empty table) the data typed make a new person.
    const bool insert = !stored;
    Person p;
    // The stored record is copied first, so fields not shown on the pages keep their values when
    // the page data are laid over it.
    if (stored) p = *stored;
    personPage_->Collect(p);
    notePage_->Collect(p, insert);
    int id = shown;
    // A failed write leaves the pages as they are, so the input can be saved again.
    if (!StoreWrite([&] {
            // Insert returns the new record's id, which the list then selects.
            if (insert) id = static_cast<int>(persons_.Insert(p));
            else persons_.Update(p);
        }))
        return false;
    personPage_->Settle();
    notePage_->Settle();
    EnablePersonList(true);
    movingList_ = true;
    personList_->Refresh();
    // If the list's filter hides the saved person, the filter is removed and the person selected
    // again.
    if (!personList_->SetCurrentId(id)) {
        personList_->RemoveFilter();
        personList_->SetCurrentId(id);
    }
    movingList_ = false;
    ShowPerson(id);
    return true;
}

// Drops the changes on the person and note pages and shows the list's current person again.
void TFrmOsoby::CancelPerson() {
    personPage_->Settle();
    notePage_->Settle();
    EnablePersonList(true);
    ShowPerson(personList_->CurrentId());
}

void TFrmOsoby::NewPerson() {
    // Pending changes of the shown person are dropped here, not saved; the list stays disabled
    // until the new person is saved or dropped.
    if (PersonPending() || InsertingPerson()) CancelPerson();
    personPage_->New();
    notePage_->Show({});
    eventsPage_->ClearPerson();
    EnablePersonList(false);
    eventsPage_->EnableEditor();
    pages_->setCurrentIndex(kPersonPage);
    personPage_->FocusName();
}

void TFrmOsoby::DeletePerson() {
    // The last person of the table stays (a filtered list showing one of many does not count).
    if (persons_.Count() <= 1) {
        Tell(Phrase(1209));
        return;
    }
    // With changes pending, the button drops them instead of deleting anyone.
    if (PersonPending() || InsertingPerson()) {
        CancelPerson();
        return;
    }
    const int id = personList_->CurrentId();
    if (id <= 0) return;
    if (Ask(Phrase(1251)) != TFrmDotaz::kYes) return;
    // The row is kept to select the same position after the removal: with rows 0..4 and row 4
    // removed, 4 rows remain and row min(4, 3) = 3 is selected.
    const int row = gridOsoba_->currentIndex().row();
    if (!StoreWrite([&] { persons_.Remove(id); }, Kept::Nothing)) return;  // the person's events with it
    movingList_ = true;
    personList_->Refresh();
    // If the filter now matches nobody, it is removed so that a row can be selected.
    if (personList_->RowCount() == 0) personList_->RemoveFilter();
    const int rows = personList_->RowCount();
    if (rows > 0) gridOsoba_->setCurrentIndex(gridOsoba_->model()->index(std::min(row, rows - 1), 0));
    movingList_ = false;
    ShowPerson(personList_->CurrentId());
}

void TFrmOsoby::ChoosePlace() {
    const bool eventsPage = pages_->currentIndex() == kEventsPage;
    // The caller's places window is used if set; otherwise one is made once and kept in
    // ownPlaces_.
    if (!places_) {
        if (!ownPlaces_) ownPlaces_ = std::make_unique<TFrmMIsta>(store_, zones_, this);
        places_ = ownPlaces_.get();
    }
    const int current = eventsPage ? eventsPage_->PlaceId() : personPage_->PlaceId();
    const int chosen = places_->ChoosePlace(current);
    // States and place lists are read again whatever the result, since the places window may have
    // edited them.
    placeZones_->ReadStates();
    ReloadPlaceLists();
    // The window may have changed the places: a chosen place that still exists is taken,
    // otherwise the list goes back to the place it showed.
    const bool taken = chosen > 0 && placeZones_->Exists(chosen);
    if (eventsPage) {
        if (taken) eventsPage_->TakePlace(chosen);
        else eventsPage_->ShowPlace(current);
        eventsPage_->ComputeZone();
    } else {
        if (taken) personPage_->TakePlace(chosen);
        else personPage_->ShowPlace(current);
        personPage_->ComputeZone();
    }
}

void TFrmOsoby::OpenStates() {
    const bool eventsPage = pages_->currentIndex() == kEventsPage;
    if (!lc_) {
        if (!ownLc_) ownLc_ = std::make_unique<TFrmLc>(store_, zones_, this);
        lc_ = ownLc_.get();
    }
    // The states window is preselected with the state of the shown page's place and the civil year
    // of its stored date; after it closes the states are read again and that page's zone is
    // computed again.
    const int place = eventsPage ? eventsPage_->PlaceId() : personPage_->PlaceId();
    const double datum = eventsPage ? eventsPage_->StoredDate() : personPage_->StoredDate();
    lc_->Preselect(placeZones_->StateOf(place), CivilYear(datum));
    lc_->exec();
    placeZones_->ReadStates();
    if (eventsPage) eventsPage_->ComputeZone();
    else personPage_->ComputeZone();
}

}  // namespace orvelan
