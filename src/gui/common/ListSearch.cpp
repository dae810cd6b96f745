/*
 * Drives a line edit and a list view over a NameListModel that the search owns. User edits of the
 * text move the current row by prefix, and an event filter on the box handles Enter filtering,
 * Escape, Delete and the arrow keys. Load replaces the model's rows while keeping the current ID;
 * loading_ silences the selection handler during the reset, and programMove_ marks moves of the
 * program so that only moves of the user emit Moved. typingStartId_ holds the row to go back to
 * when the text matches nothing.
 */
#include "gui/common/ListSearch.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include "gui/common/UiContext.h"

namespace orvelan {

ListSearch::ListSearch(QLineEdit* box, QListView* list, int options, QObject* parent)
    : QObject(parent), box_(box), list_(list), options_(options) {
    // The model is parented to the search, so it lives as long as the search does.
    model_ = new NameListModel(this);
    list_->setModel(model_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    box_->setClearButtonEnabled(true);
    box_->installEventFilter(this);
    // textEdited comes only from the user's edits, so clear() and other program changes of the
    // text start no search.
    connect(box_, &QLineEdit::textEdited, this, &ListSearch::OnTextEdited);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // During Load the handler stays silent; Load itself emits CurrentChanged once, and
                // only when the ID changed.
                if (loading_) return;
                const int id = current.isValid() ? model_->IdAt(current.row()) : 0;
                emit CurrentChanged(id);
                if (!programMove_ && id != 0) emit Moved(id);
            });
}

void ListSearch::Load(const QString& filter) {
    // The current ID is kept over the reload: if ID 42 was current and is listed again, its new
    // row becomes current; if it is gone, kKeepARow picks row 0, else the list has no current row
    // and CurrentChanged(0) follows.
    const int keep = CurrentId();
    filter_ = filter;
    loading_ = true;
    // Without a loader the list becomes empty.
    model_->SetRows(loader_ ? loader_(filter) : std::vector<NamedRow>{});
    int row = model_->RowOfId(keep);
    if (row < 0 && (options_ & kKeepARow) && model_->rowCount() > 0) row = 0;
    if (row >= 0) SelectRow(row, false);
    loading_ = false;
    if (CurrentId() != keep) emit CurrentChanged(CurrentId());
}

void ListSearch::Reload() { Load(QString()); }
void ListSearch::Refresh() { Load(filter_); }

void ListSearch::RemoveFilter() {
    if (Filtered()) Load(QString());
}

int ListSearch::CurrentId() const {
    const QModelIndex current = list_->currentIndex();
    return current.isValid() ? model_->IdAt(current.row()) : 0;
}

bool ListSearch::SetCurrentId(int id) {
    const int row = model_->RowOfId(id);
    if (row < 0) return false;
    SelectRow(row, false);
    return true;
}

bool ListSearch::SetFirst() {
    if (model_->rowCount() == 0) return false;
    SelectRow(0, false);
    return true;
}

void ListSearch::SelectRow(int row, bool byUser) {
    // The previous flag is restored afterwards, so a nested call does not end the outer call's
    // marking early.
    const bool wasProgram = programMove_;
    programMove_ = !byUser;
    const QModelIndex index = model_->index(row, 0);
    list_->setCurrentIndex(index);
    list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    programMove_ = wasProgram;
}

void ListSearch::OnTextEdited(const QString& text) {
    // A box emptied by the user clears the mark and takes the present row as the new starting
    // point.
    if (text.isEmpty()) {
        ShowNothingMatched(false);
        typingStartId_ = CurrentId();
        return;
    }
    const int row = model_->FirstRowBeginningWith(text);
    if (row < 0) {
        // Nothing begins with the text: the list returns to where the typing started.
        ShowNothingMatched(true);
        const int back = model_->RowOfId(typingStartId_);
        // The list moves back only when it is elsewhere, so no needless signals are sent.
        if (back >= 0 && back != list_->currentIndex().row()) SelectRow(back, true);
        return;
    }
    ShowNothingMatched(false);
    if (row != list_->currentIndex().row()) SelectRow(row, true);
}

void ListSearch::ClearBox() {
    box_->clear();
    ShowNothingMatched(false);
}

void ListSearch::ShowNothingMatched(bool on) {
    // An unchanged state returns at once, so the style sheet is not set again at every key.
    if (on == nothingMatched_) return;
    nothingMatched_ = on;
    box_->setProperty("nothingMatched", on);
    box_->setStyleSheet(on ? QStringLiteral("QLineEdit { color: #b00000; background: #ffe8e8; }") : QString());
    // Turning the mark off puts the placeholder text back as the tool tip.
    box_->setToolTip(on ? Phrase(3000) : box_->placeholderText());
}

void ListSearch::ApplyFilter() {
    const QString text = box_->text();
    // An empty box sets no filter.
    if (text.isEmpty()) return;
    const int before = CurrentId();
    Load(text);
    // A filter that leaves nothing is removed again.
    if (model_->rowCount() == 0) {
        Load(QString());
        ShowNothingMatched(true);
        return;
    }
    ShowNothingMatched(false);
    // When the kept ID was filtered out, the first row becomes current as the user's move
    // (emitting Moved), unless its ID is the one current before the filter.
    if (!list_->currentIndex().isValid()) SelectRow(0, before != model_->IdAt(0));
}

bool ListSearch::eventFilter(QObject* watched, QEvent* event) {
    // Entering an empty box by focus also records the starting row.
    if (watched == box_ && event->type() == QEvent::FocusIn && box_->text().isEmpty()) typingStartId_ = CurrentId();
    // Only key presses on the box are handled past this point; everything else goes to the base
    // filter.
    if (watched != box_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    // The first key into an empty box starts a search from the present row.
    if (box_->text().isEmpty()) typingStartId_ = CurrentId();
    const int key = static_cast<QKeyEvent*>(event)->key();
    // With kIgnoreDelete the Delete key is swallowed before it reaches the box.
    if (key == Qt::Key_Delete && (options_ & kIgnoreDelete)) return true;
    // Enter is consumed, so it does not also reach the dialog.
    if ((options_ & kFilterOnEnter) && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        ApplyFilter();
        return true;
    }
    if (Filtered()) {
        // Any other key removes the filter.
        Load(QString());
        if (options_ & kKeepARow) SetFirst();
    }
    if (key == Qt::Key_Escape) {
        box_->clear();
        ShowNothingMatched(false);
        return true;
    }
    if ((key == Qt::Key_Down && (options_ & kDownIntoList)) || (key == Qt::Key_Up && (options_ & kUpIntoList))) {
        list_->setFocus(Qt::OtherFocusReason);
        // Entering a list that has no current row selects the first one as the user's move.
        if (!list_->currentIndex().isValid() && model_->rowCount() > 0) SelectRow(0, true);
        return true;
    }
    // Every other key goes on to the box as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace orvelan
