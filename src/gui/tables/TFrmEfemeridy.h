// Ephemerides: for every day of a period at local noon of the here-and-now place, the
// longitudes of chosen objects side by side, or every value of one body with its sign
// ingresses and the Moon's quarters. The dialog collects the request and computes on a
// worker thread; each run opens a result window with the grid and a graph of a column.
#pragma once

#include <QPointer>

#include <vector>

#include "engine/ChartData.h"
#include "gui/common/DialogBase.h"
#include "gui/tables/SearchFrame.h"
#include "gui/tables/WorkspaceAccess.h"

class QChartView;
class QDateTimeEdit;
class QLabel;
class QListWidget;
class QProgressBar;
class QTabWidget;
class QTableView;

namespace orvelan {

struct EngineState;
class ExportBar;
class SearchRunner;
class TableModel;

// The result window: the grid of days and the graph of the column chosen.
class TFrmEfeTabGraf : public DialogBase {
    Q_OBJECT
public:
    TFrmEfeTabGraf(WorkspaceAccess access, QWidget* parent);
    TableModel* Model() const { return model_; }
    QTableView* Grid() const { return grid_; }
    QChartView* Graph() const { return chart_; }
    QPushButton* ButtonObnov() const { return reset_; }
    QLabel* Heading() const { return heading_; }
    // Value columns 1..C with their companions in C+1..2C; the start date of row 1.
    void SetLayout(int valueColumns, double firstCivil);
    // Draws column c (1..C); clears the graph when its companions are not numbers.
    void ShowColumn(int column);
    int GraphedColumn() const { return graphed_; }
    // A click on a cell as the user makes it: an ingress or phase moves the here-and-now chart.
    void ClickCell(int row, int column);

protected:
    void SetCaptions() override;

private:
    WorkspaceAccess access_;
    QLabel* heading_;
    TableModel* model_;
    QTableView* grid_;
    QChartView* chart_;
    ExportBar* export_;
    QPushButton *reset_, *close_;
    int columns_ = 0;
    int graphed_ = 0;
    double firstCivil_ = 0.0;
};

class TFrmEfemeridy : public DialogBase {
    Q_OBJECT
public:
    TFrmEfemeridy(EngineState& engine, WorkspaceAccess access, QWidget* parent);
    ~TFrmEfemeridy() override;

    QTabWidget* Mode() const { return mode_; }
    QListWidget* ListTable() const { return listTable_; }
    QListWidget* ListSingle() const { return listSingle_; }
    QDateTimeEdit* DateOd() const { return frame_.dateOd; }
    QDateTimeEdit* DateDo() const { return frame_.dateDo; }
    TFrmEfeTabGraf* Result() const { return result_; }
    bool Computing() const;
    bool Start();

protected:
    void SetCaptions() override;
    void Initialize() override;
    void done(int result) override;

private:
    struct Row {
        double jd = 0.0;
        PL pl;
        std::vector<double> lon;
        double ingress = -1.0;  // UT moment of a sign ingress found from this row, or -1
        int ingressSign = 0;
        double phase = -1.0;    // UT moment of a lunar quarter, or -1
        int quarter = -1;
    };
    void Finish();
    void Lock(bool on);

    EngineState& engine_;
    WorkspaceAccess access_;
    QTabWidget* mode_;
    QListWidget *listTable_, *listSingle_;
    SearchFrame frame_;
    std::vector<int> objects_;
    bool single_ = false;
    double zone_ = 0.0;
    int state_ = 0;
    double firstCivil_ = 0.0;
    std::vector<Row> rows_;
    QPointer<TFrmEfeTabGraf> result_;
};

}  // namespace orvelan
