/*
 * Edits states and their yearly time changes in a modal dialog. The left side lists states through
 * ListSearch and edits one state's fields, and the right side edits one year's change of that
 * state and its note. All reads and writes go through a ZoneChanges object. After each successful
 * write, the stored result is copied into the optional ZoneTable and TablesChanged is emitted.
 * loading_ marks fields being filled by code so their signals are not taken as user edits,
 * inserting_ marks a new state that has no row yet, and shownState_ is the state the note belongs
 * to.
 */
#include "gui/records/TFrmLc.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Format.h"
#include "engine/TimeBase.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/Messages.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/common/Clock.h"
#include "store/DataStore.h"
#include "store/ZoneChanges.h"
#include "gui/common/CivilTime.h"
#include "gui/common/ListSearch.h"
#include "gui/common/NameOrder.h"
#include "gui/records/OffsetEdit.h"
#include "gui/common/WindowFonts.h"
#include "gui/common/StoreWrite.h"

namespace orvelan {

namespace {
constexpr int kHelpPage = 12;

QString WithColon(int phrase) { return Phrase(phrase) + QStringLiteral(":"); }
}  // namespace

// records_ is created before the list loader that reads it is installed, and Initialize builds it
// again for each showing. Note edits are tracked apart from edited_ because WriteNote stores the
// note on its own, while the other fields wait for SaveState.
TFrmLc::TFrmLc(DataStore& store, ZoneTable* zones, QWidget* parent)
    : DialogBase("FrmLc", parent), store_(store), zones_(zones) {
    setModal(true);
    SetHelpPage(kHelpPage);
    SetGeometryKey(QStringLiteral("Lc"), QRect(0, 0, 980, 620));
    BuildLayout();
    records_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());

    search_ = new ListSearch(searchStat_, gridStat_, ListSearch::kFilterOnEnter | ListSearch::kDownIntoList | ListSearch::kKeepARow, this);
    // Each reload asks for the matching names and sorts them in the alphabet of the store's
    // language at the time of loading.
    search_->SetLoader([this](const QString& filter) {
        return NameOrder::Sorted(records_->Names(filter.toStdString()), store_.language());
    });
    connect(search_, &ListSearch::CurrentChanged, this, &TFrmLc::OnStateChanged);

