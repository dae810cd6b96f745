#include "gui/records/TFrmOsoby.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/Format.h"
#include "engine/TimeBase.h"
#include "gui/common/Messages.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/common/Clock.h"
#include "store/DataStore.h"
#include "store/PersonRules.h"
#include "store/PlaceStore.h"
#include "store/ZoneChanges.h"
#include "store/ZoneTable.h"
#include "gui/common/CivilTime.h"
#include "gui/common/ListSearch.h"
#include "gui/common/NameOrder.h"
#include "gui/common/NoteEditor.h"
#include "gui/records/TFrmLc.h"
#include "gui/records/TFrmMIsta.h"
#include "gui/common/WindowFonts.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 8;

QLineEdit* Edit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QString Label(int phrase) { return Phrase(phrase) + QStringLiteral(":"); }

double Now() { return CivilTime::FromDateTime(Clock::Instance().Now()); }

// The range of dates the program computes charts for, with room for dates of the Julian
// calendar before their conversion.
void PrepareDateEdit(QDateTimeEdit* edit, int language, bool withTime) {
    CivilTime::SetUp(edit, language, withTime);
    edit->setMinimumDateTime(QDateTime(QDate(1500, 1, 1), QTime(0, 0), Qt::UTC));
    edit->setMaximumDateTime(QDateTime(QDate(3000, 12, 31), QTime(23, 59, 59), Qt::UTC));
    edit->setCalendarPopup(true);
}
}  // namespace

TFrmOsoby::TFrmOsoby(DataStore& store, ZoneTable* zones, QWidget* parent)
    : DialogBase("FrmOsoby", parent), store_(store), zones_(zones), persons_(store.files().personal()) {
    setModal(true);
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("Osoby"), QRect(0, 0, 1060, 700));
    if (!zones_) {
        ownZones_ = std::make_unique<ZoneTable>(ZoneTable::Load(store_.files().personal()));
        zones_ = ownZones_.get();
    }

    panelOsoby_ = new QWidget(this);
    panelOsoby_->setObjectName(QStringLiteral("PanelOsoby"));
    searchOsoba_ = Edit("SearchStat", panelOsoby_);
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
    pages_->addTab(BuildPersonPage(), QString());
    pages_->addTab(BuildNotePage(), QString());
    pages_->addTab(BuildEventsPage(), QString());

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

    placeRecords_ = std::make_unique<PlaceStore>(store_.files().personal(), store_.columns());
    stateRecords_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());

    personList_ = new ListSearch(searchOsoba_, gridOsoba_, ListSearch::kFilterOnEnter | ListSearch::kDownIntoList | ListSearch::kKeepARow, this);
    personList_->SetLoader([this](const QString& filter) {
        return NameOrder::Sorted(persons_.Names(filter.toStdString()), store_.language());
    });
    connect(personList_, &ListSearch::CurrentChanged, this, &TFrmOsoby::OnPersonChanged);
    const auto placeLoader = [this](const QString& filter) {
        return NameOrder::Sorted(placeRecords_->Names(filter.toStdString()), store_.language());
    };
    placeList_ = new ListSearch(searchMisto_, listMista_, ListSearch::kDownIntoList | ListSearch::kKeepARow, this);
    placeList_->SetLoader(placeLoader);
    connect(placeList_, &ListSearch::CurrentChanged, this, [this] {
        if (loading_ || !ready_) return;
        MarkPerson();
        ComputeZone();
    });
    eventPlaceList_ = new ListSearch(searchMistoEvent_, listMistaEvent_, ListSearch::kDownIntoList | ListSearch::kKeepARow, this);
    eventPlaceList_->SetLoader(placeLoader);
    connect(eventPlaceList_, &ListSearch::CurrentChanged, this, [this] {
        if (loading_ || !ready_) return;
        MarkEvent();
        ComputeEventZone();
    });

    // Persons.
    connect(buttonNovy_, &QPushButton::clicked, this, &TFrmOsoby::NewPerson);
    connect(buttonSmaz_, &QPushButton::clicked, this, &TFrmOsoby::DeletePerson);
    connect(buttonUloz_, &QPushButton::clicked, this, &TFrmOsoby::SavePerson);
    connect(button2_, &QPushButton::clicked, this, &TFrmOsoby::SavePerson);
    for (QLineEdit* e : {editJmeno_, editMesto_, editUlice_, editPsc_, editKraj_, editStat_, editMail_, editWeb_, editTel_})
        connect(e, &QLineEdit::textEdited, this, &TFrmOsoby::MarkPerson);
    connect(memoAdresa_, &QPlainTextEdit::textChanged, this, &TFrmOsoby::MarkPerson);
    connect(note_, &NoteEditor::Edited, this, &TFrmOsoby::MarkPerson);
    connect(sexGroup_, &QButtonGroup::idClicked, this, &TFrmOsoby::MarkPerson);
    connect(checkNeznami_, &QCheckBox::clicked, this, [this](bool unknown) {
        SetPickerShowsTime(!unknown);
        MarkPerson();
    });
    connect(dateNaroz_, &QDateTimeEdit::dateTimeChanged, this, &TFrmOsoby::MarkPerson);
    connect(buttonGregor_, &QPushButton::clicked, this, &TFrmOsoby::Gregor);
    connect(editMail_, &QLineEdit::editingFinished, this, &TFrmOsoby::MailLeft);
    connect(editWeb_, &QLineEdit::editingFinished, this, &TFrmOsoby::WebLeft);
    connect(buttonMail_, &QPushButton::clicked, this, &TFrmOsoby::OpenMail);
    connect(buttonWeb_, &QPushButton::clicked, this, &TFrmOsoby::OpenWeb);
    connect(buttonMista_, &QPushButton::clicked, this, &TFrmOsoby::ChoosePlace);
    connect(buttonStaty_, &QPushButton::clicked, this, &TFrmOsoby::OpenStates);
    connect(pages_, &QTabWidget::currentChanged, this, &TFrmOsoby::OnPageChanged);

    // Events.
    connect(buttonNovyEvent_, &QPushButton::clicked, this, &TFrmOsoby::NewEvent);
    connect(buttonSmazEvent_, &QPushButton::clicked, this, &TFrmOsoby::DeleteEvent);
    connect(buttonUlozEvent_, &QPushButton::clicked, this, &TFrmOsoby::SaveEvent);
    connect(editEventNazev_, &QLineEdit::textEdited, this, &TFrmOsoby::MarkEvent);
    connect(memoEvent_, &QPlainTextEdit::textChanged, this, &TFrmOsoby::MarkEvent);
    connect(dateEvent_, &QDateTimeEdit::dateTimeChanged, this, &TFrmOsoby::MarkEvent);
    connect(buttonGregorEvent_, &QPushButton::clicked, this, &TFrmOsoby::GregorEvent);
    connect(buttonMistaEvent_, &QPushButton::clicked, this, &TFrmOsoby::ChoosePlace);
    connect(buttonStatyEvent_, &QPushButton::clicked, this, &TFrmOsoby::OpenStates);
    connect(gridEvent_, &QTableWidget::currentCellChanged, this, [this] { OnEventRow(); });
    connect(searchEvent_, &QLineEdit::textEdited, this, &TFrmOsoby::SearchEvents);
    searchEvent_->installEventFilter(this);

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

