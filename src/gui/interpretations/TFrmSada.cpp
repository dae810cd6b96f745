/*
 * Edits the name and description of one interpretation set in a dialog. Prepare fills the fields
 * from the set of an existing table, or clears them for a new set, and must run before the dialog
 * is shown. Save writes the fields through InterpretationEditing inside StoreWrite. A new set's
 * table name comes from CreateSet, which is given the draw_ random source. After a successful
 * write the table is kept in saved_ and tbl_ and selected in the store's set list.
 */
#include "gui/interpretations/TFrmSada.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <memory>
#include <random>

#include "gui/common/StoreWrite.h"
#include "gui/common/UiContext.h"
#include "store/DataStore.h"
#include "store/InterpretationEditing.h"

namespace orvelan {

TFrmSada::TFrmSada(DataStore& store, QWidget* parent) : DialogBase("FrmSada", parent), store_(store) {
    SetHelpPage(42);
    SetGeometryKey(QStringLiteral("SadaEdit"), QRect(0, 0, 460, 300));
    // The default random source is a Mersenne Twister seeded from the steady clock. It is held in
    // a shared_ptr, so every copy of draw_ shares one engine state.
    auto engine = std::make_shared<std::mt19937>(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Each draw is uniform over 0..99999999, both ends included.
    draw_ = [engine] { return static_cast<long>(std::uniform_int_distribution<long>(0, 99999999L)(*engine)); };

    labelNazev_ = new QLabel(this);
    editNazev_ = new QLineEdit(this);
    editNazev_->setObjectName(QStringLiteral("DBEditNazev"));
    editNazev_->setMaxLength(255);
    labelPopis_ = new QLabel(this);
    memoPopis_ = new QPlainTextEdit(this);
    memoPopis_->setObjectName(QStringLiteral("DBMemoPopis"));
    buttonSave_ = MakeButton("ButtUloz", this);
    buttonHelp_ = MakeHelpButton();
    buttonClose_ = MakeButton("ButtZavrit", this);
    // The dialog closes only when Save succeeds. A refused or failed save keeps it open, with
    // focus on the name.
    connect(buttonSave_, &QPushButton::clicked, this, [this] {
        if (Save()) accept();
    });
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QGridLayout;
    form->addWidget(labelNazev_, 0, 0);
    form->addWidget(editNazev_, 0, 1);
    form->addWidget(labelPopis_, 1, 0, Qt::AlignTop);
    form->addWidget(memoPopis_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonSave_);
    buttons->addStretch(1);
    buttons->addWidget(buttonHelp_);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addLayout(buttons);
}

void TFrmSada::Prepare(const std::string& tbl) {
    tbl_ = tbl;
    // SavedTable stays empty until this preparation actually saves something.
    saved_.clear();
    editNazev_->clear();
    memoPopis_->clear();
    // An empty table name means a new set, so the fields stay empty.
    if (tbl.empty()) return;
    // The loop does not stop at the first match, so if several sets share the table, the last one
    // listed fills the fields.
    for (const auto& set : store_.interpretationSets().List()) {
        if (set.Tbl != tbl) continue;
        editNazev_->setText(QString::fromStdString(set.Nazev));
        memoPopis_->setPlainText(QString::fromStdString(set.Popis));
    }
}

void TFrmSada::SetCaptions() {
    setWindowTitle(Phrase(507));
    labelNazev_->setText(Phrase(480) + QStringLiteral(":"));
    labelPopis_->setText(Phrase(1354) + QStringLiteral(":"));
    buttonSave_->setText(Phrase(299));
    buttonHelp_->setText(Phrase(1661));
    buttonClose_->setText(Phrase(1029));
}

void TFrmSada::Initialize() { editNazev_->setFocus(); }

bool TFrmSada::Save() {
    // The name is trimmed, so a name of only spaces counts as empty and is refused.
    const std::string nazev = editNazev_->text().trimmed().toStdString();
    if (nazev.empty()) {
        editNazev_->setFocus();
        return false;
    }
    const std::string popis = memoPopis_->toPlainText().toStdString();
    InterpretationEditing editing(store_.files().texty());
    // Works on a copy, so a failed write leaves tbl_ as it was. On success the copy holds the name
    // CreateSet returned.
    std::string table = tbl_;
    const bool ok = StoreWrite([&] {
        if (table.empty())
            table = editing.CreateSet(nazev, popis, draw_);
        else
            editing.UpdateSet(table, nazev, popis);
    });
    if (!ok) {
        editNazev_->setFocus();
        return false;
    }
    saved_ = table;
    // From here on, a second Save updates this set instead of creating another.
    tbl_ = table;
    // The result of the selection is ignored; the save already counts as done.
    StoreWrite([&] { store_.interpretationSets().Select(table); });
    return true;
}

}  // namespace orvelan
