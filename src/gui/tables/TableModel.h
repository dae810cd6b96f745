// The model behind every table window: rows of cells with a header row, some columns kept
// hidden (machine-readable companions such as Julian days), numbers kept as numbers for the
// workbook. The grid on screen and every export read this model.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace orvelan {

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A new table of these columns, without rows.
    void Reset(const QStringList& captions);
    void SetHidden(int column, bool hidden);
    bool IsHidden(int column) const;
    // Appends a row of texts; returns its index.
    int AddRow(const QStringList& texts);
    void SetText(int row, int column, const QString& text);
    // The number of a cell for the workbook (the text stays what the grid shows).
    void SetNumber(int row, int column, double value);
    QString Text(int row, int column) const;
    // An object number, a kind, … kept with the row for the window's own use.
    void SetRowTag(int row, int tag);
    int RowTag(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Cell {
        QString text;
        QVariant number;
    };
    QStringList captions_;
    std::vector<bool> hidden_;
    std::vector<std::vector<Cell>> rows_;
    std::vector<int> tags_;
};

}  // namespace orvelan
