/*
 * Edits interpretation texts, grouped into sets. A set is picked in the set grid, and a key is
 * chosen with the kind radio buttons (1..3) and seven lists. The texts that match the key are
 * listed by title; the selected one can be edited, saved, deleted, or a new one started for an
 * unused key. loading_ silences the widget handlers while the code itself changes widgets.
 * inserting_, dirty_ and current_ decide whether an edit is pending. Every action that would leave
 * a pending edit first goes through ConfirmDrop. When that is refused, RestoreLists or a
 * reselection puts back the state recorded by RememberLists.
 */
#include "gui/interpretations/TFrmAstroVyklad.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/AspectKinds.h"
#include "engine/Format.h"
#include "gui/common/Messages.h"
#include "gui/common/StoreWrite.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/common/WindowFonts.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/interpretations/TFrmSada.h"
#include "store/DataStore.h"
#include "store/EngineTables.h"

namespace orvelan {

namespace {

// Index order of the combo_ array: first object, sign, house, the aspect, then second object,
// sign, house; Choice and SetChoice use the same order.
constexpr const char* kComboNames[7] = {"ComboPlaneta1", "ComboZnameni1", "ComboDum1", "ComboAspekt",
                                        "ComboPlaneta2", "ComboZnameni2", "ComboDum2"};

// A one-column, headerless, read-only list whose rows are selected whole, one at a time.
QTableWidget* MakeList(const char* name, QWidget* parent) {
    auto* grid = new QTableWidget(0, 1, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

}  // namespace

TFrmAstroVyklad::TFrmAstroVyklad(DataStore& store, QWidget* parent) : DialogBase("FrmAstroVyklad", parent), store_(store) {
    SetHelpPage(46);
    SetGeometryKey(QStringLiteral("AstroVyklad"), QRect(0, 0, 820, 700));
    // Kept true while widgets are built, so checking the first radio button and filling the combos
    // call no handlers.
    loading_ = true;

    labelSady_ = new QLabel(this);
    gridSady_ = MakeList("GridSady", this);
    gridSady_->setMaximumHeight(110);
    buttonOpravit_ = MakeButton("ButtOpravit", this);
    buttonNova_ = MakeButton("ButtNova", this);
    buttonSmazat_ = MakeButton("ButtSmazat", this);
    connect(gridSady_, &QTableWidget::itemSelectionChanged, this, &TFrmAstroVyklad::OnSetClicked);
    connect(buttonOpravit_, &QPushButton::clicked, this, [this] { OnEditSet(false); });
    connect(buttonNova_, &QPushButton::clicked, this, [this] { OnEditSet(true); });
    connect(buttonSmazat_, &QPushButton::clicked, this, &TFrmAstroVyklad::OnDeleteSet);

    radioTyp_ = new QGroupBox(this);
    radioTyp_->setObjectName(QStringLiteral("RadioTyp"));
    auto* radios = new QHBoxLayout(radioTyp_);
    for (std::size_t i = 0; i < radio_.size(); ++i) {
        radio_[i] = new QRadioButton(radioTyp_);
        radio_[i]->setObjectName(QStringLiteral("RadioTyp_%1").arg(i));
        radios->addWidget(radio_[i]);
        // Only the button turning on calls the handler, so a change of kind gives one call rather
        // than one for each button.
        connect(radio_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on && !loading_) OnKindChanged();
        });
    }
    radio_[0]->setChecked(true);