    connect(editNazev_, &QLineEdit::textEdited, this, &TFrmLc::MarkEdited);
    connect(editKod_, &QLineEdit::textEdited, this, &TFrmLc::MarkEdited);
    connect(editZona_, &OffsetEdit::Edited, this, &TFrmLc::MarkEdited);
    connect(checkEU_, &QCheckBox::clicked, this, &TFrmLc::MarkEdited);
    connect(checkKod_, &QCheckBox::clicked, this, &TFrmLc::OnCodeBox);
    connect(memoPozn_, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_) noteEdited_ = true;
    });
    // When focus leaves these two fields, eventFilter locks the code field and writes the note.
    editKod_->installEventFilter(this);
    memoPozn_->installEventFilter(this);

    connect(buttonNovy_, &QPushButton::clicked, this, &TFrmLc::NewState);
    connect(buttonUloz_, &QPushButton::clicked, this, &TFrmLc::SaveState);
    connect(buttonSmaz_, &QPushButton::clicked, this, &TFrmLc::DeleteState);
    // A year changed by hand reloads that year's change. While loading_ is set, the caller fills
    // the fields itself.
    connect(spinRok_, &QSpinBox::valueChanged, this, [this] {
        if (!loading_) LoadYear();
    });
    connect(choiceGroup_, &QButtonGroup::idClicked, this, &TFrmLc::OnChoiceClicked);
    // Every date edit of both periods goes through OnDateEdited, which keeps the date inside the
    // selected year.
    for (int p = 0; p < 2; ++p) {
        for (QDateTimeEdit* edit : {start_[p], stop_[p]})
            connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this, edit] { OnDateEdited(edit); });
    }
    connect(buttonEU_, &QPushButton::clicked, this, &TFrmLc::ToggleEu);
    connect(buttonUlozRok_, &QPushButton::clicked, this, &TFrmLc::SaveYear);
    connect(buttonZavrit_, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmLc::~TFrmLc() = default;

// Only creates and places widgets. Texts come from SetCaptions and values from Initialize, and the
// only thing read from the store here is the language for the date editors.
void TFrmLc::BuildLayout() {
    searchStat_ = new QLineEdit(this);
    searchStat_->setObjectName(QStringLiteral("SearchStat"));
    gridStat_ = new QListView(this);
    gridStat_->setObjectName(QStringLiteral("GridStat"));

    labelNazev_ = new QLabel(this);
    editNazev_ = new QLineEdit(this);
    editNazev_->setObjectName(QStringLiteral("EditNazev"));
    labelZona_ = new QLabel(this);
    editZona_ = new OffsetEdit(QStringLiteral("EditZona"), this);
    checkEU_ = new QCheckBox(this);
    checkEU_->setObjectName(QStringLiteral("CheckEU"));
    labelKod_ = new QLabel(this);
    editKod_ = new QLineEdit(this);
    editKod_->setObjectName(QStringLiteral("EditKod"));
    // The code field stays read-only until checkKod_ or a new state opens it, and it takes at most
    // 8 characters.
    editKod_->setMaxLength(8);
    editKod_->setReadOnly(true);
    checkKod_ = new QCheckBox(this);
    checkKod_->setObjectName(QStringLiteral("CheckKod"));
    buttonNovy_ = MakeButton("ButtonNovy", this);
    buttonUloz_ = MakeButton("ButtonUloz", this);
    buttonSmaz_ = MakeButton("ButtonSmaz", this);

    auto* form = new QGridLayout;
    form->addWidget(labelNazev_, 0, 0);
    form->addWidget(editNazev_, 0, 1, 1, 2);
    form->addWidget(labelZona_, 1, 0);
    form->addWidget(editZona_, 1, 1, 1, 2);
    form->addWidget(checkEU_, 2, 1, 1, 2);
    form->addWidget(labelKod_, 3, 0);
    form->addWidget(editKod_, 3, 1);
    form->addWidget(checkKod_, 3, 2);
    auto* stateButtons = new QHBoxLayout;
    stateButtons->addWidget(buttonNovy_);
    stateButtons->addWidget(buttonUloz_);
    stateButtons->addWidget(buttonSmaz_);

    auto* left = new QVBoxLayout;
    left->addWidget(searchStat_);
    left->addWidget(gridStat_, 1);
    left->addLayout(form);
    left->addLayout(stateButtons);

    labelNadpis_ = new QLabel(this);
    labelNadpis_->setObjectName(QStringLiteral("LabelNadpis"));
    QFont headingFont = labelNadpis_->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    labelNadpis_->setFont(headingFont);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    auto* changes = new QWidget(pages_);
    changes->setObjectName(QStringLiteral("TabZmeny"));
    memoPozn_ = new QPlainTextEdit(pages_);
    memoPozn_->setObjectName(QStringLiteral("MemoPozn"));
    pages_->insertTab(kChangesPage, changes, QString());
    pages_->insertTab(kNotesPage, memoPozn_, QString());

    labelRok_ = new QLabel(changes);
    spinRok_ = new QSpinBox(changes);
    spinRok_->setObjectName(QStringLiteral("SpinRok"));
    spinRok_->setRange(kFirstYear, kLastYear);
    // With keyboard tracking off, valueChanged fires once a typed year is finished rather than for
    // each digit, so LoadYear does not run for partial years.
    spinRok_->setKeyboardTracking(false);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(labelRok_);
    yearRow->addWidget(spinRok_);
    yearRow->addStretch(1);

    choiceGroup_ = new QButtonGroup(this);
    auto* choices = new QVBoxLayout;
    // Each button's ID in choiceGroup_ is its index into radio_, so checkedId gives the choice
    // index that ShowChoice and the k constants use.
    for (int c = 0; c < 4; ++c) {
        radio_[c] = new QRadioButton(changes);
        radio_[c]->setObjectName(QStringLiteral("RadioTyp%1").arg(c));
        choiceGroup_->addButton(radio_[c], c);
        choices->addWidget(radio_[c]);
    }

    QGroupBox* periodBox[2];
    const int language = store_.language();
    for (int p = 0; p < 2; ++p) {
        periodBox[p] = new QGroupBox(changes);
        labelStart_[p] = new QLabel(periodBox[p]);
        labelStop_[p] = new QLabel(periodBox[p]);
        labelPosun_[p] = new QLabel(periodBox[p]);
        start_[p] = new CivilDateTimeEdit(periodBox[p]);
        start_[p]->setObjectName(QStringLiteral("Start%1").arg(p + 1));
        stop_[p] = new CivilDateTimeEdit(periodBox[p]);
        stop_[p]->setObjectName(QStringLiteral("Stop%1").arg(p + 1));
        for (QDateTimeEdit* e : {start_[p], stop_[p]}) CivilTime::SetUp(e, language, true);
        posun_[p] = new OffsetEdit(QStringLiteral("Posun%1").arg(p + 1), periodBox[p]);
        auto* grid = new QGridLayout(periodBox[p]);
        grid->addWidget(labelStart_[p], 0, 0);
        grid->addWidget(start_[p], 0, 1);
        grid->addWidget(labelStop_[p], 0, 2);
        grid->addWidget(stop_[p], 0, 3);
        grid->addWidget(labelPosun_[p], 0, 4);
        grid->addWidget(posun_[p], 0, 5);
        grid->setColumnStretch(6, 1);
    }
    periodBox_[0] = periodBox[0];
    periodBox_[1] = periodBox[1];

    buttonEU_ = MakeButton("ButtonEU", changes);
    checkVsechny_ = new QCheckBox(changes);
    checkVsechny_->setObjectName(QStringLiteral("CheckVsechny"));
    auto* euRow = new QHBoxLayout;
    euRow->addWidget(buttonEU_);
    euRow->addWidget(checkVsechny_);
    euRow->addStretch(1);

    buttonUlozRok_ = MakeButton("ButtonUlozRok", changes);
    buttonHelp2_ = MakeHelpButton("ButtonHelp2");
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(buttonUlozRok_);
    saveRow->addStretch(1);
    saveRow->addWidget(buttonHelp2_);

    auto* changesLayout = new QVBoxLayout(changes);
    changesLayout->addLayout(yearRow);
    changesLayout->addLayout(choices);
    changesLayout->addSpacing(8);
    changesLayout->addWidget(periodBox[0]);
    changesLayout->addWidget(periodBox[1]);
    changesLayout->addSpacing(8);
    changesLayout->addLayout(euRow);
    changesLayout->addStretch(1);
    changesLayout->addLayout(saveRow);

    auto* right = new QVBoxLayout;
    right->addWidget(labelNadpis_);
    right->addWidget(pages_, 1);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addLayout(right, 5);

    buttonHelp_ = MakeHelpButton();
    buttonZavrit_ = MakeButton("ButtonZavrit", this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(buttonHelp_);
    bottom->addWidget(buttonZavrit_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
}

void TFrmLc::SetCaptions() {
    setWindowTitle(Phrase(1131));
    searchStat_->setPlaceholderText(Phrase(1815));
    searchStat_->setToolTip(Phrase(1815));
    labelNazev_->setText(WithColon(111));
    labelZona_->setText(WithColon(1807));
    checkEU_->setText(Phrase(1804));
    labelKod_->setText(WithColon(1805));
    checkKod_->setText(Phrase(1813));
    buttonNovy_->setText(Phrase(1812));
    buttonUloz_->setText(Phrase(299));
    buttonSmaz_->setText(Phrase(1526));
    pages_->setTabText(kChangesPage, Phrase(1806));
    pages_->setTabText(kNotesPage, Phrase(284));
    labelRok_->setText(WithColon(721));
    radio_[kNoChange]->setText(Phrase(1800));
    radio_[kWholeYear]->setText(Phrase(1801));
    radio_[kOnePeriod]->setText(Phrase(1802));
    radio_[kTwoPeriods]->setText(Phrase(1803));
    periodBox_[0]->setTitle(Phrase(1809));
    periodBox_[1]->setTitle(Phrase(1810));
    for (int p = 0; p < 2; ++p) {
        labelStart_[p]->setText(WithColon(295));
        labelStop_[p]->setText(WithColon(164));
        labelPosun_[p]->setText(WithColon(1808));
    }
    buttonEU_->setText(Phrase(euMode_ ? 1294 : 1282));
    checkVsechny_->setText(Phrase(1811));
    buttonUlozRok_->setText(Phrase(299));
    buttonHelp_->setText(Phrase(1661));
    buttonHelp2_->setText(Phrase(1661));
    buttonZavrit_->setText(Phrase(1029));
}

// Rounds the absolute value to whole minutes before splitting it, so the sign appears once and the
// minutes never reach 60. Example: -5.5 gives 330 minutes, shown as -5:30. For -0.004, the minutes
// round to 0 and the text is +0:00 rather than -0:00.
QString TFrmLc::ZoneText(double hours) {
    const long long total = std::llround(std::fabs(hours) * 60.0);
    const QString sign = hours < 0.0 && total != 0 ? QStringLiteral("-") : QStringLiteral("+");
    return sign + QString::number(total / 60) + QStringLiteral(":") +
           QStringLiteral("%1").arg(total % 60, 2, 10, QLatin1Char('0'));
}

// Only stores the values. Initialize applies them and done clears them, so they must be set before
// each showing that needs them.
void TFrmLc::Preselect(int statId, int year) {
    preselectedState_ = statId;
    preselectedYear_ = year;
}

int TFrmLc::CurrentStateId() const { return search_->CurrentId(); }
int TFrmLc::Year() const { return spinRok_->value(); }
// checkedId is -1 when no radio button is checked, and this reads that as index 0.
int TFrmLc::ChoiceIndex() const { return std::max(0, choiceGroup_->checkedId()); }

// Runs the reset with loading_ set, so setting the year and reloading the list call neither
// LoadYear nor OnStateChanged, and the state is shown once at the end. A preselected year is used
// only when the preselected state was found and the year lies in the spin box range. Otherwise the
// first row is selected and the year is the clock's, clamped to that range.
void TFrmLc::Initialize() {
    loading_ = true;
    // Built again so that it uses the store's columns as they are at this showing.
    records_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());
    for (int p = 0; p < 2; ++p)
        for (QDateTimeEdit* e : {start_[p], stop_[p]}) CivilTime::SetUp(e, store_.language(), true);
    memoPozn_->setFont(WindowFonts::TextFont());
    // The warning about changing a code is shown at most once per showing.
    codeWarned_ = false;
    inserting_ = false;
    const int thisYear = Clock::Instance().Now().date().year();
    spinRok_->setValue(std::clamp(thisYear, kFirstYear, kLastYear));
    searchStat_->clear();
    search_->Reload();
    if (preselectedState_ > 0 && search_->SetCurrentId(preselectedState_)) {
        if (preselectedYear_ >= kFirstYear && preselectedYear_ <= kLastYear) spinRok_->setValue(preselectedYear_);
    } else {
        search_->SetFirst();
    }
    pages_->setCurrentIndex(kChangesPage);
    loading_ = false;
    shownState_ = CurrentStateId();
    ShowState(shownState_);
    searchStat_->setFocus(Qt::OtherFocusReason);
}

// The note is written first, while shownState_ and inserting_ still describe the shown state. The
// preselection is then cleared so the next showing starts plain.
void TFrmLc::done(int result) {
    WriteNote();
    // Pending edits that were not saved are dropped.
    inserting_ = false;
    edited_ = false;
    LeaveEu();
    preselectedState_ = 0;
    preselectedYear_ = 0;
    QDialog::done(result);
}

// Focus lost because the window was deactivated or a popup opened leaves the code field open,
// while the note is written on any loss of focus. The event is always passed on to QDialog's
// filter.
bool TFrmLc::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool withinWindow = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (watched == editKod_ && withinWindow) LockCode();
        if (watched == memoPozn_) WriteNote();
    }
    return QDialog::eventFilter(watched, event);
}

