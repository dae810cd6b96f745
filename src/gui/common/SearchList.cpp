#include "gui/common/SearchList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace orvelan {

SearchList::SearchList(const QString& boxName, const QString& listName, int baseHeight, QWidget* parent)
    : QWidget(parent), baseHeight_(baseHeight) {
    search_ = new QLineEdit(this);
    search_->setObjectName(boxName);
    search_->setClearButtonEnabled(true);
    list_ = new QListView(this);
    list_->setObjectName(listName);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    model_ = new NameListModel(this);
    list_->setModel(model_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(search_);
    layout->addWidget(list_, 1);
    setFixedHeight(baseHeight_);

    search_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(search_, &QLineEdit::textEdited, this, &SearchList::OnTextEdited);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!silent_ && current.isValid()) emit Moved(model_->IdAt(current.row()));
            });
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateHeight(); });
}

void SearchList::Load(const QString& filter) {
    const int keep = CurrentId();
    filter_ = filter;
    silent_ = true;
    model_->SetRows(loader_ ? loader_(filter) : std::vector<NamedRow>{});
    const int row = model_->RowOfId(keep);
    if (row >= 0) SelectRow(row, false);
    silent_ = false;
}

void SearchList::Reload() { Load(QString()); }

void SearchList::RemoveFilter() {
    if (filtered()) Load(QString());
}

int SearchList::CurrentId() const {
    const QModelIndex current = list_->currentIndex();
    return current.isValid() ? model_->IdAt(current.row()) : 0;
}

bool SearchList::SetCurrentId(int id) {
    const int row = model_->RowOfId(id);
    if (row < 0) return false;
    SelectRow(row, false);
    return true;
}

bool SearchList::SetFirst() {
    if (model_->rowCount() == 0) return false;
    SelectRow(0, false);
    return true;
}

void SearchList::SelectRow(int row, bool report) {
    const bool wasSilent = silent_;
    silent_ = !report;
    const QModelIndex index = model_->index(row, 0);
    list_->setCurrentIndex(index);
    list_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    silent_ = wasSilent;
}

void SearchList::SetHint(const QString& hint) {
    search_->setPlaceholderText(hint);
    search_->setToolTip(hint);
}

void SearchList::ClearSearch() { search_->clear(); }

void SearchList::OnTextEdited(const QString& text) {
    if (text.isEmpty()) return;
    const int row = model_->FirstRowBeginningWith(text);
    if (row >= 0 && row != list_->currentIndex().row()) SelectRow(row, true);
}

void SearchList::ApplyFilter() {
    const QString text = search_->text();
    if (text.isEmpty()) return;
    const int before = CurrentId();
    Load(text);
    // A filter that leaves nothing is removed again.
    if (model_->rowCount() == 0) {
        Load(QString());
        return;
    }
    if (list_->currentIndex().isValid()) return;
    SelectRow(0, before != model_->IdAt(0));
}

bool SearchList::HasFocusInside() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == search_ || focus == list_ || list_->isAncestorOf(focus));
}

void SearchList::UpdateHeight() {
    const bool grow = HasFocusInside();
    if (grow == grown_) return;
    grown_ = grow;
    setFixedHeight(grow ? grownHeight() : baseHeight_);
}

void SearchList::Shrink() {
    grown_ = false;
    setFixedHeight(baseHeight_);
}

bool SearchList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete) return true;
        // Every key first removes a filter; Enter then sets a new one.
        RemoveFilter();
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ApplyFilter();
            return true;
        case Qt::Key_Escape:
            search_->clear();
            return true;
        case Qt::Key_Down:
            list_->setFocus(Qt::OtherFocusReason);
            if (!list_->currentIndex().isValid() && model_->rowCount() > 0) SelectRow(0, true);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvelan
