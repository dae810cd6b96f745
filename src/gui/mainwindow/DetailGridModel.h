// One detail grid below the report buttons: a row per drawn object, its name and the lines of
// its aspects. Kept with a map from object number to row for selecting a hovered object.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace orvelan {

struct DetailRow {
    int object = 0;
    QString name;
    QStringList lines;  // one aspect per line

    // 22 pixels without aspect lines, else 15 per line and 15 more.
    int Height() const { return lines.isEmpty() ? 22 : 15 * static_cast<int>(lines.size()) + 15; }
};

class DetailGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DetailGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void SetRows(std::vector<DetailRow> rows);
    void Clear() { SetRows({}); }
    const std::vector<DetailRow>& rows() const { return rows_; }
    // The row of object 1..195, -1 when it has none.
    int RowOfObject(int object) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<DetailRow> rows_;
    std::vector<int> rowOfObject_;
};

}  // namespace orvelan