// The note is written before shownState_ moves, so text typed for the previous state is stored
// with that state.
void TFrmLc::OnStateChanged(int id) {
    if (loading_) return;
    WriteNote();
    shownState_ = id;
    ShowState(id);
}

// Saves and restores loading_ instead of clearing it, so a call made during Initialize or
// SaveState leaves their flag set. setPlainText fires textChanged, and loading_ keeps that from
// marking the note as edited. A missing row clears every field.
void TFrmLc::ShowState(int id) {
    const bool wasLoading = loading_;
    loading_ = true;
    inserting_ = false;
    edited_ = false;
    const auto rec = records_->Find(id);
    editNazev_->setText(rec ? QString::fromStdString(rec->name) : QString());
    editZona_->SetValue(rec ? rec->zona : 0.0);
    checkEU_->setChecked(rec && rec->skupina == 1);
    editKod_->setText(rec ? QString::fromStdString(rec->kod) : QString());
    editKod_->setReadOnly(true);
    checkKod_->setChecked(false);
    memoPozn_->setPlainText(rec ? QString::fromStdString(rec->note) : QString());
    noteEdited_ = false;
    loading_ = wasLoading;
    ShowHeading();
    LoadYear();
}

void TFrmLc::ShowHeading() {
    // A state that is being entered has no stored row, so its heading is empty.
    const auto rec = inserting_ ? std::nullopt : records_->Find(CurrentStateId());
    if (!rec) {
        labelNadpis_->clear();
        return;
    }
    labelNadpis_->setText(QString::fromStdString(rec->name) + QStringLiteral(", ") + Phrase(1290) +
                          QStringLiteral(" ") + ZoneText(rec->zona));
}

