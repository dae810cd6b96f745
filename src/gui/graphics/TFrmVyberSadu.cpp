/*
 * Lists the interpretation sets sorted by name, shows the description of the highlighted one, and
 * on confirmation selects that set in the store and emits SetChanged with its table name.
 * Initialize refills sets_ and the list together, so list row i is always sets_[i]. OnRow and
 * Confirm rely on that match and check the row range before they index sets_. The OK button is
 * enabled only while a valid row is current.
 */
#include "gui/graphics/TFrmVyberSadu.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/common/NameOrder.h"
#include "gui/common/UiContext.h"
#include "store/DataStore.h"
#include "store/SettingsStore.h"

namespace orvelan {

TFrmVyberSadu::TFrmVyberSadu(DataStore& store, QWidget* parent)
    : DialogBase("FrmVyberSadu", parent), store_(store) {
    SetHelpPage(5);
    setModal(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListSady"));
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("MemoPopis"));
    description_->setReadOnly(true);
    ok_ = MakeButton("ButtonOK", this);
    close_ = MakeButton("ButtonZavrit", this);
    connect(list_, &QListWidget::currentRowChanged, this, &TFrmVyberSadu::OnRow);
    // A double click confirms in the same way as the OK button.
    connect(list_, &QListWidget::itemDoubleClicked, this, &TFrmVyberSadu::Confirm);
    connect(ok_, &QPushButton::clicked, this, &TFrmVyberSadu::Confirm);
    // Closing rejects the dialog, so the current set stays as it was and no signal is emitted.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    help_ = MakeHelpButton();
    buttons->addWidget(help_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    // The list gets twice the vertical stretch of the description.
    layout->addWidget(list_, 2);
    layout->addWidget(description_, 1);
    layout->addLayout(buttons);
    resize(380, 340);
}

void TFrmVyberSadu::SetCaptions() {
    setWindowTitle(Phrase(1395));
    ok_->setText(Phrase(1451));
    help_->setText(Phrase(1661));
    close_->setText(Phrase(1029));
}

void TFrmVyberSadu::Initialize() {
    // A set whose table is gone cannot be read: only sets with their table are offered.
    sets_ = store_.interpretationSets().Available();
    // By name in the interface language's order ("ch" after "h" in Czech), not byte by byte.
    QCollator collator(NameOrder::LocaleOf(UiContext::Language()));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps sets whose names compare equal in the order Available returned them.
    std::stable_sort(sets_.begin(), sets_.end(), [&](const InterpretationSet& a, const InterpretationSet& b) {
        return collator.compare(QString::fromStdString(a.Nazev), QString::fromStdString(b.Nazev)) < 0;
    });
    // The blocker keeps clear, addItem and setCurrentRow from calling OnRow while the list is half
    // filled. OnRow is called once by hand after the loop.
    const QSignalBlocker block(list_);
    list_->clear();
    // The setting "Sada" holds the table of the current set, and kDefaultTable is used when it is
    // not stored.
    const std::string current = store_.settings().GetString("Sada", InterpretationSets::kDefaultTable);
    int selected = -1;
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        list_->addItem(QString::fromStdString(sets_[i].Nazev));
        // The first set with a matching table wins. When none matches, selected stays -1: no row
        // is current, the description is empty and OK is disabled.
        if (selected < 0 && sets_[i].Tbl == current) selected = static_cast<int>(i);
    }
    list_->setCurrentRow(selected);
    OnRow(selected);
}

void TFrmVyberSadu::OnRow(int row) {
    // Row -1 arrives for an empty or cleared list.
    const bool valid = row >= 0 && row < static_cast<int>(sets_.size());
    description_->setPlainText(valid ? QString::fromStdString(sets_[static_cast<std::size_t>(row)].Popis) : QString());
    ok_->setEnabled(valid);
}

void TFrmVyberSadu::Confirm() {
    const int row = list_->currentRow();
    // With no current row, the OK button and a double click do nothing.
    if (row < 0 || row >= static_cast<int>(sets_.size())) return;
    const std::string table = sets_[static_cast<std::size_t>(row)].Tbl;
    store_.interpretationSets().Select(table);
    // The signal is emitted before accept, so listeners see the new set before the dialog closes.
    emit SetChanged(QString::fromStdString(table));
    accept();
}

}  // namespace orvelan