    groupPrvni_ = new QGroupBox(this);
    groupDruhy_ = new QGroupBox(this);
    auto* prvni = new QGridLayout(groupPrvni_);
    auto* druhy = new QGridLayout(groupDruhy_);
    for (std::size_t i = 0; i < combo_.size(); ++i) {
        // Combos 0..2 belong to the first group, 3 (the aspect) to the dialog itself, and 4..6 to
        // the second group.
        QWidget* owner = i < 3 ? groupPrvni_ : i == 3 ? static_cast<QWidget*>(this) : groupDruhy_;
        labels_[i] = new QLabel(owner);
        combo_[i] = new QComboBox(owner);
        combo_[i]->setObjectName(QString::fromLatin1(kComboNames[i]));
        combo_[i]->setEditable(false);
        combo_[i]->setMaxVisibleItems(24);
        // The object lists hold long lot names: they keep a fixed width and open wider.
        if (i == 0 || i == 4) {
            combo_[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo_[i]->setMinimumContentsLength(18);
        } else {
            combo_[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        }
        connect(combo_[i], qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            if (!loading_) OnListChanged();
        });
    }
    // Each group is a grid with labels in row 0 and combos in row 1; label and combo 3 go into the
    // separate aspect column instead.
    for (int i = 0; i < 3; ++i) {
        prvni->addWidget(labels_[static_cast<std::size_t>(i)], 0, i);
        prvni->addWidget(combo_[static_cast<std::size_t>(i)], 1, i);
        druhy->addWidget(labels_[static_cast<std::size_t>(i + 4)], 0, i);
        druhy->addWidget(combo_[static_cast<std::size_t>(i + 4)], 1, i);
    }
    prvni->setColumnStretch(0, 2);
    druhy->setColumnStretch(0, 2);
    auto* aspekt = new QVBoxLayout;
    aspekt->addStretch(1);
    aspekt->addWidget(labels_[3]);
    aspekt->addWidget(combo_[3]);

    labelVyklady_ = new QLabel(this);
    gridTitul_ = MakeList("GridTitul", this);
    connect(gridTitul_, &QTableWidget::itemSelectionChanged, this, &TFrmAstroVyklad::OnTitleRow);
    labelTitul_ = new QLabel(this);
    editTitul_ = new QLineEdit(this);
    editTitul_->setObjectName(QStringLiteral("EditTitul"));
    editTitul_->setMaxLength(255);
    labelText_ = new QLabel(this);
    memoVyklad_ = new QPlainTextEdit(this);
    memoVyklad_->setObjectName(QStringLiteral("MemoVyklad"));
    // textEdited fires only for typing, but textChanged also fires for setPlainText, so the
    // loading_ guard is what keeps ShowRow from marking the text dirty.
    connect(editTitul_, &QLineEdit::textEdited, this, [this] {
        if (loading_) return;
        dirty_ = true;
        UpdateButtons();
    });
    connect(memoVyklad_, &QPlainTextEdit::textChanged, this, [this] {
        if (loading_) return;
        dirty_ = true;
        UpdateButtons();
    });

    buttonSave_ = MakeButton("ButtUloz", this);
    buttonCancel_ = MakeButton("ButtZrus", this);
    buttonDelete_ = MakeButton("ButtSmaz", this);
    buttonNew_ = MakeButton("ButtNovy", this);
    buttonHelp_ = MakeHelpButton();
    buttonClose_ = MakeButton("ButtZavrit", this);
    connect(buttonSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { Discard(); });
    connect(buttonDelete_, &QPushButton::clicked, this, &TFrmAstroVyklad::OnDelete);
    connect(buttonNew_, &QPushButton::clicked, this, &TFrmAstroVyklad::OnNew);
    // Closing goes through reject and so through the done override, which asks about pending
    // edits.
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::reject);

