/*
 * Holds a table as captions, one hidden flag per column, rows of cells and one integer tag per
 * row. Each cell carries the displayed text and an optional number. Reset starts a new table, and
 * AddRow appends rows with the insert notifications views need. The setters address cells by index
 * and ignore anything out of range. Views read display text and alignment, and exporters
 * additionally read the numbers and hidden flags through the custom roles.
 */
#include "gui/tables/TableModel.h"

#include "gui/common/TableExport.h"

namespace orvelan {

void TableModel::Reset(const QStringList& captions) {
    beginResetModel();
    captions_ = captions;
    // Every flag is reset to visible, so SetHidden calls must come after Reset.
    hidden_.assign(static_cast<size_t>(captions.size()), false);
    rows_.clear();
    tags_.clear();
    endResetModel();
}

void TableModel::SetHidden(int column, bool hidden) {
    if (column >= 0 && column < static_cast<int>(hidden_.size())) hidden_[static_cast<size_t>(column)] = hidden;
}
bool TableModel::IsHidden(int column) const {
    return column >= 0 && column < static_cast<int>(hidden_.size()) && hidden_[static_cast<size_t>(column)];
}

int TableModel::AddRow(const QStringList& texts) {
    const int row = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    // Each row has exactly one cell per caption. Extra texts are dropped and missing ones stay
    // empty: three columns with two texts leave the third empty.
    std::vector<Cell> cells(static_cast<size_t>(captions_.size()));
    for (int c = 0; c < texts.size() && c < captions_.size(); ++c) cells[static_cast<size_t>(c)].text = texts[c];
    rows_.push_back(std::move(cells));
    // New rows start with tag 0.
    tags_.push_back(0);
    endInsertRows();
    return row;
}

void TableModel::SetText(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].text = text;
    emit dataChanged(index(row, column), index(row, column));
}

// Unlike SetText, this emits no dataChanged. The number is served only under the export role and
// never changes what the grid shows.
void TableModel::SetNumber(int row, int column, double value) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].number = value;
}

QString TableModel::Text(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return QString();
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)].text;
}

void TableModel::SetRowTag(int row, int tag) {
    if (row >= 0 && row < rowCount()) tags_[static_cast<size_t>(row)] = tag;
}
// Out of range reads 0, the same as an untagged row.
int TableModel::RowTag(int row) const { return row >= 0 && row < rowCount() ? tags_[static_cast<size_t>(row)] : 0; }

int TableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
int TableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : captions_.size(); }

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return QVariant();
    const Cell& cell = rows_[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
    if (role == Qt::DisplayRole) return cell.text;
    if (role == TableExport::kNumberRole) return cell.number;
    // The first column keeps the default alignment and all others are centred.
    if (role == Qt::TextAlignmentRole && index.column() > 0) return int(Qt::AlignCenter);
    return QVariant();
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= captions_.size()) return QVariant();
    if (role == Qt::DisplayRole) return captions_[section];
    // Hidden columns are reported through the header so exporters can tell them apart from visible
    // ones.
    if (role == TableExport::kHiddenColumnRole) return IsHidden(section);
    return QVariant();
}

}  // namespace orvelan
