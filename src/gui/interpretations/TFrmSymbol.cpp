/*
 * Modal editor for the note of one degree in one of three systems. The radio buttons choose the
 * system (1..3) and the spin box the degree (0..359); the sign combo jumps to a sign's first
 * degree. typ_ and uhel_ hold the key whose note is in the memo. On a key change, OnKey writes a
 * changed note through PostEdit before loading the new key, and puts the old key back on the
 * controls if the write fails. loading_ marks changes made by the code, so they neither call OnKey
 * nor mark the memo as modified.
 */
#include "gui/interpretations/TFrmSymbol.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gui/common/StoreWrite.h"
#include "gui/common/UiContext.h"
#include "gui/common/WindowFonts.h"
#include "store/DataStore.h"
#include "store/TextEditStores.h"

namespace orvelan {

TFrmSymbol::TFrmSymbol(DataStore& store, QWidget* parent) : DialogBase("FrmSymbol", parent), store_(store) {
    setModal(true);
    SetGeometryKey(QStringLiteral("Symbol"), QRect(0, 0, 560, 420));
    group_ = new QGroupBox(this);
    group_->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radios = new QVBoxLayout(group_);
    for (int i = 0; i < 3; ++i) {
        radio_[i] = new QRadioButton(group_);
        radio_[i]->setObjectName(QStringLiteral("RadioSystem%1").arg(i + 1));
        radios->addWidget(radio_[i]);
        // The radio being switched off also emits toggled, so only the one switched on calls
        // OnKey.
        connect(radio_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) OnKey();
        });
    }
    labelDegree_ = new QLabel(this);
    spin_ = new QSpinBox(this);
    spin_->setObjectName(QStringLiteral("SpinEdit1"));
    spin_->setRange(0, 359);
    labelDegree_->setBuddy(spin_);
    labelSign_ = new QLabel(this);
    sign_ = new QComboBox(this);
    sign_->setObjectName(QStringLiteral("ComboZnameni"));
    labelSign_->setBuddy(sign_);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("DBMemo1"));
    buttonClose_ = MakeButton("ButtonZavrit", this);
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::accept);
    // Every spin change is a possible new key.
    connect(spin_, &QSpinBox::valueChanged, this, [this] { OnKey(); });
    connect(sign_, &QComboBox::activated, this, [this](int index) {
        // A sign stands for its first degree.
        if (index >= 0) spin_->setValue(30 * index);
    });
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        // Only the user's typing marks the note as modified, not the text put in by Load.
        if (!loading_) modified_ = true;
    });

    auto* keys = new QVBoxLayout;
    keys->addWidget(group_);
    keys->addWidget(labelDegree_);
    keys->addWidget(spin_);
    keys->addWidget(labelSign_);
    keys->addWidget(sign_);
    keys->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(keys);
    top->addWidget(memo_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

int TFrmSymbol::System() const {
    for (int i = 0; i < 3; ++i)
        if (radio_[i]->isChecked()) return i + 1;
    // Falls back to system 1 when no radio is checked.
    return 1;
}

void TFrmSymbol::SetCaptions() {
    setWindowTitle(Phrase(558));
    group_->setTitle(Phrase(560));
    for (int i = 0; i < 3; ++i) radio_[i]->setText(Phrase(561 + i));
    labelDegree_->setText(Phrase(654) + QStringLiteral(":"));
    labelSign_->setText(Phrase(1582) + QStringLiteral(":"));
    // The current sign survives reloading the names. Before the first fill the index is −1 and the
    // spin value picks the sign; for example, 75 gives index 2.
    const int current = sign_->currentIndex();
    sign_->clear();
    for (int z = 0; z < 12; ++z) sign_->addItem(Phrase(858 + z));
    sign_->setCurrentIndex(current >= 0 ? current : spin_->value() / 30);
    buttonClose_->setText(Phrase(1029));
}

void TFrmSymbol::Initialize() {
    memo_->setFont(WindowFonts::TextFont());
    // Set so that these control changes do not call OnKey against the old key.
    loading_ = true;
    radio_[0]->setChecked(true);
    spin_->setValue(0);
    loading_ = false;
    typ_ = 1;
    uhel_ = 0;
    modified_ = false;
    Load();
}

void TFrmSymbol::OnKey() {
    if (loading_) return;
    const int typ = System(), uhel = spin_->value();
    // Nothing to do when the key has not changed, for example after picking the sign the degree
    // already lies in.
    if (typ == typ_ && uhel == uhel_) return;
    if (!PostEdit()) {
        // The note stays on its key, so that it can be written again.
        loading_ = true;
        // typ_ is 1..3, so typ_ − 1 indexes radio_.
        radio_[typ_ - 1]->setChecked(true);
        spin_->setValue(uhel_);
        loading_ = false;
        return;
    }
    typ_ = typ;
    uhel_ = uhel;
    Load();
}

void TFrmSymbol::Load() {
    // The sign follows the degree; for example, 359 / 30 gives index 11.
    sign_->setCurrentIndex(uhel_ / 30);
    DegreeSymbolStore repo(store_.files().texty(), store_.columns());
    // Makes sure the key's record exists before reading it. This is a store write, and its result
    // is ignored.
    StoreWrite([&] { repo.Ensure(typ_, uhel_); });
    loading_ = true;
    // A missing note shows as empty text. loading_ keeps this from setting modified_.
    memo_->setPlainText(QString::fromStdString(repo.Note(typ_, uhel_).value_or(std::string())));
    loading_ = false;
    modified_ = false;
}

bool TFrmSymbol::PostEdit() {
    // An unchanged memo needs no write.
    if (!modified_) return true;
    DegreeSymbolStore repo(store_.files().texty(), store_.columns());
    const std::string note = memo_->toPlainText().toStdString();
    if (!StoreWrite([&] {
            // Ensure runs again before SetNote, so the record exists even if the Ensure in Load
            // failed.
            repo.Ensure(typ_, uhel_);
            repo.SetNote(typ_, uhel_, note);
        }))
        return false;
    modified_ = false;
    return true;
}

void TFrmSymbol::done(int result) {
    // Closing is refused while a changed note cannot be written.
    if (!PostEdit()) return;
    DialogBase::done(result);
}

}  // namespace orvelan
