#include "gui/common/ListSearch.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

namespace orvelan {

ListSearch::ListSearch(QLineEdit* box, QListView* list, int options, QObject* parent)
    : QObject(parent), box_(box), list_(list), options_(options) {
    model_ = new NameListModel(this);
    list_->setModel(model_);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    box_->setClearButtonEnabled(true);
    box_->installEventFilter(this);
    connect(box_, &QLineEdit::textEdited, this, &ListSearch::OnTextEdited);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!silent_) emit CurrentChanged(current.isValid() ? model_->IdAt(current.row()) : 0);
            });
}

void ListSearch::Load(const QString& filter) {
    const int keep = CurrentId();
    filter_ = filter;
    silent_ = true;
    model_->SetRows(loader_ ? loader_(filter) : std::vector<NamedRow>{});
    int row = model_->RowOfId(keep);
    if (row < 0 && model_->rowCount() > 0) row = 0;
    if (row >= 0) SelectRow(row);
    silent_ = false;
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
    SelectRow(row);
    return true;
}

bool ListSearch::SetFirst() {
    if (model_->rowCount() == 0) return false;
    SelectRow(0);
    return true;
}

void ListSearch::SelectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    list_->setCurrentIndex(index);
    list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void ListSearch::OnTextEdited(const QString& text) {
    if (text.isEmpty()) return;
    const int row = model_->FirstRowBeginningWith(text);
    if (row >= 0 && row != list_->currentIndex().row()) SelectRow(row);
}

bool ListSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter && (options_ & kFilterOnEnter)) {
        const QString text = box_->text();
        if (text.isEmpty()) return true;
        Load(text);
        // A filter that leaves nothing is removed again: the window always has a current row.
        if (model_->rowCount() == 0) Load(QString());
        return true;
    }
    if ((options_ & kFilterOnEnter) && Filtered()) {
        // Any other key removes the filter and goes to the first row.
        Load(QString());
        SetFirst();
    }
    if (key == Qt::Key_Escape) {
        box_->clear();
        return true;
    }
    if ((key == Qt::Key_Down && (options_ & kDownIntoList)) || (key == Qt::Key_Up && (options_ & kUpIntoList))) {
        list_->setFocus(Qt::OtherFocusReason);
        if (!list_->currentIndex().isValid()) SetFirst();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvelan
