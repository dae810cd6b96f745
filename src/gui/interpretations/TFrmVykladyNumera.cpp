/*
 * An editor for numerology texts, keyed by kind (1 or 2), number 1..9 and count 0..9. Any change
 * of a key control runs Filter, which looks the key up through NumerologyTexts and fills the title
 * and text. The fields are editable only when a row exists or New was pressed. Save inserts or
 * updates, and Delete removes the row after a confirmation; both then run Filter again, which also
 * ends insert mode. loading_ holds back the control reactions while the key controls are set by
 * code.
 */
#include "gui/interpretations/TFrmVykladyNumera.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/common/Messages.h"
#include "gui/common/TFrmDotaz.h"
#include "gui/common/UiContext.h"
#include "gui/common/WindowFonts.h"
#include "store/DataStore.h"
#include "store/NumerologyTexts.h"

namespace orvelan {

TFrmVykladyNumera::TFrmVykladyNumera(DataStore& store, QWidget* parent) : DialogBase("FrmVykladyNumera", parent), store_(store) {
    SetHelpPage(52);
    SetGeometryKey(QStringLiteral("VykladyNumera"), QRect(0, 0, 640, 520));
    // setChecked on the first radio button below fires toggled before the combos exist, and
    // without this flag Filter would run on null combos.
    loading_ = true;  // no filtering until every control exists
    radioTyp1_ = new QGroupBox(this);
    radioTyp1_->setObjectName(QStringLiteral("RadioTyp1"));
    auto* radios = new QHBoxLayout(radioTyp1_);
    for (int i = 0; i < 2; ++i) {
        radio_[i] = new QRadioButton(radioTyp1_);
        radio_[i]->setObjectName(QStringLiteral("RadioTyp1_%1").arg(i));
        radios->addWidget(radio_[i]);
        // Switching the kind toggles both buttons, and only the one turned on filters, so each
        // switch gives one lookup.
        connect(radio_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on && !loading_) Filter();
        });
    }
    radio_[0]->setChecked(true);
    labelCislo_ = new QLabel(this);
    comboCislo_ = new QComboBox(this);
    comboCislo_->setObjectName(QStringLiteral("ComboCislo"));
    for (int n = 1; n <= 9; ++n) comboCislo_->addItem(QString::number(n));
    labelKrat_ = new QLabel(this);
    comboKrat_ = new QComboBox(this);
    comboKrat_->setObjectName(QStringLiteral("ComboKrat"));
    // The combo's index equals the count: item k reads "kx".
    for (int k = 0; k <= 9; ++k) comboKrat_->addItem(QString::number(k) + QStringLiteral("x"));
    connect(comboCislo_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!loading_) Filter();
    });
    connect(comboKrat_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        if (!loading_) Filter();
    });
    labelTitul_ = new QLabel(this);
    editTitul_ = new QLineEdit(this);
    editTitul_->setObjectName(QStringLiteral("EditTitul"));
    labelText_ = new QLabel(this);
    memoText_ = new QPlainTextEdit(this);
    memoText_->setObjectName(QStringLiteral("MemoText"));

    buttonNew_ = MakeButton("ButtNovy", this);
    buttonSave_ = MakeButton("ButtUloz", this);
    buttonDiscard_ = MakeButton("ButtZrus", this);
    buttonDelete_ = MakeButton("ButtSmaz", this);
    buttonHelp_ = MakeHelpButton();
    buttonClose_ = MakeButton("ButtZavrit", this);
    connect(buttonNew_, &QPushButton::clicked, this, &TFrmVykladyNumera::OnNew);
    connect(buttonSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(buttonDiscard_, &QPushButton::clicked, this, [this] { Discard(); });
    connect(buttonDelete_, &QPushButton::clicked, this, &TFrmVykladyNumera::OnDelete);
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::reject);

    auto* key = new QGridLayout;
    key->addWidget(radioTyp1_, 0, 0, 1, 4);
    key->addWidget(labelCislo_, 1, 0);
    key->addWidget(comboCislo_, 1, 1);
    key->addWidget(labelKrat_, 1, 2);
    key->addWidget(comboKrat_, 1, 3);
    key->addWidget(labelTitul_, 2, 0);
    key->addWidget(editTitul_, 2, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {buttonNew_, buttonSave_, buttonDiscard_, buttonDelete_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(buttonHelp_);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(key);
    layout->addWidget(labelText_);
    layout->addWidget(memoText_, 1);
    layout->addLayout(buttons);
    loading_ = false;
}

void TFrmVykladyNumera::SetCaptions() {
    setWindowTitle(Phrase(436));
    radioTyp1_->setTitle(Phrase(437));
    radio_[0]->setText(Phrase(438));
    radio_[1]->setText(Phrase(439));
    labelCislo_->setText(Phrase(434) + QStringLiteral(":"));
    labelKrat_->setText(Phrase(440));
    labelTitul_->setText(Phrase(1232) + QStringLiteral(":"));
    labelText_->setText(Phrase(1431) + QStringLiteral(":"));
    buttonNew_->setText(Phrase(443));
    buttonSave_->setText(Phrase(299));
    buttonDiscard_->setText(Phrase(1233));
    buttonDelete_->setText(Phrase(442));
    buttonHelp_->setText(Phrase(1661));
    buttonClose_->setText(Phrase(1029));
}

void TFrmVykladyNumera::Initialize() {
    memoText_->setFont(WindowFonts::TextFont());
    // The first lookup, for the default key of kind 1 and number 1.
    Filter();
}

// The three control changes would each filter, so they run under loading_ and one Filter follows.
// Any typ other than 2 selects kind 1, and a krat outside 0..9 becomes 0.
void TFrmVykladyNumera::SelectKey(int typ, int cislo, int krat) {
    loading_ = true;
    radio_[typ == 2 ? 1 : 0]->setChecked(true);
    comboCislo_->setCurrentIndex(cislo - 1);
    comboKrat_->setCurrentIndex(krat >= 0 && krat <= 9 ? krat : 0);
    loading_ = false;
    Filter();
}

int TFrmVykladyNumera::Typ() const { return radio_[1]->isChecked() ? 2 : 1; }
// Kind 1 rows are always keyed with count 0, whatever the combo shows. Kind 2 uses the combo's
// index.
int TFrmVykladyNumera::Krat() const { return Typ() == 2 ? comboKrat_->currentIndex() : 0; }

void TFrmVykladyNumera::SetEditable(bool on) {
    editTitul_->setReadOnly(!on);
    memoText_->setReadOnly(!on);
}

// Any unsaved edit is replaced by the stored row, or by empty fields when the key has none.
void TFrmVykladyNumera::Filter() {
    inserting_ = false;
    comboKrat_->setEnabled(Typ() == 2);
    NumerologyTexts texts(store_.files().texty(), store_.columns());
    const auto row = texts.Find(Typ(), comboCislo_->currentIndex() + 1, Krat());
    hasRow_ = row.has_value();
    loading_ = true;
    editTitul_->setText(row ? QString::fromStdString(row->Titul) : QString());
    memoText_->setPlainText(row ? QString::fromStdString(row->Text) : QString());
    loading_ = false;
    // Without a row the fields stay read-only until New, so nothing can be typed for a key that
    // has no row.
    SetEditable(hasRow_);
    buttonNew_->setEnabled(!hasRow_);
    buttonDelete_->setEnabled(hasRow_);
}

// New only acts on a key with no row, and it proposes a title. For kind 2, number 3 and count 2,
// the title is Phrase(434) followed by " 3: 2x".
void TFrmVykladyNumera::OnNew() {
    if (hasRow_) return;
    inserting_ = true;
    const int n = comboCislo_->currentIndex() + 1;
    editTitul_->setText(Typ() == 1 ? Phrase(166) + QStringLiteral(" ") + QString::number(n)
                                   : Phrase(434) + QStringLiteral(" ") + QString::number(n) + QStringLiteral(": ") +
                                         QString::number(Krat()) + QStringLiteral("x"));
    memoText_->clear();
    SetEditable(true);
    buttonNew_->setEnabled(false);
    memoText_->setFocus();
}

bool TFrmVykladyNumera::Save() {
    // Nothing is pending when no row is shown and New was not pressed, so this counts as success.
    if (!inserting_ && !hasRow_) return true;
    // An empty or blank title or text moves the focus there and returns false without writing.
    if (editTitul_->text().trimmed().isEmpty()) {
        editTitul_->setFocus();
        return false;
    }
    if (memoText_->toPlainText().trimmed().isEmpty()) {
        memoText_->setFocus();
        return false;
    }
    NumerologyTexts texts(store_.files().texty(), store_.columns());
    const NumerologyText row{Typ(), comboCislo_->currentIndex() + 1, Krat(), editTitul_->text().toStdString(),
                             memoText_->toPlainText().toStdString()};
    // The row is written under the key the controls show now.
    if (inserting_)
        texts.Insert(row);
    else
        texts.Update(row);
    // The reload sets hasRow_ after an insert and updates the buttons to match.
    Filter();
    return true;
}

void TFrmVykladyNumera::Discard() { Filter(); }

void TFrmVykladyNumera::done(int result) {
    // Every close, by Close or by any other done() call, first drops unsaved edits.
    Discard();
    DialogBase::done(result);
}

void TFrmVykladyNumera::OnDelete() {
    if (!hasRow_) return;
    // The row is removed only on an explicit Yes.
    if (Ask(Phrase(1239)) != TFrmDotaz::kYes) return;
    NumerologyTexts texts(store_.files().texty(), store_.columns());
    texts.Remove(Typ(), comboCislo_->currentIndex() + 1, Krat());
    Filter();
}

}  // namespace orvelan