QWidget* TFrmOsoby::BuildPersonPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet1"));

    groupAstro_ = new QGroupBox(page);
    labelJmeno_ = new QLabel(groupAstro_);
    editJmeno_ = Edit("DBEdit1", groupAstro_);
    groupSex_ = new QGroupBox(groupAstro_);
    groupSex_->setObjectName(QStringLiteral("RadioSex"));
    sexGroup_ = new QButtonGroup(this);
    auto* sexRow = new QHBoxLayout(groupSex_);
    for (int i = 0; i < 3; ++i) {
        radioSex_[i] = new QRadioButton(groupSex_);
        radioSex_[i]->setObjectName(QStringLiteral("RadioSex%1").arg(i));
        sexGroup_->addButton(radioSex_[i], i);
        sexRow->addWidget(radioSex_[i]);
    }
    checkNeznami_ = new QCheckBox(groupAstro_);
    checkNeznami_->setObjectName(QStringLiteral("CheckNeznami"));
    labelDatum_ = new QLabel(groupAstro_);
    dateNaroz_ = new QDateTimeEdit(groupAstro_);
    dateNaroz_->setObjectName(QStringLiteral("DateTimeNaroz"));
    buttonGregor_ = MakeButton("ButtonGregor", groupAstro_);
    labelMisto_ = new QLabel(groupAstro_);
    searchMisto_ = Edit("SearchBoxMisto", groupAstro_);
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

    groupKontakt_ = new QGroupBox(page);
    labelUlice_ = new QLabel(groupKontakt_);
    editUlice_ = Edit("EditUlice", groupKontakt_);
    labelMesto_ = new QLabel(groupKontakt_);
    editMesto_ = Edit("EditMesto", groupKontakt_);
    labelPsc_ = new QLabel(groupKontakt_);
    editPsc_ = Edit("EditPSC", groupKontakt_);
    labelKraj_ = new QLabel(groupKontakt_);
    editKraj_ = Edit("EditKraj", groupKontakt_);
    labelStatAdresa_ = new QLabel(groupKontakt_);
    editStat_ = Edit("EditStat", groupKontakt_);
    labelMail_ = new QLabel(groupKontakt_);
    editMail_ = Edit("EditMail", groupKontakt_);
    buttonMail_ = MakeButton("ButtonMail", groupKontakt_);
    labelWeb_ = new QLabel(groupKontakt_);
    editWeb_ = Edit("EditWeb", groupKontakt_);
    buttonWeb_ = MakeButton("ButtonWeb", groupKontakt_);
    labelTel_ = new QLabel(groupKontakt_);
    editTel_ = Edit("EditTel", groupKontakt_);
    labelJine_ = new QLabel(groupKontakt_);
    memoAdresa_ = new QPlainTextEdit(groupKontakt_);
    memoAdresa_->setObjectName(QStringLiteral("DBMemo1"));

    auto* contact = new QGridLayout(groupKontakt_);
    int row = 0;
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
    contact->addWidget(labelJine_, row++, 0, 1, 3);
    contact->addWidget(memoAdresa_, row++, 0, 1, 3);
    contact->setRowStretch(row - 1, 1);
    contact->setColumnStretch(1, 1);

    buttonUloz_ = MakeButton("ButtonUloz", page);
    auto* groups = new QHBoxLayout;
    groups->addWidget(groupAstro_, 1);
    groups->addWidget(groupKontakt_, 1);
    auto* save = new QHBoxLayout;
    save->addStretch(1);
    save->addWidget(buttonUloz_);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(groups, 1);
    layout->addLayout(save);
    return page;
}

