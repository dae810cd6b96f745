// The search list of a workspace panel (places, persons, events): a box over a name list,
// searched as every list of the program is (ListSearch: type-ahead, Enter filters, Escape,
// the down arrow into the list, the Delete key ignored). Only moves that the user makes are
// reported; positioning from the program is silent. The panel keeps its height whatever has
// the focus, so nothing below it moves under the pointer; the search text is cleared when
// the focus leaves box and list (unless it filters the list).
#pragma once

#include <QString>
#include <QWidget>

#include "gui/common/ListSearch.h"

class QLineEdit;
class QListView;

namespace orvelan {

class SearchList : public QWidget {
    Q_OBJECT
public:
    using Loader = ListSearch::Loader;

    // `baseHeight`: the panel's height.
    SearchList(const QString& boxName, const QString& listName, int baseHeight, QWidget* parent = nullptr);

    void SetLoader(Loader loader) { search_->SetLoader(std::move(loader)); }
    // Reads the rows again (without a filter), keeping the current ID where it is still listed.
    void Reload() { search_->Reload(); }
    // Reads the rows again under the present filter, keeping the current ID where it is listed.
    void Refresh() { search_->Refresh(); }
    // Removes a filter, keeping the current ID.
    void RemoveFilter() { search_->RemoveFilter(); }
    bool filtered() const { return search_->Filtered(); }

    int CurrentId() const { return search_->CurrentId(); }
    // Positions the list on `id` without reporting a move; false when it is not listed.
    bool SetCurrentId(int id) { return search_->SetCurrentId(id); }
    // Positions on the first row (silently); false for an empty list.
    bool SetFirst() { return search_->SetFirst(); }
    int RowCount() const { return search_->RowCount(); }

    void SetHint(const QString& hint);
    void ClearSearch();
    int baseHeight() const { return baseHeight_; }
    bool HasFocusInside() const;
    // True while the search text matches no name.
    bool NothingMatched() const { return search_->NothingMatched(); }

    QLineEdit* Search() const { return box_; }
    QListView* List() const { return list_; }
    NameListModel* Model() const { return search_->Model(); }

signals:
    // The user moved the list to the row of `id`.
    void Moved(int id);

private:
    QLineEdit* box_;
    QListView* list_;
    ListSearch* search_;
    int baseHeight_;
};

}  // namespace orvelan