// Starts from a blank year, with both periods at midnight on 1 January, the state's standard zone
// as offset and no choice, and then lays the stored row over it. The choice index is the stored
// kind's numeric value plus one, which SaveYear undoes. A state being entered reads no row.
// LeaveEu at the end drops EU mode and sets which fields are enabled.
void TFrmLc::LoadYear() {
    const bool wasLoading = loading_;
    loading_ = true;
    euMode_ = false;
    const int year = Year();
    const int stat = CurrentStateId();
    const auto rec = records_->Find(stat);
    const double zona = rec ? rec->zona : 0.0;
    const double newYear = EncodeCivil(year, 1, 1);
    for (int p = 0; p < 2; ++p) {
        CivilTime::Set(start_[p], newYear);
        CivilTime::Set(stop_[p], newYear);
        posun_[p]->SetValue(zona);
    }
    int choice = kNoChange;
    if (const auto c = inserting_ ? std::nullopt : records_->Change(stat, year)) {
        choice = static_cast<int>(c->typ) + 1;
        // A whole-year row keeps only its standard offset, shown in the first offset field, and
        // its dates stay at 1 January.
        if (c->typ == TimeChange::Kind::WholeYear) {
            posun_[0]->SetValue(c->standard);
        } else {
            CivilTime::Set(start_[0], c->start1);
            CivilTime::Set(stop_[0], c->stop1);
            posun_[0]->SetValue(c->posun1);
            if (c->typ == TimeChange::Kind::TwoPeriods) {
                CivilTime::Set(start_[1], c->start2);
                CivilTime::Set(stop_[1], c->stop2);
                posun_[1]->SetValue(c->posun2);
            }
        }
    }
    ShowChoice(choice);
    loading_ = wasLoading;
    LeaveEu();
}