QWidget* TFrmOsoby::BuildNotePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet2"));
    note_ = new NoteEditor(page);
    button2_ = MakeButton("Button2", page);
    auto* save = new QHBoxLayout;
    save->addStretch(1);
    save->addWidget(button2_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(note_, 1);
    layout->addLayout(save);
    return page;
}

QWidget* TFrmOsoby::BuildEventsPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet3"));
    searchEvent_ = Edit("SearchBoxEvent", page);
    searchEvent_->setClearButtonEnabled(true);
    gridEvent_ = new QTableWidget(0, 2, page);
    gridEvent_->setObjectName(QStringLiteral("DBGridEvent"));
    gridEvent_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridEvent_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridEvent_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridEvent_->verticalHeader()->hide();
    gridEvent_->horizontalHeader()->setStretchLastSection(true);
    gridEvent_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    buttonNovyEvent_ = MakeButton("ButtonNovyEvent", page);
    buttonSmazEvent_ = MakeButton("ButtonSmazEvent", page);
    auto* eventButtons = new QHBoxLayout;
    eventButtons->addWidget(buttonNovyEvent_);
    eventButtons->addWidget(buttonSmazEvent_);
    auto* list = new QVBoxLayout;
    list->addWidget(searchEvent_);
    list->addWidget(gridEvent_, 1);
    list->addLayout(eventButtons);

    panel15_ = new QWidget(page);
    panel15_->setObjectName(QStringLiteral("Panel15"));
    labelEventOsoba_ = new QLabel(panel15_);
    editEventOsoba_ = Edit("EditEventOsoba", panel15_);
    editEventOsoba_->setReadOnly(true);
    labelEventNazev_ = new QLabel(panel15_);
    editEventNazev_ = Edit("DBEditEventNazev", panel15_);
    labelEventDatum_ = new QLabel(panel15_);
    dateEvent_ = new QDateTimeEdit(panel15_);
    dateEvent_->setObjectName(QStringLiteral("DateTimeEvent"));
    buttonGregorEvent_ = MakeButton("ButtonGregorEvent", panel15_);
    labelEventMisto_ = new QLabel(panel15_);
    searchMistoEvent_ = Edit("SearchBox1", panel15_);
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

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(list, 1);
    layout->addWidget(panel15_, 1);
    return page;
}

