/*
 * A dialog with one check box per report section. The three Symbols sub-items are indented under
 * the Symbols master item. Initialize reads each box from the settings key "Vyklad<i>", which
 * defaults to on, and disables the sections that do not apply to the workspace. Each click writes
 * its box back at once, so Close does not undo it, and keeps the master in step with its
 * sub-items. Sections() then reports only boxes that are both checked and enabled. ButtonSada
 * opens the set chooser and passes its SetChanged signal on.
 */
#include "gui/interpretations/TFrmVyklady.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/StoreWrite.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/TFrmVyberSadu.h"
#include "store/DataStore.h"
#include "store/SettingsStore.h"

namespace orvelan {

namespace {
// The settings key of section i: Key(3) gives "Vyklad3", so keys follow section order.
std::string Key(int i) { return "Vyklad" + std::to_string(i); }
}  // namespace

TFrmVyklady::TFrmVyklady(DataStore& store, int workspace, QWidget* parent)
    : DialogBase("FrmVyklady", parent), store_(store), workspace_(workspace) {
    setModal(true);
    group_ = new QGroupBox(this);
    group_->setObjectName(QStringLiteral("CheckListBox1"));
    auto* list = new QVBoxLayout(group_);
    for (int i = 0; i < section::Count; ++i) {
        auto* box = new QCheckBox(group_);
        box->setObjectName(QStringLiteral("Item%1").arg(i));
        items_[static_cast<std::size_t>(i)] = box;
        // The Symbols1..Symbols3 sub-items sit in their own row behind a 25-pixel spacing, which
        // sets them off from their master.
        if (i >= section::Symbols1 && i <= section::Symbols3) {
            auto* row = new QHBoxLayout;
            row->addSpacing(25);
            row->addWidget(box);
            list->addLayout(row);
        } else {
            list->addWidget(box);
        }
        // i is captured by value, so each box reports its own section index.
        connect(box, &QCheckBox::clicked, this, [this, i] { OnItem(i); });
    }
    buttonSada_ = MakeButton("ButtonSada", this);
    buttonOK_ = new QPushButton(this);
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    buttonOK_->setDefault(true);
    buttonClose_ = MakeButton("ButtonZavrit", this);
    connect(buttonSada_, &QPushButton::clicked, this, &TFrmVyklady::ChooseSet);
    connect(buttonOK_, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonSada_);
    buttons->addStretch(1);
    buttons->addWidget(buttonOK_);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addLayout(buttons);
}

void TFrmVyklady::SetCaptions() {
    setWindowTitle(Phrase(326));
    group_->setTitle(Phrase(508));
    // One phrase per section in section order; the sub-items get a leading "... " below.
    const int phrases[section::Count] = {1432, 318, 165, 326, 558, 561, 562, 563, 1433, 1124};
    for (int i = 0; i < section::Count; ++i) {
        QString text = Phrase(phrases[i]);
        if (i >= section::Symbols1 && i <= section::Symbols3) text = QStringLiteral("... ") + text;
        items_[static_cast<std::size_t>(i)]->setText(text);
    }
    buttonSada_->setText(Phrase(1395));
    buttonOK_->setText(QStringLiteral("OK"));
    buttonClose_->setText(Phrase(1029));
}

void TFrmVyklady::Initialize() {
    const SettingsSource& settings = UiContext::Settings();
    // Characteristics and Celtic are enabled only in the Ted and Nat workspaces, and Symbols with
    // its sub-items is disabled only in Par and Tranz. Any other workspace value leaves
    // Characteristics and Celtic disabled and Symbols enabled.
    const bool single = workspace_ == slot::Ted || workspace_ == slot::Nat;
    const bool cross = workspace_ == slot::Par || workspace_ == slot::Tranz;
    for (int i = 0; i < section::Count; ++i) {
        QCheckBox* box = items_[static_cast<std::size_t>(i)];
        box->setChecked(settings.GetBool(Key(i), true));
        bool enabled = true;
        if (i == section::Characteristics || i == section::Celtic) enabled = single;
        if (i >= section::Symbols && i <= section::Symbols3) enabled = !cross;
        box->setEnabled(enabled);
    }
    // The master is switched on when any sub-item was remembered on. This is neither written back
    // nor ever switches it off.
    if (items_[section::Symbols1]->isChecked() || items_[section::Symbols2]->isChecked() ||
        items_[section::Symbols3]->isChecked())
        items_[section::Symbols]->setChecked(true);
}

// A missing writable settings store skips the write but still resyncs the master.
void TFrmVyklady::OnItem(int i) {
    SettingsStore* settings = UiContext::WritableSettings();
    const bool on = items_[static_cast<std::size_t>(i)]->isChecked();
    if (settings) StoreWrite([&] { settings->SetBool(Key(i), on); });
    UpdateMaster();
}

// The master is kept checked exactly when a sub-item is. For example, with Symbols2 on, unchecking
// the master stores false in OnItem, and then it is checked and stored true again here.
void TFrmVyklady::UpdateMaster() {
    const bool any = items_[section::Symbols1]->isChecked() || items_[section::Symbols2]->isChecked() ||
                     items_[section::Symbols3]->isChecked();
    QCheckBox* master = items_[section::Symbols];
    // When the master already matches, nothing is written.
    if (master->isChecked() == any) return;
    master->setChecked(any);
    if (SettingsStore* settings = UiContext::WritableSettings())
        StoreWrite([&] { settings->SetBool(Key(section::Symbols), any); });
}

ReportSections TFrmVyklady::Sections() const {
    ReportSections s{};
    for (int i = 0; i < section::Count; ++i) {
        const QCheckBox* box = items_[static_cast<std::size_t>(i)];
        s[static_cast<std::size_t>(i)] = box->isChecked() && box->isEnabled();
    }
    return s;
}

void TFrmVyklady::ChooseSet() {
    // The chooser runs modally on the stack, and its SetChanged is forwarded signal-to-signal
    // while it is open.
    TFrmVyberSadu chooser(store_, this);
    connect(&chooser, &TFrmVyberSadu::SetChanged, this, &TFrmVyklady::SetChanged);
    chooser.exec();
}

}  // namespace orvelan
