// A search box over a name list, as every workspace has them for places, persons and events:
// typing moves the list to the first name that begins with the text, Enter filters the list
// to the names containing it, Escape clears the box, the down arrow moves into the list and
// the Delete key does nothing. While the box or the list has the focus the panel grows by
// five rows. Only moves that the user makes (typing, clicking, keys in the list) are
// reported; positioning from the program is silent.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "gui/common/NameListModel.h"

class QLineEdit;
class QListView;

namespace orvelan {

class SearchList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 27;
    static constexpr int kGrowRows = 5;

    // The rows of the list: all of them for an empty filter, else those whose name contains
    // the filter text (the store binds it as a pattern).
    using Loader = std::function<std::vector<NamedRow>(const QString& filter)>;

    // `baseHeight`: the panel's height while it does not have the focus.
    SearchList(const QString& boxName, const QString& listName, int baseHeight, QWidget* parent = nullptr);

    void SetLoader(Loader loader) { loader_ = std::move(loader); }
    // Reads the rows again (without a filter), keeping the current ID where it is still listed.
    void Reload();
    // Reads the rows again under the present filter, keeping the current ID where it is listed.
    void Refresh() { Load(filter_); }
    // Removes a filter, keeping the current ID.
    void RemoveFilter();
    bool filtered() const { return !filter_.isEmpty(); }

    int CurrentId() const;
    // Positions the list on `id` without reporting a move; false when it is not listed.
    bool SetCurrentId(int id);
    // Positions on the first row (silently); false for an empty list.
    bool SetFirst();
    int RowCount() const { return model_->rowCount(); }

    void SetHint(const QString& hint);
    void ClearSearch();
    int baseHeight() const { return baseHeight_; }
    int grownHeight() const { return baseHeight_ + kGrowRows * kRowHeight; }
    bool grown() const { return grown_; }
    // Restores the base height (a click on the wheel does this).
    void Shrink();
    bool HasFocusInside() const;

    QLineEdit* Search() const { return search_; }
    QListView* List() const { return list_; }
    NameListModel* Model() const { return model_; }

signals:
    // The user moved the list to the row of `id`.
    void Moved(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load(const QString& filter);
    void SelectRow(int row, bool report);
    void OnTextEdited(const QString& text);
    void ApplyFilter();
    void UpdateHeight();

    Loader loader_;
    QString filter_;
    QLineEdit* search_;
    QListView* list_;
    NameListModel* model_;
    int baseHeight_;
    bool grown_ = false;
    bool silent_ = false;
};

}  // namespace orvelan
