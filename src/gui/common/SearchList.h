// The search list of a workspace panel (places, persons, events): a box over a name list,
// searched as every list of the program is (ListSearch: type-ahead, Enter filters, Escape,
// the down arrow into the list, the Delete key ignored). Only moves that the user makes are
// reported; positioning from the program is silent. While the box or the list has the focus
// the panel grows by five rows.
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
    static constexpr int kRowHeight = 27;
    static constexpr int kGrowRows = 5;

    using Loader = ListSearch::Loader;

    // `baseHeight`: the panel's height while it does not have the focus.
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
    int grownHeight() const { return baseHeight_ + kGrowRows * kRowHeight; }
    bool grown() const { return grown_; }
    // Restores the base height (a click on the wheel does this).
    void Shrink();
    bool HasFocusInside() const;

    QLineEdit* Search() const { return box_; }
    QListView* List() const { return list_; }
    NameListModel* Model() const { return search_->Model(); }

signals:
    // The user moved the list to the row of `id`.
    void Moved(int id);

private:
    void UpdateHeight();

    QLineEdit* box_;
    QListView* list_;
    ListSearch* search_;
    int baseHeight_;
    bool grown_ = false;
};

}  // namespace orvelan
