/*
 * Edits the events of one person: a searchable grid of the events on the left and an editor for
 * the selected one on the right, with a place list that shows the zone and state. ShowPerson loads
 * the events from the person store, and choosing a row shows that event in the editor. Edits set
 * pending_, and moving to another row saves them first, with the checks. SaveEvent writes through
 * StoreWrite and reloads the grid. The loading_ flag is raised around changes made by the code so
 * that the change signals don't mark edits or recompute the zone; handlers also wait for ready_.
 */
#include "gui/records/EventsPage.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/DialogBase.h"
#include "gui/common/ListSearch.h"
#include "gui/common/Messages.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/common/StoreWrite.h"
#include "gui/records/PersonPlaces.h"
#include "gui/records/RecordControls.h"
#include "store/DataStore.h"
#include "store/PersonRules.h"

namespace orvelan {

EventsPage::EventsPage(DataStore& store, PersonPlaces& places, QWidget* parent)
    : QWidget(parent), store_(store), places_(places), persons_(store.files().personal()) {
    setObjectName(QStringLiteral("TabSheet3"));
    Build();

    // Joins the place search box to the place list; rows come from PersonPlaces, filtered by the
    // search text.
    placeList_ = new ListSearch(searchMistoEvent_, listMistaEvent_, ListSearch::kDownIntoList | ListSearch::kKeepARow, this);
    placeList_->SetLoader([this](const QString& filter) { return places_.Rows(filter); });
    connect(placeList_, &ListSearch::CurrentChanged, this, [this] {
        // Picking a place counts as an edit only when the user does it, and the zone follows the
        // new place.
        if (loading_ || !ready_) return;
        MarkPending();
        ComputeZone();
    });

    connect(buttonNovyEvent_, &QPushButton::clicked, this, &EventsPage::NewEvent);
    connect(buttonSmazEvent_, &QPushButton::clicked, this, &EventsPage::DeleteEvent);
    connect(buttonUlozEvent_, &QPushButton::clicked, this, &EventsPage::SaveEvent);
    connect(editEventNazev_, &QLineEdit::textEdited, this, &EventsPage::MarkPending);
    connect(memoEvent_, &QPlainTextEdit::textChanged, this, &EventsPage::MarkPending);
    connect(dateEvent_, &QDateTimeEdit::dateTimeChanged, this, &EventsPage::MarkPending);
    connect(buttonGregorEvent_, &QPushButton::clicked, this, &EventsPage::GregorEvent);
    connect(gridEvent_, &QTableWidget::currentCellChanged, this, [this] { OnEventRow(); });
    connect(searchEvent_, &QLineEdit::textEdited, this, &EventsPage::SearchEvents);
    // The filter gives the search box its Escape and Down keys; see eventFilter.
    searchEvent_->installEventFilter(this);
}

void EventsPage::Build() {
    searchEvent_ = RecordControls::LineEdit("SearchBoxEvent", this);
    searchEvent_->setClearButtonEnabled(true);
    // Column 0 shows the date and holds the event ID in Qt::UserRole; column 1 holds the title,
    // which SearchEvents matches.
    gridEvent_ = new QTableWidget(0, 2, this);
    gridEvent_->setObjectName(QStringLiteral("DBGridEvent"));
    gridEvent_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridEvent_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridEvent_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridEvent_->verticalHeader()->hide();
    gridEvent_->horizontalHeader()->setStretchLastSection(true);
    gridEvent_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    buttonNovyEvent_ = MakeButton("ButtonNovyEvent", this);
    buttonSmazEvent_ = MakeButton("ButtonSmazEvent", this);
    auto* eventButtons = new QHBoxLayout;
    eventButtons->addWidget(buttonNovyEvent_);
    eventButtons->addWidget(buttonSmazEvent_);
    auto* list = new QVBoxLayout;
    list->addWidget(searchEvent_);
    list->addWidget(gridEvent_, 1);
    list->addLayout(eventButtons);

    panel15_ = new QWidget(this);
    panel15_->setObjectName(QStringLiteral("Panel15"));
    labelEventOsoba_ = new QLabel(panel15_);
    editEventOsoba_ = RecordControls::LineEdit("EditEventOsoba", panel15_);
    editEventOsoba_->setReadOnly(true);
    labelEventNazev_ = new QLabel(panel15_);
    editEventNazev_ = RecordControls::LineEdit("DBEditEventNazev", panel15_);
    labelEventDatum_ = new QLabel(panel15_);
    dateEvent_ = new CivilDateTimeEdit(panel15_);
    dateEvent_->setObjectName(QStringLiteral("DateTimeEvent"));
    buttonGregorEvent_ = MakeButton("ButtonGregorEvent", panel15_);
    labelEventMisto_ = new QLabel(panel15_);
    searchMistoEvent_ = RecordControls::LineEdit("SearchBox1", panel15_);
    listMistaEvent_ = new QListView(panel15_);
    listMistaEvent_->setObjectName(QStringLiteral("ListBoxMistaEvent"));
    buttonMistaEvent_ = MakeButton("ButtonMistaEvent", panel15_);
    buttonStatyEvent_ = MakeButton("ButtonStatyEvent", panel15_);
    labelZonaEvent_ = new QLabel(panel15_);
    labelZonaEvent_->setObjectName(QStringLiteral("LabelZonaEvent"));
    labelStatEvent_ = new QLabel(panel15_);
    labelStatEvent_->setObjectName(QStringLiteral("LabelStatEvent"));
    labelStatEvent_->setWordWrap(true);
    labelEventPozn_ = new QLabel(panel15_);
    memoEvent_ = new QPlainTextEdit(panel15_);
    memoEvent_->setObjectName(QStringLiteral("DBMemo2"));
    buttonUlozEvent_ = MakeButton("ButtonUlozEvent", panel15_);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(dateEvent_, 1);
    dateRow->addWidget(buttonGregorEvent_);
    auto* placeButtons = new QHBoxLayout;
    placeButtons->addWidget(buttonMistaEvent_);
    placeButtons->addWidget(buttonStatyEvent_);
    placeButtons->addStretch(1);
    auto* save = new QHBoxLayout;
    save->addStretch(1);
    save->addWidget(buttonUlozEvent_);
    auto* editor = new QVBoxLayout(panel15_);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(labelEventOsoba_);
    editor->addWidget(editEventOsoba_);
    editor->addWidget(labelEventNazev_);
    editor->addWidget(editEventNazev_);
    editor->addWidget(labelEventDatum_);
    editor->addLayout(dateRow);
    editor->addWidget(labelEventMisto_);
    editor->addWidget(searchMistoEvent_);
    editor->addWidget(listMistaEvent_, 2);
    editor->addLayout(placeButtons);
    editor->addWidget(labelZonaEvent_);
    editor->addWidget(labelStatEvent_);
    editor->addWidget(labelEventPozn_);
    editor->addWidget(memoEvent_, 1);
    editor->addLayout(save);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addWidget(panel15_, 1);
}

void EventsPage::SetCaptions() {
    labelEventOsoba_->setText(RecordControls::Caption(151));
    labelEventNazev_->setText(RecordControls::Caption(662));
    labelEventDatum_->setText(RecordControls::Caption(1380));
    buttonGregorEvent_->setText(Phrase(461));
    labelEventMisto_->setText(RecordControls::Caption(1381));
    buttonMistaEvent_->setText(Phrase(660));
    buttonStatyEvent_->setText(Phrase(1542));
    labelEventPozn_->setText(RecordControls::Caption(284));
    buttonNovyEvent_->setText(Phrase(1382));
    buttonSmazEvent_->setText(Phrase(1526));
    buttonUlozEvent_->setText(Phrase(1150));
    searchMistoEvent_->setPlaceholderText(Phrase(1155));
    searchMistoEvent_->setToolTip(Phrase(1155));
    searchEvent_->setPlaceholderText(Phrase(1163));
    searchEvent_->setToolTip(Phrase(1163));
    gridEvent_->setHorizontalHeaderLabels({Phrase(1380), Phrase(662)});
}

void EventsPage::Initialize(const QFont& textFont) {
    RecordControls::PrepareDatePicker(dateEvent_, store_.language(), true);
    // Starts with no unsaved edit and no insertion in progress.
    pending_ = inserting_ = false;
    searchMistoEvent_->clear();
    searchEvent_->clear();
    memoEvent_->setFont(textFont);
}

void EventsPage::ReloadPlaces() {
    // The previous value is restored rather than cleared, so a reload inside another guarded step
    // keeps that step's guard.
    const bool wasLoading = loading_;
    loading_ = true;
    placeList_->Reload();
    loading_ = wasLoading;
}

int EventsPage::CurrentEventId() const {
    const int row = gridEvent_->currentRow();
    // Gives 0 while a new event is being entered or no row is current, so 0 means no stored event.
    if (inserting_ || row < 0 || !gridEvent_->item(row, 0)) return 0;
    return gridEvent_->item(row, 0)->data(Qt::UserRole).toInt();
}

const PersonEvent* EventsPage::EventById(int id) const {
    for (const PersonEvent& e : events_)
        if (e.id == id) return &e;
    return nullptr;
}

void EventsPage::ShowPerson(int id, const std::string& name) {
    const bool wasLoading = loading_;
    loading_ = true;
    editEventOsoba_->setText(QString::fromStdString(name));
    loading_ = wasLoading;
    person_ = id;
    LoadEvents(0);
}

void EventsPage::ClearPerson() {
    const bool wasLoading = loading_;
    loading_ = true;
    person_ = 0;
    editEventOsoba_->clear();
    events_.clear();
    gridEvent_->setRowCount(0);
    loading_ = wasLoading;
}

void EventsPage::LoadEvents(int keepEventId) {
    const bool wasLoading = loading_;
    loading_ = true;
    pending_ = false;
    inserting_ = false;
    // A person ID of 0 or less gives an empty list without querying the store.
    events_ = person_ > 0 ? persons_.Events(person_) : std::vector<PersonEvent>{};
    gridEvent_->setRowCount(static_cast<int>(events_.size()));
    const int language = store_.language();
    // With no kept ID found, the first row is chosen; for example, LoadEvents(0) selects row 0,
    // and an empty list selects nothing.
    int keepRow = events_.empty() ? -1 : 0;
    for (int r = 0; r < static_cast<int>(events_.size()); ++r) {
        const PersonEvent& e = events_[static_cast<std::size_t>(r)];
        auto* date = new QTableWidgetItem(CivilTime::ToDateTime(e.datum).toString(CivilTime::DisplayFormat(language, true)));
        date->setData(Qt::UserRole, static_cast<int>(e.id));
        gridEvent_->setItem(r, 0, date);
        gridEvent_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(e.nazev)));
        if (e.id == keepEventId) keepRow = r;
    }
    // The row change happens under loading_, so OnEventRow ignores it and the editor is filled
    // explicitly below.
    if (keepRow >= 0) gridEvent_->setCurrentCell(keepRow, 0);
    loading_ = wasLoading;
    gridEvent_->setEnabled(true);
    shownEvent_ = CurrentEventId();
    ShowEvent(EventById(shownEvent_));
    EnableEditor();
}

void EventsPage::SelectRowOf(int eventId) {
    for (int r = 0; r < gridEvent_->rowCount(); ++r)
        if (gridEvent_->item(r, 0)->data(Qt::UserRole).toInt() == eventId) gridEvent_->setCurrentCell(r, 0);
}

void EventsPage::OnEventRow() {
    if (loading_ || !ready_) return;
    const int id = CurrentEventId();
    if (id == shownEvent_) return;
    if (pending_) {
        // A changed event is saved with the checks before another one is shown.
        if (!SaveEvent()) {
            loading_ = true;
            SelectRowOf(shownEvent_);
            loading_ = false;
            return;
        }
        // Saving reloaded the grid onto the saved event, so the row the user picked is selected
        // again.
        SelectRowOf(id);
    }
    shownEvent_ = id;
    ShowEvent(EventById(id));
    // The zone label is refreshed only while current_ is set.
    if (current_) ComputeZone();
}

void EventsPage::ShowEvent(const PersonEvent* e) {
    const bool wasLoading = loading_;
    loading_ = true;
    editEventNazev_->setText(e ? QString::fromStdString(e->nazev) : QString());
    memoEvent_->setPlainText(e ? QString::fromStdString(e->pozn) : QString());
    // With no event, the editor shows an empty title and note and the present moment.
    CivilTime::Set(dateEvent_, e ? e->datum : RecordControls::Now());
    // A place ID that is not in the list leaves no place selected.
    if (!e || !placeList_->SetCurrentId(static_cast<int>(e->misto))) listMistaEvent_->setCurrentIndex(QModelIndex());
    pending_ = false;
    loading_ = wasLoading;
}

