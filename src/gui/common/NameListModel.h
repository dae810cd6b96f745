// The rows of a name list (places, persons, events): an ID and the name shown, in the order
// given. The list views of the workspaces show it; the ID finds the row again.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <utility>
#include <vector>

namespace orvelan {

struct NamedRow {
    NamedRow() = default;
    NamedRow(int id_, QString name_, QString detail_ = QString())
        : id(id_), name(std::move(name_)), detail(std::move(detail_)) {}

    int id = 0;
    QString name;
    QString detail;  // shown in brackets after the name ("Newark (USA)"); typing matches the name only

    QString Shown() const { return detail.isEmpty() ? name : name + QStringLiteral(" (") + detail + QLatin1Char(')'); }
};

class NameListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kIdRole = Qt::UserRole + 1;

    explicit NameListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void SetRows(std::vector<NamedRow> rows);
    const std::vector<NamedRow>& rows() const { return rows_; }

    // The row of `id`, -1 when the list has none.
    int RowOfId(int id) const;
    // The ID of `row`, 0 outside the list.
    int IdAt(int row) const;
    // The first row whose name begins with `text`, letter case and diacritics' case aside;
    // -1 when none does.
    int FirstRowBeginningWith(const QString& text) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<NamedRow> rows_;
};

}  // namespace orvelan
