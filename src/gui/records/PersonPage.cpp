/*
 * Builds and drives the person page. Build creates the widgets, the constructor wires their
 * changes, and Show, New, CheckForSave and Collect serve the window that owns the page. Two flags
 * guard the wiring: loading_ is set while the page fills its own fields, and ready_ stays false
 * until the window is set up; in either case changes neither mark the person changed nor compute
 * the zone. pending_ records a user change and inserting_ a new person not yet stored, and Settle
 * clears both. Choosing a birthplace or converting the date recomputes the zone in the labels, and
 * Collect recomputes it once more before saving.
 */
#include "gui/records/PersonPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/CivilTime.h"
#include "gui/common/DialogBase.h"
#include "gui/common/ListSearch.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"
#include "gui/common/StoreWrite.h"
#include "gui/records/PersonPlaces.h"
#include "gui/records/RecordControls.h"
#include "store/DataStore.h"
#include "store/PersonRules.h"

namespace orvelan {

// persons_ works on the personal file of the store; StoredDate reads it and TakePlace writes to
// it.
PersonPage::PersonPage(DataStore& store, PersonPlaces& places, QWidget* parent)
    : QWidget(parent), store_(store), places_(places), persons_(store.files().personal()) {
    setObjectName(QStringLiteral("TabSheet1"));
    Build();

    placeList_ = new ListSearch(searchMisto_, listMista_, ListSearch::kDownIntoList | ListSearch::kKeepARow, this);
    placeList_->SetLoader([this](const QString& filter) { return places_.Rows(filter); });
    // A place picked by the user marks the person changed and shows the zone of its state at the
    // picker's date.
    connect(placeList_, &ListSearch::CurrentChanged, this, [this] {
        if (loading_ || !ready_) return;
        MarkPending();
        ComputeZone();
    });

    // textEdited fires only for typing, not for setText, so Show and New filling these fields mark
    // nothing even without loading_.
    for (QLineEdit* e : {editJmeno_, editMesto_, editUlice_, editPsc_, editKraj_, editStat_, editMail_, editWeb_, editTel_})
        connect(e, &QLineEdit::textEdited, this, &PersonPage::MarkPending);
    // textChanged also fires for setPlainText, so here only the loading_ guard in MarkPending
    // keeps Show from marking the person changed.
    connect(memoAdresa_, &QPlainTextEdit::textChanged, this, &PersonPage::MarkPending);
    connect(sexGroup_, &QButtonGroup::idClicked, this, &PersonPage::MarkPending);
    // clicked fires only for a user click. With the time unknown, the picker shows the date alone.
    connect(checkNeznami_, &QCheckBox::clicked, this, [this](bool unknown) {
        SetPickerShowsTime(!unknown);
        MarkPending();
    });
    // dateTimeChanged also fires when the code sets the date; Show and New cover this with
    // loading_.
    connect(dateNaroz_, &QDateTimeEdit::dateTimeChanged, this, &PersonPage::MarkPending);
    connect(buttonGregor_, &QPushButton::clicked, this, &PersonPage::Gregor);
    // editingFinished fires when focus leaves the field or Enter is pressed, which is when the
    // text is checked.
    connect(editMail_, &QLineEdit::editingFinished, this, &PersonPage::MailLeft);
    connect(editWeb_, &QLineEdit::editingFinished, this, &PersonPage::WebLeft);
    connect(buttonMail_, &QPushButton::clicked, this, &PersonPage::OpenMail);
    connect(buttonWeb_, &QPushButton::clicked, this, &PersonPage::OpenWeb);
}

void PersonPage::Build() {
    groupAstro_ = new QGroupBox(this);
    labelJmeno_ = new QLabel(groupAstro_);
    editJmeno_ = RecordControls::LineEdit("DBEdit1", groupAstro_);
    groupSex_ = new QGroupBox(groupAstro_);
    groupSex_->setObjectName(QStringLiteral("RadioSex"));
    sexGroup_ = new QButtonGroup(this);
    auto* sexRow = new QHBoxLayout(groupSex_);
    // Button ids 0 to 2 equal the sex value that Show selects by index and Collect reads back.
    for (int i = 0; i < 3; ++i) {
        radioSex_[i] = new QRadioButton(groupSex_);
        radioSex_[i]->setObjectName(QStringLiteral("RadioSex%1").arg(i));
        sexGroup_->addButton(radioSex_[i], i);
        sexRow->addWidget(radioSex_[i]);
    }
    checkNeznami_ = new QCheckBox(groupAstro_);
    checkNeznami_->setObjectName(QStringLiteral("CheckNeznami"));
    labelDatum_ = new QLabel(groupAstro_);
    dateNaroz_ = new CivilDateTimeEdit(groupAstro_);
    dateNaroz_->setObjectName(QStringLiteral("DateTimeNaroz"));
    buttonGregor_ = MakeButton("ButtonGregor", groupAstro_);
    labelMisto_ = new QLabel(groupAstro_);
    searchMisto_ = RecordControls::LineEdit("SearchBoxMisto", groupAstro_);
    listMista_ = new QListView(groupAstro_);
    listMista_->setObjectName(QStringLiteral("ListBoxMista"));
    buttonMista_ = MakeButton("ButtonMista", groupAstro_);
    buttonStaty_ = MakeButton("ButtonStaty", groupAstro_);
    labelZona_ = new QLabel(groupAstro_);
    labelZona_->setObjectName(QStringLiteral("LabelZona"));
    labelStat_ = new QLabel(groupAstro_);
    labelStat_->setObjectName(QStringLiteral("LabelStat"));
    labelStat_->setWordWrap(true);

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(dateNaroz_, 1);
    dateRow->addWidget(buttonGregor_);
    auto* placeButtons = new QHBoxLayout;
    placeButtons->addWidget(buttonMista_);
    placeButtons->addWidget(buttonStaty_);
    placeButtons->addStretch(1);
    auto* astro = new QVBoxLayout(groupAstro_);
    astro->addWidget(labelJmeno_);
    astro->addWidget(editJmeno_);
    astro->addWidget(groupSex_);
    astro->addWidget(checkNeznami_);
    astro->addWidget(labelDatum_);
    astro->addLayout(dateRow);
    astro->addWidget(labelMisto_);
    astro->addWidget(searchMisto_);
    astro->addWidget(listMista_, 1);
    astro->addLayout(placeButtons);
    astro->addWidget(labelZona_);
    astro->addWidget(labelStat_);

    groupKontakt_ = new QGroupBox(this);
    labelUlice_ = new QLabel(groupKontakt_);
    editUlice_ = RecordControls::LineEdit("EditUlice", groupKontakt_);
    labelMesto_ = new QLabel(groupKontakt_);
    editMesto_ = RecordControls::LineEdit("EditMesto", groupKontakt_);
    labelPsc_ = new QLabel(groupKontakt_);
    editPsc_ = RecordControls::LineEdit("EditPSC", groupKontakt_);
    labelKraj_ = new QLabel(groupKontakt_);
    editKraj_ = RecordControls::LineEdit("EditKraj", groupKontakt_);
    labelStatAdresa_ = new QLabel(groupKontakt_);
    editStat_ = RecordControls::LineEdit("EditStat", groupKontakt_);
    labelMail_ = new QLabel(groupKontakt_);
    editMail_ = RecordControls::LineEdit("EditMail", groupKontakt_);
    buttonMail_ = MakeButton("ButtonMail", groupKontakt_);
    labelWeb_ = new QLabel(groupKontakt_);
    editWeb_ = RecordControls::LineEdit("EditWeb", groupKontakt_);
    buttonWeb_ = MakeButton("ButtonWeb", groupKontakt_);
    labelTel_ = new QLabel(groupKontakt_);
    editTel_ = RecordControls::LineEdit("EditTel", groupKontakt_);
    labelJine_ = new QLabel(groupKontakt_);
    memoAdresa_ = new QPlainTextEdit(groupKontakt_);
    memoAdresa_->setObjectName(QStringLiteral("DBMemo1"));

    auto* contact = new QGridLayout(groupKontakt_);
    int row = 0;
    // The label goes in column 0. The field spans columns 1 and 2 unless a button takes column 2.
    const auto addRow = [&](QLabel* label, QWidget* field, QWidget* button = nullptr) {
        contact->addWidget(label, row, 0);
        contact->addWidget(field, row, 1, 1, button ? 1 : 2);
        if (button) contact->addWidget(button, row, 2);
        ++row;
    };
    addRow(labelUlice_, editUlice_);
    addRow(labelMesto_, editMesto_);
    addRow(labelPsc_, editPsc_);
    addRow(labelKraj_, editKraj_);
    addRow(labelStatAdresa_, editStat_);
    addRow(labelMail_, editMail_, buttonMail_);
    addRow(labelWeb_, editWeb_, buttonWeb_);
    addRow(labelTel_, editTel_);
    // The note caption and the note span all three columns, and the note's row takes the spare
    // height.
    contact->addWidget(labelJine_, row++, 0, 1, 3);
    contact->addWidget(memoAdresa_, row++, 0, 1, 3);
    contact->setRowStretch(row - 1, 1);
    contact->setColumnStretch(1, 1);

    buttonUloz_ = MakeButton("ButtonUloz", this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(groupAstro_, 1);
    groups->addWidget(groupKontakt_, 1);
    auto* save = new QHBoxLayout;
    save->addStretch(1);
    save->addWidget(buttonUloz_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups, 1);
    layout->addLayout(save);
}

void PersonPage::SetCaptions() {
    groupAstro_->setTitle(Phrase(1538));
    groupKontakt_->setTitle(Phrase(1374));
    labelJmeno_->setText(RecordControls::Caption(151));
    groupSex_->setTitle(Phrase(455));
    radioSex_[0]->setText(Phrase(457));
    radioSex_[1]->setText(Phrase(456));
    radioSex_[2]->setText(Phrase(1143));
    checkNeznami_->setText(Phrase(1140));
    labelDatum_->setText(RecordControls::Caption(460));
    buttonGregor_->setText(Phrase(461));
    buttonGregor_->setToolTip(Phrase(464));
    labelMisto_->setText(RecordControls::Caption(458));
    buttonMista_->setText(Phrase(660));
    buttonStaty_->setText(Phrase(1542));
    labelUlice_->setText(RecordControls::Caption(1338));
    labelMesto_->setText(RecordControls::Caption(1375));
    labelPsc_->setText(RecordControls::Caption(1376));
    labelKraj_->setText(RecordControls::Caption(1377));
    labelStatAdresa_->setText(RecordControls::Caption(111));
    labelMail_->setText(RecordControls::Caption(633));
    buttonMail_->setText(Phrase(633));
    labelWeb_->setText(RecordControls::Caption(635));
    buttonWeb_->setText(Phrase(635));
    labelTel_->setText(RecordControls::Caption(637));
    labelJine_->setText(Phrase(629) + QStringLiteral("..."));
    buttonUloz_->setText(Phrase(1083));
    searchMisto_->setPlaceholderText(Phrase(1155));
    searchMisto_->setToolTip(Phrase(1155));
}

void PersonPage::Initialize(const QFont& textFont) {
    // Each showing starts with no change and no insert in progress.
    pending_ = inserting_ = false;
    searchMisto_->clear();
    memoAdresa_->setFont(textFont);
}

void PersonPage::ReloadPlaces() {
    // loading_ is saved and restored, so a reload inside another load keeps the outer state, and
    // the list's CurrentChanged during the reload marks nothing.
    const bool wasLoading = loading_;
    loading_ = true;
    placeList_->Reload();
    loading_ = wasLoading;
}

void PersonPage::Show(int id, const std::optional<Person>& p) {
    const bool wasLoading = loading_;
    loading_ = true;
    shown_ = id;
    Person none;
    const Person& person = p ? *p : none;
    editJmeno_->setText(QString::fromStdString(person.jmeno));
    // The clamp keeps a stored sex outside 0 to 2 from indexing past the three buttons; it selects
    // the nearest one instead.
    radioSex_[std::clamp(person.sex, 0, 2)]->setChecked(true);
    checkNeznami_->setChecked(person.necas);
    SetPickerShowsTime(!person.necas);
    // A stored person shows its stored date; with no person the picker shows the current date.
    CivilTime::Set(dateNaroz_, p ? person.datum : RecordControls::Now());
    // If the place id is not in the list, which includes the default 0 of an empty person, the
    // selection is cleared.
    if (!placeList_->SetCurrentId(static_cast<int>(person.misto))) listMista_->setCurrentIndex(QModelIndex());
    editUlice_->setText(QString::fromStdString(person.ulice));
    editMesto_->setText(QString::fromStdString(person.mesto));
    editPsc_->setText(QString::fromStdString(person.psc));
    editKraj_->setText(QString::fromStdString(person.kraj));
    editStat_->setText(QString::fromStdString(person.stat));
    editMail_->setText(QString::fromStdString(person.mail));
    editWeb_->setText(QString::fromStdString(person.web));
    editTel_->setText(QString::fromStdString(person.tel));
    memoAdresa_->setPlainText(QString::fromStdString(person.adresa));
    buttonMail_->setEnabled(!person.mail.empty());
    buttonWeb_->setEnabled(PersonWebEnabled(person.web));
    // Cleared after all fields are set, so the shown person starts unchanged.
    pending_ = false;
    loading_ = wasLoading;
}

void PersonPage::New() {
    // pending_ is set before the fields are cleared; loading_ keeps the clears from running
    // MarkPending or ComputeZone.
    loading_ = true;
    inserting_ = true;
    pending_ = true;
    editJmeno_->clear();
    radioSex_[0]->setChecked(true);
    checkNeznami_->setChecked(false);
    SetPickerShowsTime(true);
    CivilTime::Set(dateNaroz_, RecordControls::Now());
    listMista_->setCurrentIndex(QModelIndex());
    for (QLineEdit* e : {editUlice_, editMesto_, editPsc_, editKraj_, editStat_, editMail_, editWeb_, editTel_}) e->clear();
    memoAdresa_->clear();
    buttonMail_->setEnabled(false);
    buttonWeb_->setEnabled(false);
    // Both zone labels are emptied, since no birthplace is chosen.
    labelZona_->clear();
    labelStat_->clear();
    loading_ = false;
}

void PersonPage::Settle() {
    inserting_ = false;
    pending_ = false;
}

void PersonPage::MarkPending() {
    if (loading_ || !ready_) return;
    pending_ = true;
}

// The checks run in order (name, date text, birthplace) and stop at the first failure. That
// failure shows a notice, emits FocusNeeded so the window can bring the page forward, and then
// focuses the field.
bool PersonPage::CheckForSave() {
    if (editJmeno_->text().trimmed().isEmpty()) {
        Tell(Phrase(3001));
        emit FocusNeeded();
        editJmeno_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // dateNaroz_ is declared as a QDateTimeEdit, so the text check runs only when it is the
    // CivilDateTimeEdit made in Build.
    if (auto* date = qobject_cast<CivilDateTimeEdit*>(dateNaroz_); date && !date->TextIsValid()) {
        // A typed birth date that does not exist is never saved as the last valid one.
        Tell(Phrase(3010));
        emit FocusNeeded();
        dateNaroz_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // An id of zero or below means no birthplace is selected.
    if (placeList_->CurrentId() <= 0) {
        Tell(Phrase(35));
        emit FocusNeeded();
        listMista_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void PersonPage::Collect(Person& p) {
    // Only the name is trimmed; the contact fields are stored as typed.
    p.jmeno = editJmeno_->text().trimmed().toStdString();
    // checkedId returns -1 when no button is checked, which is stored as 0.
    p.sex = std::max(0, sexGroup_->checkedId());
    p.necas = checkNeznami_->isChecked();
    p.datum = CivilTime::Get(dateNaroz_);
    p.misto = placeList_->CurrentId();
    // The zone of the birthplace's state at the date being saved.
    ComputeZone();
    // If the place has no state, ComputeZone changes nothing, and zone_ keeps the last zone it
    // computed.
    p.zona = zone_;
    p.ulice = editUlice_->text().toStdString();
    p.mesto = editMesto_->text().toStdString();
    p.psc = editPsc_->text().toStdString();
    p.kraj = editKraj_->text().toStdString();
    p.stat = editStat_->text().toStdString();
    p.mail = editMail_->text().toStdString();
    p.web = editWeb_->text().toStdString();
    p.tel = editTel_->text().toStdString();
    p.adresa = memoAdresa_->toPlainText().toStdString();
}

// ShowZone fills both labels, or clears them and returns nothing when the place has no state;
// zone_ is updated only in the first case.
void PersonPage::ComputeZone() {
    if (const auto zone = places_.ShowZone(placeList_->CurrentId(), CivilTime::Get(dateNaroz_), labelZona_, labelStat_))
        zone_ = *zone;
}

int PersonPage::PlaceId() const { return placeList_->CurrentId(); }

double PersonPage::StoredDate() const {
    // A stored person gives the date as saved, not the picker's unsaved date. A new person, or an
    // id not found in the file, gives the picker's date.
    if (const auto p = persons_.Find(shown_); p && !inserting_) return p->datum;
    return CivilTime::Get(dateNaroz_);
}

void PersonPage::TakePlace(int placeId) {
    // loading_ keeps the list change from marking the person changed or computing the zone.
    loading_ = true;
    placeList_->SetCurrentId(placeId);
    if (!inserting_) {
        if (auto stored = persons_.Find(shown_)) {
            // Only the birthplace of the stored record changes. Other edits on the page stay
            // unsaved, and pending_ keeps its value.
            stored->misto = placeId;
            StoreWrite([&] { persons_.Update(*stored); });
        }
    }
    loading_ = false;
}

void PersonPage::ShowPlace(int placeId) {
    // Like TakePlace but writes nothing: only the selection moves.
    loading_ = true;
    placeList_->SetCurrentId(placeId);
    loading_ = false;
}

void PersonPage::FocusName() { editJmeno_->setFocus(Qt::OtherFocusReason); }

void PersonPage::SetPickerShowsTime(bool withTime) {
    // The picker is prepared in the store's language, with or without the time part.
    RecordControls::PrepareDatePicker(dateNaroz_, store_.language(), withTime);
}

void PersonPage::Gregor() {
    // The picker's date is read as a Julian calendar date and replaced by its Gregorian
    // equivalent. The zone is recomputed because it depends on the date.
    CivilTime::Set(dateNaroz_, JulianToGregorian(CivilTime::Get(dateNaroz_)));
    MarkPending();
    ComputeZone();
}

void PersonPage::MailLeft() {
    // PersonMailKept decides whether the text stays. Rejected text is cleared so the mail button
    // cannot open it.
    if (!PersonMailKept(editMail_->text().toStdString())) {
        editMail_->clear();
        buttonMail_->setEnabled(false);
        return;
    }
    buttonMail_->setEnabled(true);
}

// The web button is enabled only for text that PersonWebEnabled accepts.
void PersonPage::WebLeft() { buttonWeb_->setEnabled(PersonWebEnabled(editWeb_->text().toStdString())); }

void PersonPage::OpenMail() {
    // The address as the path of a mailto URL: characters such as "?" are encoded, so that a
    // stored text cannot add headers or attachments.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(editMail_->text().trimmed(), QUrl::DecodedMode);
    QDesktopServices::openUrl(url);
}

void PersonPage::OpenWeb() {
    // PersonWebAddress gives the address to open, or nothing. The result is parsed strictly, and
    // only http and https are opened; anything else gets a notice instead.
    const auto address = PersonWebAddress(editWeb_->text().toStdString());
    const QUrl url(address ? QString::fromStdString(*address) : QString(), QUrl::StrictMode);
    if (!address || !url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        Tell(Phrase(1828));
        return;
    }
    QDesktopServices::openUrl(url);
}

}  // namespace orvelan