void EventsPage::Entered() {
    EnableEditor();
    // With no event and no insertion there is nothing to show, so only the zone and state labels
    // are emptied.
    if (events_.empty() && !inserting_) {
        labelZonaEvent_->clear();
        labelStatEvent_->clear();
        return;
    }
    // Unsaved edits stay in the editor instead of being replaced by the stored event.
    if (!pending_) ShowEvent(EventById(CurrentEventId()));
    ComputeZone();
}

void EventsPage::MarkPending() {
    if (loading_ || !ready_) return;
    pending_ = true;
}

void EventsPage::EnableEditor() {
    const bool enabled = !events_.empty() || inserting_;
    searchEvent_->setEnabled(enabled);
    // The grid is locked during an insertion so that no row change can happen before the new event
    // is saved or cancelled.
    gridEvent_->setEnabled(enabled && !inserting_);
    buttonSmazEvent_->setEnabled(enabled);
    panel15_->setEnabled(enabled);
    // New events need a person, whether or not any events exist.
    buttonNovyEvent_->setEnabled(person_ > 0);
}

void EventsPage::Discard() { pending_ = inserting_ = false; }

void EventsPage::NewEvent() {
    // Unsaved edits are dropped here, not saved.
    if (pending_ || inserting_) CancelEvent();
    if (person_ <= 0) return;
    loading_ = true;
    inserting_ = true;
    // The empty new event counts as unsaved, so leaving it goes through SaveEvent or CancelEvent.
    pending_ = true;
    editEventNazev_->clear();
    memoEvent_->clear();
    CivilTime::Set(dateEvent_, RecordControls::Now());
    listMistaEvent_->setCurrentIndex(QModelIndex());
    labelZonaEvent_->clear();
    labelStatEvent_->clear();
    loading_ = false;
    EnableEditor();
    editEventNazev_->setFocus(Qt::OtherFocusReason);
}

bool EventsPage::SaveEvent() {
    // The checks run in order and stop at the first failure, putting focus where the input must
    // change: title, place, date text, then a date before the person's stored date, which needs
    // the user's consent.
    if (person_ <= 0) return false;
    const QString title = editEventNazev_->text().trimmed();
    if (title.isEmpty()) {
        editEventNazev_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const int misto = placeList_->CurrentId();
    if (misto <= 0) {
        Tell(Phrase(73));
        listMistaEvent_->setFocus(Qt::OtherFocusReason);
        // With no place chosen, the first place of the list is selected for the user.
        placeList_->SetFirst();
        return false;
    }
    if (auto* date = qobject_cast<CivilDateTimeEdit*>(dateEvent_); date && !date->TextIsValid()) {
        Tell(Phrase(3010));
        dateEvent_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const double datum = CivilTime::Get(dateEvent_);
    const auto person = persons_.Find(person_);
    if (person && datum < person->datum && Ask(Phrase(1553)) == TFrmDotaz::kNo) {
        dateEvent_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    PersonEvent e;
    if (!inserting_) {
        // Editing starts from a copy of the stored event so that its ID and any fields not in the
        // editor stay; a new event starts empty.
        if (const PersonEvent* shown = EventById(shownEvent_)) e = *shown;
    }
    e.osoba = person_;
    e.nazev = title.toStdString();
    e.datum = datum;
    e.misto = misto;
    e.pozn = memoEvent_->toPlainText().toStdString();
    int id = shownEvent_;
    // On a failed write, false is returned and the edits stay pending in the editor.
    if (!StoreWrite([&] {
            if (inserting_) id = static_cast<int>(persons_.InsertEvent(e));
            else persons_.UpdateEvent(e);
        }))
        return false;
    // The grid is reloaded from the store and selects the saved event, whether new or updated.
    LoadEvents(id);
    if (current_) ComputeZone();
    return true;
}

void EventsPage::CancelEvent() {
    inserting_ = false;
    pending_ = false;
    gridEvent_->setEnabled(true);
    shownEvent_ = CurrentEventId();
    ShowEvent(EventById(shownEvent_));
    EnableEditor();
}

void EventsPage::DeleteEvent() {
    // While an edit or insertion is open, the delete button discards it instead of deleting.
    if (pending_ || inserting_) {
        CancelEvent();
        return;
    }
    const int id = CurrentEventId();
    if (id <= 0) return;
    if (Ask(Phrase(1387)) == TFrmDotaz::kYes) {
        const int row = gridEvent_->currentRow();
        if (!StoreWrite([&] { persons_.RemoveEvent(id); }, Kept::Nothing)) return;
        LoadEvents(0);
        // The same row position is selected again, limited to the last row: deleting row 3 of four
        // rows leaves three, and row 2 is chosen.
        if (!events_.empty()) gridEvent_->setCurrentCell(std::min(row, gridEvent_->rowCount() - 1), 0);
    }
    EnableEditor();
}

void EventsPage::GregorEvent() {
    // The picker's value goes through JulianToGregorian and is written back, then counts as an
    // edit.
    CivilTime::Set(dateEvent_, JulianToGregorian(CivilTime::Get(dateEvent_)));
    MarkPending();
}

void EventsPage::SearchEvents(const QString& text) {
    // Clearing the search text leaves the selection as it is.
    if (text.isEmpty()) return;
    for (int r = 0; r < gridEvent_->rowCount(); ++r) {
        // Selects the first event whose title begins with the text, letter case aside.
        if (gridEvent_->item(r, 1)->text().startsWith(text, Qt::CaseInsensitive)) {
            gridEvent_->setCurrentCell(r, 0);
            return;
        }
    }
}

void EventsPage::ComputeZone() {
    places_.ShowZone(placeList_->CurrentId(), CivilTime::Get(dateEvent_), labelZonaEvent_, labelStatEvent_);
}

int EventsPage::PlaceId() const { return placeList_->CurrentId(); }

double EventsPage::StoredDate() const {
    // The stored date of the shown event; with none, as during an insertion, the picker's value.
    if (const PersonEvent* e = EventById(shownEvent_)) return e->datum;
    return CivilTime::Get(dateEvent_);
}

void EventsPage::TakePlace(int placeId) {
    // Selecting the place under loading_ doesn't mark the editor as changed; the stored event is
    // updated directly below.
    loading_ = true;
    placeList_->SetCurrentId(placeId);
    if (!inserting_) {
        if (const PersonEvent* shown = EventById(shownEvent_)) {
            PersonEvent e = *shown;
            e.misto = placeId;
            e.osoba = person_;
            // A failed write leaves the stored place; the list shows the chosen one to save again.
            if (StoreWrite([&] { persons_.UpdateEvent(e); }))
                for (PersonEvent& kept : events_)
                    if (kept.id == e.id) kept.misto = placeId;
        }
    }
    loading_ = false;
}

void EventsPage::ShowPlace(int placeId) {
    // Selects the place only, without writing or marking an edit.
    loading_ = true;
    placeList_->SetCurrentId(placeId);
    loading_ = false;
}

bool EventsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchEvent_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both keys are consumed: Escape empties the search box and Down moves focus into the
        // grid.
        if (key == Qt::Key_Escape) {
            searchEvent_->clear();
            return true;
        }
        if (key == Qt::Key_Down) {
            gridEvent_->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvelan
