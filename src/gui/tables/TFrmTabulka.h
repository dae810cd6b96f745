// The search results window: the rows of an aspects-over-a-period or constellation search, a
// heading, the export row. A click on a found moment moves the transit workspace there.
// Made anew for each search and deleted when closed.
#pragma once

#include "gui/common/DialogBase.h"
#include "gui/tables/WorkspaceAccess.h"

class QLabel;
class QTableView;

namespace orvelan {

class ExportBar;
class TableModel;

class TFrmTabulka : public DialogBase {
    Q_OBJECT
public:
    // Result kinds: 1 aspects over a period, 2 aspect or return, 3 house, 4 sign, 5 phase.
    enum Kind { Period = 1, Moment = 2, House = 3, Sign = 4, Phase = 5 };

    TFrmTabulka(int kind, int natalPersonId, WorkspaceAccess access, QWidget* parent);

    TableModel* Model() const { return model_; }
    QTableView* Grid() const { return grid_; }
    QLabel* Heading() const { return heading_; }
    ExportBar* Export() const { return export_; }
    int Kind() const { return kind_; }
    void SetHeading(const QString& text);
    // Hides the model's hidden columns in the grid (after the model was filled).
    void ApplyHiddenColumns();
    // After a search filled the model: shows the results, or with no row closes and tells
    // `nothingFound`. True when shown.
    bool ShowFound(bool any, int nothingFound);

    // A click on cell (row, column) as the user makes it.
    void ClickCell(int row, int column);

    // The Julian day of a hidden cell ("%.6f" in the C locale); NaN when empty.
    static double HiddenJd(const QString& text);
    static QString HiddenText(double jd);

protected:
    void SetCaptions() override;
    void done(int result) override;

private:
    int kind_;
    int natalPersonId_;
    WorkspaceAccess access_;
    TableModel* model_;
    QLabel* heading_;
    QTableView* grid_;
    ExportBar* export_;
    QPushButton* close_;
};

}  // namespace orvelan