void TFrmOsoby::SetCaptions() {
    setWindowTitle(Phrase(149));
    pages_->setTabText(kPersonPage, Phrase(630));
    pages_->setTabText(kNotePage, Phrase(284));
    pages_->setTabText(kEventsPage, Phrase(661));
    groupAstro_->setTitle(Phrase(1538));
    groupKontakt_->setTitle(Phrase(1374));
    labelJmeno_->setText(Label(151));
    groupSex_->setTitle(Phrase(455));
    radioSex_[0]->setText(Phrase(457));
    radioSex_[1]->setText(Phrase(456));
    radioSex_[2]->setText(Phrase(1143));
    checkNeznami_->setText(Phrase(1140));
    labelDatum_->setText(Label(460));
    buttonGregor_->setText(Phrase(461));
    buttonGregor_->setToolTip(Phrase(464));
    labelMisto_->setText(Label(458));
    buttonMista_->setText(Phrase(660));
    buttonStaty_->setText(Phrase(1542));
    labelUlice_->setText(Label(1338));
    labelMesto_->setText(Label(1375));
    labelPsc_->setText(Label(1376));
    labelKraj_->setText(Label(1377));
    labelStatAdresa_->setText(Label(111));
    labelMail_->setText(Label(633));
    buttonMail_->setText(Phrase(633));
    labelWeb_->setText(Label(635));
    buttonWeb_->setText(Phrase(635));
    labelTel_->setText(Label(637));
    labelJine_->setText(Phrase(629) + QStringLiteral("..."));
    buttonUloz_->setText(Phrase(1083));
    button2_->setText(Phrase(299));
    labelEventOsoba_->setText(Label(151));
    labelEventNazev_->setText(Label(662));
    labelEventDatum_->setText(Label(1380));
    buttonGregorEvent_->setText(Phrase(461));
    labelEventMisto_->setText(Label(1381));
    buttonMistaEvent_->setText(Phrase(660));
    buttonStatyEvent_->setText(Phrase(1542));
    labelEventPozn_->setText(Label(284));
    buttonNovyEvent_->setText(Phrase(1382));
    buttonSmazEvent_->setText(Phrase(1526));
    buttonUlozEvent_->setText(Phrase(1150));
    buttonNovy_->setText(Phrase(1066));
    buttonSmaz_->setText(Phrase(1526));
    button1_->setText(Phrase(1029));
    buttonUse_->setText(Phrase(1540));
    buttonHelp_->setText(Phrase(1661));
    for (QLineEdit* box : {searchOsoba_, searchMisto_, searchMistoEvent_, searchEvent_}) {
        const int hint = box == searchOsoba_ ? 1154 : box == searchEvent_ ? 1163 : 1155;
        box->setPlaceholderText(Phrase(hint));
        box->setToolTip(Phrase(hint));
    }
    gridEvent_->setHorizontalHeaderLabels({Phrase(1380), Phrase(662)});
    note_->SetCaptions();
}

void TFrmOsoby::SetCaller(int slot, bool combinedOrComposite) {
    callerSlot_ = slot;
    callerCombined_ = combinedOrComposite;
}

int TFrmOsoby::ChoosePerson(int preselected, bool eventsPage) {
    SetReference(preselected);
    SetOpenOnEvents(eventsPage);
    exec();
    return Reference();
}

int TFrmOsoby::CurrentPersonId() const { return insertingPerson_ ? 0 : personList_->CurrentId(); }

int TFrmOsoby::CurrentEventId() const {
    const int row = gridEvent_->currentRow();
    if (insertingEvent_ || row < 0 || !gridEvent_->item(row, 0)) return 0;
    return gridEvent_->item(row, 0)->data(Qt::UserRole).toInt();
}

void TFrmOsoby::ReloadPlaceLists() {
    placeRecords_ = std::make_unique<PlaceStore>(store_.files().personal(), store_.columns());
    const bool wasLoading = loading_;
    loading_ = true;
    placeList_->Reload();
    eventPlaceList_->Reload();
    loading_ = wasLoading;
}

void TFrmOsoby::Initialize() {
    QDir::setCurrent(QString::fromStdString(store_.files().folder().string()));
    ready_ = false;
    loading_ = true;
    panelOsoby_->setFixedWidth(kPanelWidth);
    const int language = store_.language();
    PrepareDateEdit(dateEvent_, language, true);
    stateRecords_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());
    personPending_ = insertingPerson_ = eventPending_ = insertingEvent_ = false;
    changed_ = false;
    searchOsoba_->clear();
    searchMisto_->clear();
    searchMistoEvent_->clear();
    searchEvent_->clear();
    EnablePersonList(true);
    ReloadPlaceLists();
    personList_->Reload();
    if (reference_ > 0) personList_->SetCurrentId(reference_);
    else if (personList_->CurrentId() == 0) personList_->SetFirst();
    reference_ = 0;
    const QFont font = WindowFonts::TextFont();
    note_->SetBaseFont(font);
    memoAdresa_->setFont(font);
    memoEvent_->setFont(font);
    loading_ = false;
    ready_ = true;
    shownPerson_ = personList_->CurrentId();
    ShowPerson(shownPerson_);
    const int page = openEvents_ ? kEventsPage : kPersonPage;
    openEvents_ = false;
    if (pages_->currentIndex() == page) OnPageChanged(page);
    else pages_->setCurrentIndex(page);
    searchOsoba_->setFocus(Qt::OtherFocusReason);
}

void TFrmOsoby::done(int result) {
    // Whatever was not saved is dropped; every save was written when it was made.
    personPending_ = insertingPerson_ = false;
    eventPending_ = insertingEvent_ = false;
    ready_ = false;
    if (result != QDialog::Accepted) reference_ = 0;
    emit TablesChanged();
    QDialog::done(result);
}

// ---------------------------------------------------------------- persons

void TFrmOsoby::OnPersonChanged(int id) {
    if (loading_ || !ready_) return;
    if (personPending_ && id != shownPerson_) {
        // A changed person is saved with the checks before another one is shown.
        if (!SavePerson()) {
            loading_ = true;
            personList_->SetCurrentId(shownPerson_);
            loading_ = false;
            return;
        }
        loading_ = true;
        personList_->SetCurrentId(id);
        loading_ = false;
    }
    shownPerson_ = id;
    ShowPerson(id);
}

void TFrmOsoby::ShowPerson(int id) {
    const bool wasLoading = loading_;
    loading_ = true;
    const auto p = persons_.Find(id);
    Person none;
    const Person& person = p ? *p : none;
    editJmeno_->setText(QString::fromStdString(person.jmeno));
    radioSex_[std::clamp(person.sex, 0, 2)]->setChecked(true);
    checkNeznami_->setChecked(person.necas);
    SetPickerShowsTime(!person.necas);
    CivilTime::Set(dateNaroz_, p ? person.datum : Now());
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
    note_->SetRtf(QByteArray(reinterpret_cast<const char*>(person.poznRtf.data()), static_cast<int>(person.poznRtf.size())));
    editEventOsoba_->setText(QString::fromStdString(person.jmeno));
    buttonMail_->setEnabled(!person.mail.empty());
    buttonWeb_->setEnabled(PersonWebEnabled(person.web));
    personPending_ = false;
    loading_ = wasLoading;
    LoadEvents(0);
    ComputeZone();
    if (pages_->currentIndex() == kEventsPage) {
        EnableEventEditor();
        ComputeEventZone();
    }
}

void TFrmOsoby::OnPageChanged(int page) {
    if (!ready_) return;
    if (page == kEventsPage) {
        panelOsoby_->hide();
        EnableEventEditor();
        if (events_.empty() && !insertingEvent_) {
            labelZonaEvent_->clear();
            labelStatEvent_->clear();
        } else {
            if (!eventPending_) ShowEvent(EventById(CurrentEventId()));
            ComputeEventZone();
        }
    } else {
        panelOsoby_->show();
        ComputeZone();
    }
    UpdateUse();
}

void TFrmOsoby::UpdateUse() {
    const bool natalOrPartner = callerSlot_ == 2 || callerSlot_ == 3;
    buttonUse_->setEnabled(natalOrPartner && !callerCombined_ && pages_->currentIndex() != kEventsPage);
}

int TFrmOsoby::StateOfPlace(int placeId) const {
    const auto stat = persons_.StateOfPlace(placeId);
    return stat ? *stat : 0;
}

void TFrmOsoby::ShowZone(int placeId, double local, QLabel* zoneLabel, QLabel* stateLabel, double* result) {
    const int stat = StateOfPlace(placeId);
    if (stat <= 0) {
        zoneLabel->clear();
        stateLabel->clear();
        return;
    }
    const double zone = zones_->ZoneOffset(stat, local);
    *result = zone;
    zoneLabel->setText(Phrase(1207) + QStringLiteral(" ") + QString::fromStdString(FormatZoneOffset(zone)));
    const auto state = stateRecords_->Find(stat);
    stateLabel->setText(Phrase(111) + QStringLiteral(": ") + (state ? QString::fromStdString(state->name) : QString()));
}

void TFrmOsoby::ComputeZone() {
    ShowZone(placeList_->CurrentId(), CivilTime::Get(dateNaroz_), labelZona_, labelStat_, &workingZone_);
}

void TFrmOsoby::ComputeEventZone() {
    ShowZone(eventPlaceList_->CurrentId(), CivilTime::Get(dateEvent_), labelZonaEvent_, labelStatEvent_, &eventZone_);
}

void TFrmOsoby::MarkPerson() {
    if (loading_ || !ready_) return;
    personPending_ = true;
}

void TFrmOsoby::SetPickerShowsTime(bool withTime) { PrepareDateEdit(dateNaroz_, store_.language(), withTime); }

bool TFrmOsoby::SavePerson() {
    const QString name = editJmeno_->text().trimmed();
    if (name.isEmpty()) {
        pages_->setCurrentIndex(kPersonPage);
        editJmeno_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const int misto = placeList_->CurrentId();
    if (misto <= 0) {
        Tell(Phrase(35));
        pages_->setCurrentIndex(kPersonPage);
        listMista_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    Person p;
    const auto stored = insertingPerson_ ? std::nullopt : persons_.Find(shownPerson_);
    // With no person shown (an empty table) the data typed make a new person.
    const bool insert = !stored;
    if (stored) p = *stored;
    p.jmeno = name.toStdString();
    p.sex = std::max(0, sexGroup_->checkedId());
    p.necas = checkNeznami_->isChecked();
    p.datum = CivilTime::Get(dateNaroz_);
    p.misto = misto;
    // The zone of the birthplace's state at the date being saved.
    ComputeZone();
    p.zona = workingZone_;
    p.ulice = editUlice_->text().toStdString();
    p.mesto = editMesto_->text().toStdString();
    p.psc = editPsc_->text().toStdString();
    p.kraj = editKraj_->text().toStdString();
    p.stat = editStat_->text().toStdString();
    p.mail = editMail_->text().toStdString();
    p.web = editWeb_->text().toStdString();
    p.tel = editTel_->text().toStdString();
    p.adresa = memoAdresa_->toPlainText().toStdString();
    // A note is written again only when it was edited, so that a stored note keeps what
    // this editor does not show.
    if (note_->Modified() || insert) {
        const QByteArray rtf = note_->Editor()->document()->isEmpty() ? QByteArray() : note_->Rtf();
        p.poznRtf.assign(rtf.begin(), rtf.end());
    }
    int id = shownPerson_;
    if (insert) id = static_cast<int>(persons_.Insert(p));
    else persons_.Update(p);
    insertingPerson_ = false;
    personPending_ = false;
    changed_ = true;
    EnablePersonList(true);
    loading_ = true;
    personList_->Refresh();
    if (!personList_->SetCurrentId(id)) {
        personList_->RemoveFilter();
        personList_->SetCurrentId(id);
    }
    loading_ = false;
    shownPerson_ = id;
    ShowPerson(id);
    return true;
}

void TFrmOsoby::CancelPerson() {
    insertingPerson_ = false;
    personPending_ = false;
    EnablePersonList(true);
    shownPerson_ = personList_->CurrentId();
    ShowPerson(shownPerson_);
}

void TFrmOsoby::EnablePersonList(bool enabled) {
    gridOsoba_->setEnabled(enabled);
    searchOsoba_->setEnabled(enabled);
}

void TFrmOsoby::NewPerson() {
    if (personPending_ || insertingPerson_) CancelPerson();
    loading_ = true;
    insertingPerson_ = true;
    personPending_ = true;
    editJmeno_->clear();
    radioSex_[0]->setChecked(true);
    checkNeznami_->setChecked(false);
    SetPickerShowsTime(true);
    CivilTime::Set(dateNaroz_, Now());
    listMista_->setCurrentIndex(QModelIndex());
    for (QLineEdit* e : {editUlice_, editMesto_, editPsc_, editKraj_, editStat_, editMail_, editWeb_, editTel_}) e->clear();
    memoAdresa_->clear();
    note_->SetRtf(QByteArray());
    editEventOsoba_->clear();
    events_.clear();
    gridEvent_->setRowCount(0);
    buttonMail_->setEnabled(false);
    buttonWeb_->setEnabled(false);
    labelZona_->clear();
    labelStat_->clear();
    loading_ = false;
    EnablePersonList(false);
    EnableEventEditor();
    pages_->setCurrentIndex(kPersonPage);
    editJmeno_->setFocus(Qt::OtherFocusReason);
}

void TFrmOsoby::DeletePerson() {
    // The last person of the table stays (a filtered list showing one of many does not count).
    if (persons_.Persons().size() <= 1) {
        Tell(Phrase(1209));
        return;
    }
    if (personPending_ || insertingPerson_) {
        CancelPerson();
        return;
    }
    const int id = personList_->CurrentId();
    if (id <= 0) return;
    if (Ask(Phrase(1251)) != TFrmDotaz::kYes) return;
    const int row = gridOsoba_->currentIndex().row();
    persons_.Remove(id);  // the person's events with it
    changed_ = true;
    loading_ = true;
    personList_->Refresh();
    if (personList_->RowCount() == 0) personList_->RemoveFilter();
    const int rows = personList_->RowCount();
    if (rows > 0) gridOsoba_->setCurrentIndex(gridOsoba_->model()->index(std::min(row, rows - 1), 0));
    loading_ = false;
    shownPerson_ = personList_->CurrentId();
    ShowPerson(shownPerson_);
}

void TFrmOsoby::Gregor() {
    CivilTime::Set(dateNaroz_, JulianToGregorian(CivilTime::Get(dateNaroz_)));
    MarkPerson();
    ComputeZone();
}

void TFrmOsoby::MailLeft() {
    if (!PersonMailKept(editMail_->text().toStdString())) {
        editMail_->clear();
        buttonMail_->setEnabled(false);
        return;
    }
    buttonMail_->setEnabled(true);
}

void TFrmOsoby::WebLeft() { buttonWeb_->setEnabled(PersonWebEnabled(editWeb_->text().toStdString())); }

void TFrmOsoby::OpenMail() {
    // The address as the path of a mailto URL: characters such as "?" are encoded, so that a
    // stored text cannot add headers or attachments.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(editMail_->text().trimmed(), QUrl::DecodedMode);
    QDesktopServices::openUrl(url);
}

void TFrmOsoby::OpenWeb() {
    const auto address = PersonWebAddress(editWeb_->text().toStdString());
    const QUrl url(address ? QString::fromStdString(*address) : QString(), QUrl::StrictMode);
    if (!address || !url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        Tell(Phrase(1828));
        return;
    }
    QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------- events

const PersonEvent* TFrmOsoby::EventById(int id) const {
    for (const PersonEvent& e : events_)
        if (e.id == id) return &e;
    return nullptr;
}

void TFrmOsoby::LoadEvents(int keepEventId) {
    const bool wasLoading = loading_;
    loading_ = true;
    eventPending_ = false;
    insertingEvent_ = false;
    const int person = insertingPerson_ ? 0 : personList_->CurrentId();
    events_ = person > 0 ? persons_.Events(person) : std::vector<PersonEvent>{};
    gridEvent_->setRowCount(static_cast<int>(events_.size()));
    const int language = store_.language();
    int keepRow = events_.empty() ? -1 : 0;
    for (int r = 0; r < static_cast<int>(events_.size()); ++r) {
        const PersonEvent& e = events_[static_cast<std::size_t>(r)];
        auto* date = new QTableWidgetItem(CivilTime::ToDateTime(e.datum).toString(CivilTime::DisplayFormat(language, true)));
        date->setData(Qt::UserRole, static_cast<int>(e.id));
        gridEvent_->setItem(r, 0, date);
        gridEvent_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(e.nazev)));
        if (e.id == keepEventId) keepRow = r;
    }
    if (keepRow >= 0) gridEvent_->setCurrentCell(keepRow, 0);
    loading_ = wasLoading;
    gridEvent_->setEnabled(true);
    shownEvent_ = CurrentEventId();
    ShowEvent(EventById(shownEvent_));
    EnableEventEditor();
}

void TFrmOsoby::OnEventRow() {
    if (loading_ || !ready_) return;
    const int id = CurrentEventId();
    if (id == shownEvent_) return;
    if (eventPending_) {
        if (!SaveEvent()) {
            loading_ = true;
            for (int r = 0; r < gridEvent_->rowCount(); ++r)
                if (gridEvent_->item(r, 0)->data(Qt::UserRole).toInt() == shownEvent_) gridEvent_->setCurrentCell(r, 0);
            loading_ = false;
            return;
        }
        for (int r = 0; r < gridEvent_->rowCount(); ++r)
            if (gridEvent_->item(r, 0)->data(Qt::UserRole).toInt() == id) gridEvent_->setCurrentCell(r, 0);
    }
    shownEvent_ = id;
    ShowEvent(EventById(id));
    if (pages_->currentIndex() == kEventsPage) ComputeEventZone();
}

void TFrmOsoby::ShowEvent(const PersonEvent* e) {
    const bool wasLoading = loading_;
    loading_ = true;
    editEventNazev_->setText(e ? QString::fromStdString(e->nazev) : QString());
    memoEvent_->setPlainText(e ? QString::fromStdString(e->pozn) : QString());
    CivilTime::Set(dateEvent_, e ? e->datum : Now());
    if (!e || !eventPlaceList_->SetCurrentId(static_cast<int>(e->misto))) listMistaEvent_->setCurrentIndex(QModelIndex());
    eventPending_ = false;
    loading_ = wasLoading;
}

void TFrmOsoby::MarkEvent() {
    if (loading_ || !ready_) return;
    eventPending_ = true;
}

void TFrmOsoby::EnableEventEditor() {
    const bool enabled = !events_.empty() || insertingEvent_;
    searchEvent_->setEnabled(enabled);
    gridEvent_->setEnabled(enabled && !insertingEvent_);
    buttonSmazEvent_->setEnabled(enabled);
    panel15_->setEnabled(enabled);
    buttonNovyEvent_->setEnabled(!insertingPerson_ && personList_->CurrentId() > 0);
}

void TFrmOsoby::NewEvent() {
    if (eventPending_ || insertingEvent_) CancelEvent();
    if (insertingPerson_ || personList_->CurrentId() <= 0) return;
    loading_ = true;
    insertingEvent_ = true;
    eventPending_ = true;
    editEventNazev_->clear();
    memoEvent_->clear();
    CivilTime::Set(dateEvent_, Now());
    listMistaEvent_->setCurrentIndex(QModelIndex());
    labelZonaEvent_->clear();
    labelStatEvent_->clear();
    loading_ = false;
    EnableEventEditor();
    editEventNazev_->setFocus(Qt::OtherFocusReason);
}

bool TFrmOsoby::SaveEvent() {
    const int person = personList_->CurrentId();
    if (insertingPerson_ || person <= 0) return false;
    const QString title = editEventNazev_->text().trimmed();
    if (title.isEmpty()) {
        editEventNazev_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const int misto = eventPlaceList_->CurrentId();
    if (misto <= 0) {
        Tell(Phrase(73));
        listMistaEvent_->setFocus(Qt::OtherFocusReason);
        eventPlaceList_->SetFirst();
        return false;
    }
    const double datum = CivilTime::Get(dateEvent_);
    const auto stored = persons_.Find(person);
    if (stored && datum < stored->datum && Ask(Phrase(1553)) == TFrmDotaz::kNo) {
        dateEvent_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    PersonEvent e;
    if (!insertingEvent_) {
        if (const PersonEvent* shown = EventById(shownEvent_)) e = *shown;
    }
    e.osoba = person;
    e.nazev = title.toStdString();
    e.datum = datum;
    e.misto = misto;
    e.pozn = memoEvent_->toPlainText().toStdString();
    int id = shownEvent_;
    if (insertingEvent_) id = static_cast<int>(persons_.InsertEvent(e));
    else persons_.UpdateEvent(e);
    changed_ = true;
    LoadEvents(id);
    if (pages_->currentIndex() == kEventsPage) ComputeEventZone();
    return true;
}

void TFrmOsoby::CancelEvent() {
    insertingEvent_ = false;
    eventPending_ = false;
    gridEvent_->setEnabled(true);
    shownEvent_ = CurrentEventId();
    ShowEvent(EventById(shownEvent_));
    EnableEventEditor();
}

void TFrmOsoby::DeleteEvent() {
    if (eventPending_ || insertingEvent_) {
        CancelEvent();
        return;
    }
    const int id = CurrentEventId();
    if (id <= 0) return;
    if (Ask(Phrase(1387)) == TFrmDotaz::kYes) {
        const int row = gridEvent_->currentRow();
        persons_.RemoveEvent(id);
        changed_ = true;
        LoadEvents(0);
        if (!events_.empty()) gridEvent_->setCurrentCell(std::min(row, gridEvent_->rowCount() - 1), 0);
    }
    EnableEventEditor();
}

void TFrmOsoby::GregorEvent() {
    CivilTime::Set(dateEvent_, JulianToGregorian(CivilTime::Get(dateEvent_)));
    MarkEvent();
}

void TFrmOsoby::SearchEvents(const QString& text) {
    if (text.isEmpty()) return;
    for (int r = 0; r < gridEvent_->rowCount(); ++r) {
        if (gridEvent_->item(r, 1)->text().startsWith(text, Qt::CaseInsensitive)) {
            gridEvent_->setCurrentCell(r, 0);
            return;
        }
    }
}

bool TFrmOsoby::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchEvent_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            searchEvent_->clear();
            return true;
        }
        if (key == Qt::Key_Down) {
            gridEvent_->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- places and states

void TFrmOsoby::ChoosePlace() {
    const bool eventsPage = pages_->currentIndex() == kEventsPage;
    if (!places_) {
        if (!ownPlaces_) ownPlaces_ = std::make_unique<TFrmMIsta>(store_, zones_, this);
        places_ = ownPlaces_.get();
    }
    const int current = eventsPage ? eventPlaceList_->CurrentId() : placeList_->CurrentId();
    const int chosen = places_->ChoosePlace(current);
    stateRecords_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());
    ReloadPlaceLists();
    if (chosen > 0 && placeRecords_->Name(chosen).empty() == false) {
        loading_ = true;
        if (eventsPage) {
            eventPlaceList_->SetCurrentId(chosen);
            // A stored event takes the place at once; a new one keeps it for its save.
            if (!insertingEvent_) {
                if (const PersonEvent* shown = EventById(shownEvent_)) {
                    PersonEvent e = *shown;
                    e.misto = chosen;
                    e.osoba = personList_->CurrentId();
                    persons_.UpdateEvent(e);
                    changed_ = true;
                    for (PersonEvent& kept : events_)
                        if (kept.id == e.id) kept.misto = chosen;
                }
            }
        } else {
            placeList_->SetCurrentId(chosen);
            if (!insertingPerson_) {
                if (auto stored = persons_.Find(shownPerson_)) {
                    stored->misto = chosen;
                    persons_.Update(*stored);
                    changed_ = true;
                }
            }
        }
        loading_ = false;
    } else {
        // The lists were read again: back to the places they showed.
        loading_ = true;
        if (eventsPage) eventPlaceList_->SetCurrentId(current);
        else placeList_->SetCurrentId(current);
        loading_ = false;
    }
    if (eventsPage) ComputeEventZone();
    else ComputeZone();
}

void TFrmOsoby::OpenStates() {
    const bool eventsPage = pages_->currentIndex() == kEventsPage;
    if (!lc_) {
        if (!ownLc_) ownLc_ = std::make_unique<TFrmLc>(store_, zones_, this);
        lc_ = ownLc_.get();
    }
    const int place = eventsPage ? eventPlaceList_->CurrentId() : placeList_->CurrentId();
    double datum = eventsPage ? CivilTime::Get(dateEvent_) : CivilTime::Get(dateNaroz_);
    if (eventsPage) {
        if (const PersonEvent* e = EventById(shownEvent_)) datum = e->datum;
    } else if (const auto p = persons_.Find(shownPerson_); p && !insertingPerson_) {
        datum = p->datum;
    }
    lc_->Preselect(StateOfPlace(place), CivilYear(datum));
    lc_->exec();
    stateRecords_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());
    if (eventsPage) ComputeEventZone();
    else ComputeZone();
}

}  // namespace orvelan
