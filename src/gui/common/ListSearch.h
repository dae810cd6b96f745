// A search box over a name list, as the states, places and persons windows have them:
// typing moves the list to the first name that begins with the text (letter case aside);
// optionally Enter filters the list to the names containing the text (the loader binds it
// as a pattern) and any other key then removes the filter and goes to the first row; Escape
// clears the box; an arrow key moves into the list.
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
    enum Option { kFilterOnEnter = 1, kDownIntoList = 2, kUpIntoList = 4 };
    // The rows of the list in their order: all of them for an empty filter, else those whose
    // name contains the filter.
    using Loader = std::function<std::vector<NamedRow>(const QString& filter)>;

    ListSearch(QLineEdit* box, QListView* list, int options, QObject* parent = nullptr);

    void SetLoader(Loader loader) { loader_ = std::move(loader); }
    // Reads the rows again without a filter, keeping the current ID where it is still listed
    // (else the first row).
    void Reload();
    // Reads the rows again under the present filter.
    void Refresh();
    void RemoveFilter();
    bool Filtered() const { return !filter_.isEmpty(); }

    int CurrentId() const;
    // Moves to the row of `id`; false when it is not listed.
    bool SetCurrentId(int id);
    bool SetFirst();
    int RowCount() const { return model_->rowCount(); }

    QLineEdit* Box() const { return box_; }
    QListView* List() const { return list_; }
    NameListModel* Model() const { return model_; }

signals:
    // The current row changed (by the user or the program); 0 when the list is empty.
    void CurrentChanged(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load(const QString& filter);
    void SelectRow(int row);
    void OnTextEdited(const QString& text);

    Loader loader_;
    QString filter_;
    QLineEdit* box_;
    QListView* list_;
    NameListModel* model_;
    int options_;
    bool silent_ = false;
};

}  // namespace orvelan
