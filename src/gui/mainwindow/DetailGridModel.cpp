/*
 * Keeps the rows of one detail grid as a flat, two-column Qt table. SetRows swaps the rows in
 * inside a model reset and rebuilds the object-to-row index that RowOfObject reads. The data
 * method gives the name in column 0 and the aspect lines, joined by newlines, in column 1.
 */
#include "gui/mainwindow/DetailGridModel.h"

#include <QSize>

namespace orvelan {

namespace {
constexpr int kObjects = 195;
}

void DetailGridModel::SetRows(std::vector<DetailRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    // Index 0 stays unused so object numbers index the vector directly. Objects outside 1..195 get
    // no entry, and when two rows share an object the later row wins.
    rowOfObject_.assign(kObjects + 1, -1);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int o = rows_[r].object;
        if (o >= 1 && o <= kObjects) rowOfObject_[static_cast<std::size_t>(o)] = static_cast<int>(r);
    }
    endResetModel();
}

int DetailGridModel::RowOfObject(int object) const {
    // The index is empty until the first SetRows, so every lookup gives -1 then.
    if (object < 1 || object > kObjects || rowOfObject_.empty()) return -1;
    return rowOfObject_[static_cast<std::size_t>(object)];
}

int DetailGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DetailGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant DetailGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const DetailRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return index.column() == 0 ? row.name : row.lines.join(QLatin1Char('\n'));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    case Qt::SizeHintRole:
        return QSize(index.column() == 0 ? 80 : 100, row.Height());
    default:
        return {};
    }
}

}  // namespace orvelan
