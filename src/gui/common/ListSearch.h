// A search box over a name list, the one way every window searches its names (places,
// persons, events, states):
//   - typing moves the list to the first name that begins with the text (letter case aside);
//     when no name begins with it the box says so and the list goes back to the row it had
//     before the typing began, so a search that finds nothing changes nothing;
//   - with kFilterOnEnter, Enter filters the list to the names containing the text (the
//     loader binds it as a pattern); a filter that leaves nothing is removed again, and the
//     next other key removes it;
//   - Escape clears the box; the arrow keys chosen by the options move into the list;
//   - with kKeepARow the list always has a current row when it has rows (a removed filter
//     goes back to the first row), with kIgnoreDelete the Delete key in the box does nothing.
// The box and the list belong to the window; the search only drives them.
//
//   auto* search = new ListSearch(box, list, ListSearch::kFilterOnEnter | ListSearch::kKeepARow, this);
//   search->SetLoader([](const QString& filter) { return rows; });
//   connect(search, &ListSearch::CurrentChanged, ...);   // every change of the current row
//   connect(search, &ListSearch::Moved, ...);            // moves the user made
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

#include "gui/common/NameListModel.h"

class QLineEdit;
class QListView;

namespace orvelan {

class ListSearch : public QObject {
    Q_OBJECT
public:
    enum Option { kFilterOnEnter = 1, kDownIntoList = 2, kUpIntoList = 4, kKeepARow = 8, kIgnoreDelete = 16 };
    // The rows of the list in their order: all of them for an empty filter, else those whose
    // name contains the filter.
    using Loader = std::function<std::vector<NamedRow>(const QString& filter)>;

    ListSearch(QLineEdit* box, QListView* list, int options, QObject* parent = nullptr);

    void SetLoader(Loader loader) { loader_ = std::move(loader); }
    // Reads the rows again without a filter, keeping the current ID where it is still listed.
    void Reload();
    // Reads the rows again under the present filter.
    void Refresh();
    void RemoveFilter();
    bool Filtered() const { return !filter_.isEmpty(); }

    int CurrentId() const;
    // Moves to the row of `id` (a move of the program, not the user's); false when it is not
    // listed.
    bool SetCurrentId(int id);
    bool SetFirst();
    int RowCount() const { return model_->rowCount(); }

    // Empties the box (and forgets that it matched nothing).
    void ClearBox();
    // True while the text in the box matches no name.
    bool NothingMatched() const { return nothingMatched_; }

    QLineEdit* Box() const { return box_; }
    QListView* List() const { return list_; }
    NameListModel* Model() const { return model_; }

signals:
    // The current row changed (by the user or the program); 0 when there is none.
    void CurrentChanged(int id);
    // The user moved the list to the row of `id` (typing, Enter, keys or a click in the list).
    void Moved(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load(const QString& filter);
    void SelectRow(int row, bool byUser);
    void OnTextEdited(const QString& text);
    void ApplyFilter();
    void ShowNothingMatched(bool on);

    Loader loader_;
    QString filter_;
    QLineEdit* box_;
    QListView* list_;
    NameListModel* model_;
    int options_;
    bool loading_ = false;
    bool programMove_ = false;
    bool nothingMatched_ = false;
    // The row's ID when the typing began (the box was empty).
    int typingStartId_ = 0;
};

}  // namespace orvelan
