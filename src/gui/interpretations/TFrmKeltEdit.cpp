/*
 * Edits the Celtic tree texts, with tree names in a one-column grid and the shown tree's text in a
 * memo. Initialize loads every tree, fills the grid under `loading_` and shows row 0. Memo edits
 * only set `modified_`. PostEdit writes them when another row is chosen and when the dialog
 * closes, and a failed write keeps the user on the same tree. A renamed grid cell is written at
 * once. `trees_` mirrors the stored records and is updated only after a successful write.
 */
#include "gui/interpretations/TFrmKeltEdit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/common/StoreWrite.h"
#include "gui/common/UiContext.h"
#include "gui/common/WindowFonts.h"
#include "store/DataStore.h"
#include "store/TextEditStores.h"

namespace orvelan {

TFrmKeltEdit::TFrmKeltEdit(DataStore& store, QWidget* parent) : DialogBase("FrmKeltEdit", parent), store_(store) {
    setModal(true);
    SetHelpPage(64);
    SetGeometryKey(QStringLiteral("KeltEdit"), QRect(0, 0, 640, 440));
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setColumnCount(1);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->verticalHeader()->hide();
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("DBMemo1"));
    buttonHelp_ = MakeHelpButton();
    buttonClose_ = MakeButton("ButtonZavrit", this);
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::accept);
    // If the text cannot be written, the previous row is selected again with signals blocked, so
    // this handler does not run a second time.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (loading_ || row == previous) return;
        if (!PostEdit()) {
            // The change stays on the tree it belongs to.
            const QSignalBlocker block(grid_);
            grid_->setCurrentCell(previous, 0);
            return;
        }
        ShowTree(row);
    });
    // Only a real rename is written. When the renamed row is the shown one, the record also
    // carries the memo's current text, so name and text go together. Only the name is copied back
    // into `trees_`.
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (loading_ || !item) return;
        const int row = item->row();
        if (row < 0 || row >= static_cast<int>(trees_.size())) return;
        const std::string name = item->text().toStdString();
        if (name == trees_[static_cast<std::size_t>(row)].Strom) return;
        CelticTree tree = trees_[static_cast<std::size_t>(row)];
        tree.Strom = name;
        if (row == shown_) tree.Text = memo_->toPlainText().toStdString();
        CelticTreeStore repo(store_.files().kelt(), store_.columns());
        if (StoreWrite([&] { repo.Update(tree); })) {
            trees_[static_cast<std::size_t>(row)].Strom = tree.Strom;
        }
    });
    // `modified_` is set only by user typing, because ShowTree loads the memo under `loading_`.
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_) modified_ = true;
    });

    auto* top = new QHBoxLayout;
    top->addWidget(grid_, 1);
    top->addWidget(memo_, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(buttonHelp_);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

void TFrmKeltEdit::SetCaptions() {
    setWindowTitle(Phrase(1266));
    grid_->setHorizontalHeaderLabels({Phrase(3830)});
    buttonHelp_->setText(Phrase(1661));
    buttonClose_->setText(Phrase(1029));
}

// The grid is filled under `loading_`, so itemChanged does not treat the loaded names as renames.
// Row 0 is selected with signals blocked, which avoids a PostEdit, and ShowTree is called
// directly. With no trees, the memo ends up empty and disabled.
void TFrmKeltEdit::Initialize() {
    memo_->setFont(WindowFonts::TextFont());
    trees_ = CelticTreeStore(store_.files().kelt(), store_.columns()).All();
    loading_ = true;
    grid_->setRowCount(static_cast<int>(trees_.size()));
    for (std::size_t i = 0; i < trees_.size(); ++i)
        grid_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(QString::fromStdString(trees_[i].Strom)));
    loading_ = false;
    shown_ = -1;
    if (!trees_.empty()) {
        const QSignalBlocker block(grid_);
        grid_->setCurrentCell(0, 0);
    }
    ShowTree(trees_.empty() ? -1 : 0);
}

// A row outside `trees_` shows nothing and disables the memo. Loading a text never counts as an
// edit.
void TFrmKeltEdit::ShowTree(int row) {
    loading_ = true;
    shown_ = row >= 0 && row < static_cast<int>(trees_.size()) ? row : -1;
    memo_->setPlainText(shown_ >= 0 ? QString::fromStdString(trees_[static_cast<std::size_t>(shown_)].Text) : QString());
    memo_->setEnabled(shown_ >= 0);
    modified_ = false;
    loading_ = false;
}

// When no tree is shown or nothing changed, it returns true without writing. A copy is written,
// and the cached record is replaced only after StoreWrite reports success.
bool TFrmKeltEdit::PostEdit() {
    if (shown_ < 0 || !modified_) return true;
    CelticTree tree = trees_[static_cast<std::size_t>(shown_)];
    tree.Text = memo_->toPlainText().toStdString();
    CelticTreeStore repo(store_.files().kelt(), store_.columns());
    if (!StoreWrite([&] { repo.Update(tree); })) return false;
    trees_[static_cast<std::size_t>(shown_)] = tree;
    modified_ = false;
    return true;
}

// This covers the close button, whose accept() ends here, as well as other ways of closing.
void TFrmKeltEdit::done(int result) {
    if (!PostEdit()) return;  // the text stays in the window; it can be saved again
    DialogBase::done(result);
}

}  // namespace orvelan
