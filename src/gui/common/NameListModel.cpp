/*
 * A flat list model over a vector of NamedRow; every lookup is a linear scan of the rows in their
 * given order.
 */
#include "gui/common/NameListModel.h"

namespace orvelan {

void NameListModel::SetRows(std::vector<NamedRow> rows) {
    // The reset around the replacement makes every view drop its current index and selection.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int NameListModel::RowOfId(int id) const {
    // With duplicate IDs the first row wins.
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].id == id) return static_cast<int>(r);
    return -1;
}

int NameListModel::IdAt(int row) const {
    // Rows out of range give 0, which ListSearch reads as no row.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return 0;
    return rows_[static_cast<std::size_t>(row)].id;
}

int NameListModel::FirstRowBeginningWith(const QString& text) const {
    // Only the name is compared, not the detail in brackets.
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].name.startsWith(text, Qt::CaseInsensitive)) return static_cast<int>(r);
    return -1;
}

int NameListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent has no children, which keeps the model flat.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const NamedRow& row = rows_[static_cast<std::size_t>(index.row())];
    // The tool tip shows the same text as the row, detail included.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return row.Shown();
    if (role == kIdRole) return row.id;
    return {};
}

}  // namespace orvelan