void TFrmLc::ShowChoice(int choice) { radio_[choice]->setChecked(true); }

// Fields open by choice index. The first offset opens from kWholeYear on, the first dates from
// kOnePeriod on, and the second period only at kTwoPeriods. Without a stored state, the year
// controls are disabled.
void TFrmLc::EnableYearFields() {
    const auto rec = inserting_ ? std::nullopt : records_->Find(CurrentStateId());
    const bool state = rec.has_value();
    const int choice = ChoiceIndex();
    spinRok_->setEnabled(state);
    for (QRadioButton* r : radio_) r->setEnabled(state);
    buttonUlozRok_->setEnabled(state);
    posun_[0]->setEnabled(state && choice >= kWholeYear);
    start_[0]->setEnabled(state && choice >= kOnePeriod);
    stop_[0]->setEnabled(state && choice >= kOnePeriod);
    for (QWidget* w : {static_cast<QWidget*>(start_[1]), static_cast<QWidget*>(stop_[1]),
                       static_cast<QWidget*>(posun_[1])})
        w->setEnabled(state && choice == kTwoPeriods);
    // In EU mode, the first period shows the rule's values and can be read but not changed.
    start_[0]->setReadOnly(euMode_);
    stop_[0]->setReadOnly(euMode_);
    posun_[0]->SetLocked(euMode_);
    // rec is dereferenced only when state is true, so a missing row is never read here.
    buttonEU_->setEnabled(state && rec->skupina == 1);
    buttonEU_->setText(Phrase(euMode_ ? 1294 : 1282));
    checkVsechny_->setEnabled(euMode_);
}