    auto* sets = new QGridLayout;
    sets->addWidget(labelSady_, 0, 0);
    sets->addWidget(gridSady_, 1, 0, 3, 1);
    sets->addWidget(buttonOpravit_, 1, 1);
    sets->addWidget(buttonNova_, 2, 1);
    sets->addWidget(buttonSmazat_, 3, 1);
    sets->addWidget(radioTyp_, 1, 2, 3, 1);
    sets->setColumnStretch(0, 3);
    sets->setColumnStretch(2, 2);
    auto* key = new QHBoxLayout;
    key->addWidget(groupPrvni_, 3);
    key->addLayout(aspekt, 1);
    key->addWidget(groupDruhy_, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {buttonSave_, buttonCancel_, buttonDelete_, buttonNew_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(buttonHelp_);
    buttons->addWidget(buttonClose_);
    auto* titul = new QHBoxLayout;
    titul->addWidget(labelTitul_);
    titul->addWidget(editTitul_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sets);
    layout->addLayout(key);
    layout->addWidget(labelVyklady_);
    layout->addWidget(gridTitul_, 1);
    layout->addLayout(titul);
    layout->addWidget(labelText_);
    layout->addWidget(memoVyklad_, 2);
    layout->addLayout(buttons);
    loading_ = false;
}

// Created on first use with this dialog as parent, then reused for every later edit of a set.
TFrmSada& TFrmAstroVyklad::SetEditor() {
    if (!setEditor_) setEditor_ = new TFrmSada(store_, this);
    return *setEditor_;
}

QString TFrmAstroVyklad::ObjectName(int id) const { return ObjectNames::Name(minorBodies_, UiContext::Phrases(), id); }

// Also refills the lists, so the item names follow the interface language. The group titles depend
// on the current kind, as in OnKindChanged.
void TFrmAstroVyklad::SetCaptions() {
    setWindowTitle(Phrase(526));
    const QString colon = QStringLiteral(":");
    labelSady_->setText(Phrase(527) + colon);
    buttonOpravit_->setText(Phrase(1229));
    buttonNova_->setText(Phrase(479));
    buttonSmazat_->setText(Phrase(1230));
    radioTyp_->setTitle(Phrase(1081));
    radio_[0]->setText(Phrase(523));
    radio_[1]->setText(Phrase(525));
    radio_[2]->setText(Phrase(331));
    const int typ = Choice().typ;
    groupPrvni_->setTitle(Phrase(typ == 1 ? 1231 : typ == 2 ? 1240 : 1241) + colon);
    groupDruhy_->setTitle(typ == 1 ? Phrase(1235) : Phrase(1231) + colon);
    const int captions[7] = {309, 335, 334, 528, 309, 335, 334};
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(Phrase(captions[i]) + colon);
    labelVyklady_->setText(Phrase(441) + colon);
    labelTitul_->setText(Phrase(1232) + colon);
    labelText_->setText(Phrase(1431) + colon);
    buttonSave_->setText(Phrase(299));
    buttonCancel_->setText(Phrase(1233));
    buttonDelete_->setText(Phrase(1148));
    buttonNew_->setText(Phrase(443));
    buttonHelp_->setText(Phrase(1661));
    buttonClose_->setText(Phrase(1029));
    FillLists();
}

void TFrmAstroVyklad::FillLists() {
    // The minor bodies are loaded once. If loading throws, the vector stays empty, and the load is
    // tried again on the next fill.
    if (minorBodies_.empty()) {
        try {
            minorBodies_ = EngineTables::LoadMinorBodies(store_.files().program());
        } catch (const std::exception&) {
            // The minor bodies are then listed without names.
        }
    }
    // The previous loading_ value is restored, not cleared, so callers that already set it stay
    // silenced.
    const bool wasLoading = loading_;
    loading_ = true;
    std::array<int, 7> kept{};
    // currentIndex is -1 for an empty combo, so the clamp keeps the first fill at item 0.
    for (std::size_t i = 0; i < combo_.size(); ++i) kept[i] = std::max(0, combo_[i]->currentIndex());
    for (std::size_t i = 0; i < combo_.size(); ++i) {
        QComboBox* c = combo_[i];
        c->clear();
        const bool object = i == 0 || i == 4;
        // Item 0 of each list is a general entry, so every real value's index equals its number,
        // e.g. sign 3 is index 3.
        c->addItem(Phrase(object ? 1143 : 520));
        if (object)
            for (int id = 1; id <= obj::Count; ++id) c->addItem(ObjectName(id));
        else if (i == 1 || i == 5)
            for (int s = 1; s <= 12; ++s) c->addItem(Phrase(857 + s));
        else if (i == 3)
            for (int a = 1; a <= kAspectKindCount; ++a) c->addItem(QString::fromStdString(AspectName(UiContext::Phrases(), a)));
        else
            for (int h = 1; h <= 12; ++h) c->addItem(QString::fromStdString(RomanNumeral(h)));
        // A kept index beyond the new list's length falls back to item 0.
        c->setCurrentIndex(kept[i] < c->count() ? kept[i] : 0);
    }
    loading_ = wasLoading;
}

// Resets to kind 1 with every list at item 0 and no pending edit. It then loads the sets and
// records the lists as the restore point. Refilter comes last, so a refused change later reverts
// to this state.
void TFrmAstroVyklad::Initialize() {
    memoVyklad_->setFont(WindowFonts::TextFont());
    loading_ = true;
    radio_[0]->setChecked(true);
    for (QComboBox* c : combo_) c->setCurrentIndex(0);
    loading_ = false;
    SetCaptions();  // the labels of kind 1
    inserting_ = false;
    dirty_ = false;
    FillSets();
    RememberLists();
    Refilter();
    gridSady_->setFocus();
}

// Kind 1 is the default when neither of the other two buttons is checked, and each list index is
// clamped to at least 0.
TextChoice TFrmAstroVyklad::Choice() const {
    TextChoice c;
    c.typ = radio_[1]->isChecked() ? 2 : radio_[2]->isChecked() ? 3 : 1;
    c.object1 = std::max(0, combo_[0]->currentIndex());
    c.sign1 = std::max(0, combo_[1]->currentIndex());
    c.house1 = std::max(0, combo_[2]->currentIndex());
    c.aspect = std::max(0, combo_[3]->currentIndex());
    c.object2 = std::max(0, combo_[4]->currentIndex());
    c.sign2 = std::max(0, combo_[5]->currentIndex());
    c.house2 = std::max(0, combo_[6]->currentIndex());
    return c;
}

// loading_ is not set, so each change made here runs the same handlers as a choice made by the
// user.
void TFrmAstroVyklad::SetChoice(const TextChoice& choice) {
    if (Choice().typ != choice.typ) RadioTyp(choice.typ)->setChecked(true);
    const int values[7] = {choice.object1, choice.sign1, choice.house1, choice.aspect,
                           choice.object2, choice.sign2, choice.house2};
    for (std::size_t i = 0; i < combo_.size(); ++i) combo_[i]->setCurrentIndex(values[i]);
}

// dirty_ counts only while a stored row is shown; with current_ at -1 the fields are read-only.
bool TFrmAstroVyklad::Pending() const { return inserting_ || (dirty_ && current_ >= 0); }

// setTables_ is rebuilt in step with the grid rows, so row i's table is setTables_[i]. The current
// set's row is selected under loading_, which keeps OnSetClicked from running.
void TFrmAstroVyklad::FillSets() {
    const auto sets = store_.interpretationSets().List();
    const std::string current = store_.interpretationSets().currentTable();
    loading_ = true;
    setTables_.clear();
    gridSady_->setRowCount(static_cast<int>(sets.size()));
    int selected = -1;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        gridSady_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(QString::fromStdString(sets[i].Nazev)));
        setTables_.push_back(sets[i].Tbl);
        if (sets[i].Tbl == current) selected = static_cast<int>(i);
    }
    gridSady_->clearSelection();
    if (selected >= 0) gridSady_->selectRow(selected);
    gridSady_->resizeRowsToContents();
    loading_ = false;
}

void TFrmAstroVyklad::RememberLists() {
    previousTyp_ = Choice().typ;
    for (std::size_t i = 0; i < combo_.size(); ++i) previous_[i] = combo_[i]->currentIndex();
}

// previousTyp_ runs 1..3 and maps to radio_[previousTyp_ - 1]. Everything happens under loading_,
// so the revert calls no handlers.
void TFrmAstroVyklad::RestoreLists() {
    loading_ = true;
    radio_[static_cast<std::size_t>(previousTyp_ - 1)]->setChecked(true);
    for (std::size_t i = 0; i < combo_.size(); ++i) combo_[i]->setCurrentIndex(previous_[i]);
    loading_ = false;
}

// True when nothing is pending. "Yes" returns the result of Save, which is false when the text or
// title is blank or the write fails. "No" drops the edit. Any other answer keeps the edit and
// returns false.
bool TFrmAstroVyklad::ConfirmDrop() {
    if (!Pending()) return true;
    const int answer = Ask(Phrase(3862));
    if (answer == TFrmDotaz::kYes) return Save();
    if (answer == TFrmDotaz::kNo) {
        inserting_ = false;
        dirty_ = false;
        return true;
    }
    return false;
}

void TFrmAstroVyklad::OnListChanged() {
    if (!ConfirmDrop()) {
        RestoreLists();
        return;
    }
    RememberLists();
    Refilter();
}

// A change of kind that is allowed puts all seven lists back to item 0 before the texts are listed
// again.
void TFrmAstroVyklad::OnKindChanged() {
    if (!ConfirmDrop()) {
        RestoreLists();
        return;
    }
    loading_ = true;
    for (QComboBox* c : combo_) c->setCurrentIndex(0);
    loading_ = false;
    const int typ = Choice().typ;
    groupPrvni_->setTitle(Phrase(typ == 1 ? 1231 : typ == 2 ? 1240 : 1241) + QStringLiteral(":"));
    groupDruhy_->setTitle(typ == 1 ? Phrase(1235) : Phrase(1231) + QStringLiteral(":"));
    RememberLists();
    Refilter();
}

// Clears inserting_ and dirty_ without asking, so callers run ConfirmDrop first when an edit may
// be pending. keepRow 0 means none. Otherwise the row with that rowid is shown, else the first
// row, or nothing when no text matches.
void TFrmAstroVyklad::Refilter(std::int64_t keepRow) {
    inserting_ = false;
    dirty_ = false;
    const std::string table = store_.interpretationSets().currentTable();
    rows_.clear();
    // rows_ is cleared first, so the grid is empty unless this lookup fills it.
    StoreWrite([&] { rows_ = InterpretationEditing(store_.files().texty()).Matching(table, KeyOf(Choice())); });
    loading_ = true;
    gridTitul_->clearSelection();
    gridTitul_->setRowCount(static_cast<int>(rows_.size()));
    int show = rows_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        gridTitul_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(QString::fromStdString(rows_[i].Titul)));
        if (keepRow != 0 && rows_[i].rowid == keepRow) show = static_cast<int>(i);
    }
    loading_ = false;
    ShowRow(show);
}

