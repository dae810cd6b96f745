#include "gui/common/SearchList.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace orvelan {

SearchList::SearchList(const QString& boxName, const QString& listName, int baseHeight, QWidget* parent)
    : QWidget(parent), baseHeight_(baseHeight) {
    box_ = new QLineEdit(this);
    box_->setObjectName(boxName);
    list_ = new QListView(this);
    list_->setObjectName(listName);
    search_ = new ListSearch(box_, list_, ListSearch::kFilterOnEnter | ListSearch::kDownIntoList | ListSearch::kIgnoreDelete,
                             this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(box_);
    layout->addWidget(list_, 1);
    setFixedHeight(baseHeight_);

    connect(search_, &ListSearch::Moved, this, &SearchList::Moved);
    // A search text stays only while it is being used: once the focus has left the box and
    // the list, an old text would name a row the list no longer shows (a filter keeps it).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inside = [this](const QWidget* w) { return w && (w == box_ || w == list_ || list_->isAncestorOf(w)); };
        if (inside(old) && !inside(now) && !filtered()) ClearSearch();
    });
}

void SearchList::SetHint(const QString& hint) {
    box_->setPlaceholderText(hint);
    box_->setToolTip(hint);
}

void SearchList::ClearSearch() { search_->ClearBox(); }

bool SearchList::HasFocusInside() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == box_ || focus == list_ || list_->isAncestorOf(focus));
}

}  // namespace orvelan