// Any click on a choice, even on the one already checked, leaves EU mode and reapplies the enabled
// fields.
void TFrmLc::OnChoiceClicked(int /*choice*/) {
    LeaveEu();
}

// Ignored while loading_ is set, so fields filled by code are not clamped. A date typed outside
// the selected year is moved back inside by ZoneChanges::ClampToYear and set again.
void TFrmLc::OnDateEdited(QDateTimeEdit* edit) {
    if (loading_) return;
    const double civil = CivilTime::Get(edit);
    const double inside = ZoneChanges::ClampToYear(civil, Year());
    if (inside != civil) CivilTime::Set(edit, inside);
}

// A press in EU mode leaves it. Otherwise the press works only for a stored state with skupina 1.
// It fills the first period from EuRule for the year and zone while loading_ is set, so the dates
// are not clamped, then checks checkVsechny_.
void TFrmLc::ToggleEu() {
    if (euMode_) {
        LeaveEu();
        return;
    }
    const auto rec = records_->Find(CurrentStateId());
    if (!rec || rec->skupina != 1) return;
    loading_ = true;
    euDays_ = EuRule(Year(), rec->zona);
    ShowChoice(kOnePeriod);
    CivilTime::Set(start_[0], euDays_.start);
    CivilTime::Set(stop_[0], euDays_.stop);
    posun_[0]->SetValue(euDays_.posun);
    loading_ = false;
    euMode_ = true;
    checkVsechny_->setChecked(true);
    EnableYearFields();
}

// Every year load and every choice click calls this, so EU mode does not carry over to another
// year or choice. Clearing checkVsechny_ also keeps SaveYear from writing to the whole group.
void TFrmLc::LeaveEu() {
    euMode_ = false;
    checkVsechny_->setChecked(false);
    EnableYearFields();
}

// Does nothing while a state is entered or when the current ID has no row. With no choice, it
// deletes the year's row after the user agrees, or reports that there is none. Otherwise it builds
// a TimeChange from the fields, lets ZoneChanges::CheckYear refuse it, and writes it.
void TFrmLc::SaveYear() {
    const int stat = CurrentStateId();
    const auto rec = records_->Find(stat);
    if (inserting_ || !rec) return;
    const int year = Year();
    const double zona = rec->zona;
    const int choice = ChoiceIndex();

    if (choice == kNoChange) {
        if (records_->Change(stat, year)) {
            if (Ask(Phrase(1295)) == TFrmDotaz::kYes && StoreWrite([&] { records_->DeleteYear(stat, year); }, Kept::Nothing)) {
                RefreshChange(stat, year);
                emit TablesChanged();
            }
        } else {
            Tell(Phrase(1296));
        }
        LoadYear();
        return;
    }

    TimeChange c;
    c.stat = stat;
    c.rok = year;
    c.typ = static_cast<TimeChange::Kind>(choice - 1);
    // A whole-year change stores its offset as the standard. The period kinds store the state's
    // zone as the standard and keep an offset for each period.
    if (choice == kWholeYear) {
        c.standard = posun_[0]->Value();
    } else {
        c.standard = zona;
        c.start1 = CivilTime::Get(start_[0]);
        c.stop1 = CivilTime::Get(stop_[0]);
        c.posun1 = posun_[0]->Value();
        if (choice == kTwoPeriods) {
            c.start2 = CivilTime::Get(start_[1]);
            c.stop2 = CivilTime::Get(stop_[1]);
            c.posun2 = posun_[1]->Value();
        }
    }
    // Shows the phrase and moves focus to the field that must change, and the year is not saved.
    const auto refuse = [](int phrase, QWidget* focus) {
        Tell(Phrase(phrase));
        focus->setFocus(Qt::OtherFocusReason);
    };
    switch (ZoneChanges::CheckYear(c, zona)) {
        case ZoneChanges::YearCheck::Ok:
            break;
        case ZoneChanges::YearCheck::WholeYearIsStandard:
        case ZoneChanges::YearCheck::FirstIsStandard:
            return refuse(1297, posun_[0]->Hours());
        case ZoneChanges::YearCheck::FirstStartNotBeforeStop:
            return refuse(39, start_[0]);
        case ZoneChanges::YearCheck::SecondStartNotBeforeStop:
            return refuse(39, start_[1]);
        case ZoneChanges::YearCheck::SecondIsStandard:
            return refuse(1297, posun_[1]->Hours());
        case ZoneChanges::YearCheck::SecondInsideFirst:
            return refuse(1298, start_[1]);
    }

    // A failed write leaves the year's fields as entered.
    if (choice != kWholeYear && checkVsechny_->isChecked()) {
        // checkVsechny_ is enabled only in EU mode and is cleared on leaving it, so this branch
        // writes the EU rule for the year to every state in the group. It then refreshes each
        // member's cached change, not only the shown state's.
        if (!StoreWrite([&] { records_->ApplyEuRuleToGroup(year); })) return;
        for (const auto& member : records_->EuGroup()) RefreshChange(member.first, year);
    } else {
        if (!StoreWrite([&] { records_->SaveYear(c); })) return;
        RefreshChange(stat, year);
    }
    emit TablesChanged();
    LoadYear();
}

// Keeps the in-memory ZoneTable in step with the database. A readable stored row replaces the
// cached change, and a missing or unreadable row removes it.
void TFrmLc::RefreshChange(int stat, int year) {
    if (!zones_) return;
    if (const auto c = records_->Change(stat, year))
        zones_->SetChange(*c);
    else
        zones_->RemoveChange(stat, year);
}

// Starts from the table's existing entry so fields not edited here keep their values. It then
// overwrites the ID, zone, skupina and code from the stored row and passes the result to AddState.
void TFrmLc::RefreshZonesOfState(int stat) {
    if (!zones_) return;
    const auto rec = records_->Find(stat);
    if (!rec) return;
    StateRecord z;
    if (const StateRecord* known = zones_->State(stat)) z = *known;
    z.id = stat;
    z.zona = rec->zona;
    z.skupina = rec->skupina;
    z.kod = rec->kod;
    zones_->AddState(z);
}

// An empty name is refused with a message, and an empty code opens the code field instead of
// saving. After a write, the list reloads with loading_ set so the selection change skips
// OnStateChanged, and the saved state is shown once.
void TFrmLc::SaveState() {
    const QString name = editNazev_->text().trimmed();
    const QString kod = editKod_->text().trimmed();
    if (name.isEmpty()) {
        Tell(Phrase(3003));
        editNazev_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (kod.isEmpty()) {
        editKod_->setReadOnly(false);
        checkKod_->setChecked(true);
        editKod_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const double zona = editZona_->Value();
    const bool eu = checkEU_->isChecked();
    // A stored zone the entry range does not cover (Kiritimati's +14:00) is kept when the
    // state's other fields are edited; the range applies to a zone typed in.
    const auto stored = inserting_ ? std::nullopt : records_->Find(CurrentStateId());
    // The stored zone counts as kept only when both the zone and the EU flag are unchanged. A
    // state being entered always goes through StateOffsetAllowed.
    const bool keptZone = stored && stored->zona == zona && stored->skupina == (eu ? 1 : 0);
    if (!keptZone && !ZoneChanges::StateOffsetAllowed(zona, eu)) {
        Tell(Phrase(1353));
        editZona_->Hours()->setFocus(Qt::OtherFocusReason);
        return;
    }
    int id = CurrentStateId();
    if (inserting_) {
        if (!StoreWrite([&] {
                id = records_->Insert(name.toStdString(), zona, eu ? 1 : 0, kod.toStdString(),
                                      memoPozn_->toPlainText().toStdString());
            }))
            return;
        // After a failed insert, inserting_ stays set, so the entered fields remain for another
        // try.
        inserting_ = false;
    } else {
        auto rec = records_->Find(id);
        if (!rec) return;
        rec->name = name.toStdString();
        rec->note = memoPozn_->toPlainText().toStdString();
        rec->zona = zona;
        rec->skupina = eu ? 1 : 0;
        rec->kod = kod.toStdString();
        if (!StoreWrite([&] { records_->Update(*rec); })) return;
    }
    edited_ = false;
    noteEdited_ = false;
    RefreshZonesOfState(id);
    loading_ = true;
    search_->Reload();
    search_->SetCurrentId(id);
    loading_ = false;
    shownState_ = id;
    ShowState(id);
    emit TablesChanged();
}

// Writes the previous state's note first, because WriteNote does nothing once inserting_ is set
// and the new note is saved only by Insert. The code field opens at once, because SaveState
// accepts a state only with a code.
void TFrmLc::NewState() {
    WriteNote();
    loading_ = true;
    inserting_ = true;
    edited_ = false;
    editNazev_->clear();
    editZona_->SetValue(0.0);
    checkEU_->setChecked(false);
    editKod_->clear();
    editKod_->setReadOnly(false);
    checkKod_->setChecked(true);
    memoPozn_->clear();
    noteEdited_ = false;
    loading_ = false;
    ShowHeading();
    LoadYear();
    editNazev_->setFocus(Qt::OtherFocusReason);
}

// While a state is entered or fields are edited, this shows the stored state again and deletes
// nothing. Otherwise ZoneChanges::CheckStateDelete may refuse the state, and the user must agree
// before it is removed.
void TFrmLc::DeleteState() {
    if (inserting_ || edited_) {
        ShowState(CurrentStateId());
        return;
    }
    const int id = CurrentStateId();
    const auto rec = records_->Find(id);
    if (!rec) return;
    switch (records_->CheckStateDelete(id)) {
        case ZoneChanges::StateDeleteCheck::Locked:
            Tell(Phrase(1291));
            return;
        case ZoneChanges::StateDeleteCheck::UsedByPlace:
            Tell(Phrase(1292));
            return;
        case ZoneChanges::StateDeleteCheck::Ok:
            break;
    }
    if (Ask(Phrase(1293) + QStringLiteral(" ") + QString::fromStdString(rec->name) + QStringLiteral("?")) !=
        TFrmDotaz::kYes)
        return;
    if (!StoreWrite([&] { records_->Remove(id); }, Kept::Nothing)) return;
    // shownState_ is cleared so WriteNote cannot write to the deleted ID.
    shownState_ = 0;
    noteEdited_ = false;
    search_->Reload();
    emit TablesChanged();
}

// Unchecking locks the code field and checking opens it. For a stored state, the warning is shown
// once per showing.
void TFrmLc::OnCodeBox(bool checked) {
    if (!checked) {
        LockCode();
        return;
    }
    if (!inserting_ && !codeWarned_) {
        codeWarned_ = true;
        Tell(Phrase(1537));
    }
    editKod_->setReadOnly(false);
    editKod_->setFocus(Qt::OtherFocusReason);
}

void TFrmLc::LockCode() {
    // The code of a state being entered stays open until it is saved.
    if (inserting_) return;
    editKod_->setReadOnly(true);
    checkKod_->setChecked(false);
}

// Writes only a note the user changed and only for a stored state. After a failed write
// noteEdited_ stays set, so the next focus loss, state change or close tries again.
void TFrmLc::WriteNote() {
    if (!noteEdited_ || inserting_ || shownState_ <= 0) return;
    if (!StoreWrite([&] { records_->UpdateNote(shownState_, memoPozn_->toPlainText().toStdString()); })) return;
    noteEdited_ = false;
}

// Once edited_ is set, DeleteState reverts the fields instead of deleting, until the state is
// saved or shown again.
void TFrmLc::MarkEdited() {
    if (!loading_) edited_ = true;
}

}  // namespace orvelan