// An index of -1 clears the fields and makes them read-only. loading_ keeps the text setters from
// setting dirty_.
void TFrmAstroVyklad::ShowRow(int index) {
    current_ = index;
    loading_ = true;
    if (index >= 0) {
        gridTitul_->selectRow(index);
        const InterpretationText& row = rows_[static_cast<std::size_t>(index)];
        editTitul_->setText(QString::fromStdString(row.Titul));
        memoVyklad_->setPlainText(QString::fromStdString(row.Vyklad));
    } else {
        gridTitul_->clearSelection();
        editTitul_->clear();
        memoVyklad_->clear();
    }
    loading_ = false;
    dirty_ = false;
    SetEditable(index >= 0);
    UpdateButtons();
}

void TFrmAstroVyklad::SetEditable(bool on) {
    editTitul_->setReadOnly(!on);
    memoVyklad_->setReadOnly(!on);
}

// Queries the store on each call, including on every keystroke. "New" needs no text with exactly
// this key and a key IsValidNewKey accepts. "Delete" needs a shown stored row and no insert under
// way.
void TFrmAstroVyklad::UpdateButtons() {
    const TextKey key = KeyOf(Choice());
    int exact = 0;
    StoreWrite([&] { exact = InterpretationEditing(store_.files().texty()).CountExact(store_.interpretationSets().currentTable(), key); });
    buttonNew_->setEnabled(!inserting_ && exact == 0 && IsValidNewKey(key));
    buttonDelete_->setEnabled(!inserting_ && current_ >= 0);
    buttonSave_->setEnabled(Pending());
    buttonCancel_->setEnabled(Pending());
}

void TFrmAstroVyklad::OnTitleRow() {
    if (loading_) return;
    const auto selected = gridTitul_->selectionModel()->selectedRows();
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    if (row == current_ || row < 0) return;
    // The rowid is read before ConfirmDrop, because a save there calls Refilter and rebuilds
    // rows_.
    const std::int64_t wanted = rows_[static_cast<std::size_t>(row)].rowid;
    if (!ConfirmDrop()) {
        loading_ = true;
        gridTitul_->clearSelection();
        // On refusal the previously shown row is selected again, under loading_ so this handler
        // does not run again.
        if (current_ >= 0) gridTitul_->selectRow(current_);
        loading_ = false;
        return;
    }
    // A save lists the texts again: the chosen one is looked up by its row.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].rowid == wanted) ShowRow(static_cast<int>(i));
}

// Choosing the current set does nothing. On refusal FillSets reselects the current set's row.
void TFrmAstroVyklad::OnSetClicked() {
    if (loading_) return;
    const auto selected = gridSady_->selectionModel()->selectedRows();
    if (selected.isEmpty()) return;
    const std::string table = setTables_[static_cast<std::size_t>(selected.first().row())];
    if (table == store_.interpretationSets().currentTable()) return;
    if (!ConfirmDrop()) {
        FillSets();
        return;
    }
    StoreWrite([&] { store_.interpretationSets().Select(table); });
    Refilter();
}

// The key is fixed in insertKey_ when the insert starts. The title is prefilled from the choice,
// and current_ is set to -1 so "Delete" is disabled.
void TFrmAstroVyklad::OnNew() {
    const TextKey key = KeyOf(Choice());
    if (!IsValidNewKey(key)) return;
    if (!ConfirmDrop()) return;
    inserting_ = true;
    insertKey_ = key;
    current_ = -1;
    loading_ = true;
    gridTitul_->clearSelection();
    editTitul_->setText(ProposedTitle(Choice(), [this](int id) { return ObjectName(id); }));
    memoVyklad_->clear();
    loading_ = false;
    SetEditable(true);
    UpdateButtons();
    memoVyklad_->setFocus();
}

// Nothing pending counts as success. A blank text, then a blank title, moves focus to that field
// and fails. After a write, Refilter(row) shows the saved row.
bool TFrmAstroVyklad::Save() {
    if (!Pending()) return true;
    const QString text = memoVyklad_->toPlainText();
    const QString title = editTitul_->text();
    if (text.trimmed().isEmpty()) {
        memoVyklad_->setFocus();
        return false;
    }
    if (title.trimmed().isEmpty()) {
        editTitul_->setFocus();
        return false;
    }
    const std::string table = store_.interpretationSets().currentTable();
    InterpretationEditing editing(store_.files().texty());
    std::int64_t row = 0;
    const bool ok = StoreWrite([&] {
        if (inserting_) {
            row = editing.Insert(table, insertKey_, title.toStdString(), text.toStdString());
        } else {
            // current_ is at least 0 here, because Pending without inserting_ requires it.
            row = rows_[static_cast<std::size_t>(current_)].rowid;
            editing.UpdateText(table, row, title.toStdString(), text.toStdString());
        }
    });
    if (!ok) {
        memoVyklad_->setFocus();
        return false;
    }
    Refilter(row);
    return true;
}

// After an insert it shows the first listed text or none; otherwise it reloads the shown row's
// stored title and text.
void TFrmAstroVyklad::Discard() {
    const bool wasInserting = inserting_;
    inserting_ = false;
    dirty_ = false;
    ShowRow(wasInserting ? (rows_.empty() ? -1 : 0) : current_);
}

// Every way of closing passes here; a refused ConfirmDrop keeps the dialog open.
void TFrmAstroVyklad::done(int result) {
    if (!ConfirmDrop()) return;
    inserting_ = false;
    dirty_ = false;
    DialogBase::done(result);
}

// A failed removal returns without listing the texts again.
void TFrmAstroVyklad::OnDelete() {
    if (current_ < 0 || inserting_) return;
    if (Ask(Phrase(1239)) != TFrmDotaz::kYes) return;
    const std::int64_t row = rows_[static_cast<std::size_t>(current_)].rowid;
    const std::string table = store_.interpretationSets().currentTable();
    if (!StoreWrite([&] { InterpretationEditing(store_.files().texty()).Remove(table, row); })) return;
    Refilter();
}

// A new set is asked for with an empty table name. After the editor closes, the sets and texts are
// listed again.
void TFrmAstroVyklad::OnEditSet(bool newSet) {
    if (!ConfirmDrop()) return;
    TFrmSada& editor = SetEditor();
    editor.Prepare(newSet ? std::string() : store_.interpretationSets().currentTable());
    editor.exec();
    FillSets();
    Refilter();
}

// Deleting the only set is refused here and again by DeleteSet's LastSet result. After a deletion
// the set named in `replacement` becomes current.
void TFrmAstroVyklad::OnDeleteSet() {
    if (!ConfirmDrop()) return;
    if (store_.interpretationSets().List().size() <= 1) {
        Tell(Phrase(1236));
        return;
    }
    if (Ask(Phrase(1234)) != TFrmDotaz::kYes) return;
    const std::string table = store_.interpretationSets().currentTable();
    std::string replacement;
    auto refusal = InterpretationEditing::DeleteRefusal::None;
    if (!StoreWrite([&] { refusal = InterpretationEditing(store_.files().texty()).DeleteSet(table, &replacement); }))
        return;
    if (refusal == InterpretationEditing::DeleteRefusal::LastSet) {
        Tell(Phrase(1236));
        return;
    }
    if (refusal == InterpretationEditing::DeleteRefusal::NotASet) {
        Tell(Phrase(3863));
        return;
    }
    StoreWrite([&] { store_.interpretationSets().Select(replacement); });
    FillSets();
    Refilter();
}

}  // namespace orvelan
