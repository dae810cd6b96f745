// The aspect table: the aspects of the current chart as a cross table, one row and one
// column per object, each cell the aspect with its deviation and, where the motion is
// examined, whether it is applying or separating. The partner and transit charts cross
// their objects (rows) with the natal ones (columns). With the legend of the twenty kinds.
#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QWidget>

#include "engine/ChartData.h"
#include "gui/common/DialogBase.h"
#include "gui/tables/WorkspaceAccess.h"

class QLabel;
class QListWidget;
class QCheckBox;
class QRadioButton;
class QTableView;
class QTabWidget;
class QPushButton;

namespace orvelan {

struct EngineState;
class ExportBar;
class TableModel;

class TFrmAspektyTab : public DialogBase {
    Q_OBJECT
public:
    TFrmAspektyTab(EngineState& engine, WorkspaceAccess access, QWidget* parent);
    void ShowFor(int slot);

    TableModel* Model() const { return model_; }
    QTableView* Grid() const { return grid_; }
    QRadioButton* RadioObjectsAll() const { return objAll_; }
    QRadioButton* RadioAspectsAll() const { return aspAll_; }
    QListWidget* Legend() const { return legend_; }
    QCheckBox* CheckLegend() const { return checkLegend_; }
    QPushButton* ButtonGraph() const { return graphButton_; }
    // Object of a grid row (model row) and column (model column 1..).
    int RowObject(int row) const;
    int ColumnObject(int column) const;
    // The chosen objects of a slot (displayed on the wheel, or every valid one).
    std::vector<int> Chosen(int slot) const;

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    void Build();
    void CellChosen();
    void OpenGraph();

    EngineState& engine_;
    WorkspaceAccess access_;
    int slot_ = 0;
    // The chart as the table was built from it.
    struct Shown {
        double jd = 0, latitude = 0, longitude = 0;
        int houses = 0;
        bool timeUnknown = false;
        bool operator==(const Shown& o) const {
            return jd == o.jd && latitude == o.latitude && longitude == o.longitude && houses == o.houses &&
                   timeUnknown == o.timeUnknown;
        }
    } shown_;
    Shown ChartNow() const;
    QPushButton* graphButton_;
    std::vector<int> rows_, columns_;
    QLabel* heading_;
    QRadioButton *objShown_, *objAll_, *aspShown_, *aspAll_;
    QCheckBox* checkLegend_;
    QListWidget* legend_;
    TableModel* model_;
    QTableView* grid_;
    ExportBar* export_;
    QPushButton* close_;
};

// The graph of the parallels: each ticked object a labelled box at the height of its latitude
// or declination; under the mouse, lines to the objects it is parallel with.
class ParallelGraph : public QWidget {
    Q_OBJECT
public:
    struct Item {
        int object = 0;
        QString name;
        double value = 0;
    };
    explicit ParallelGraph(QWidget* parent);
    // Items in list order and the parallel kind (0 none) of a pair of objects.
    void SetData(std::vector<Item> items, std::function<int(int, int)> kindOf);
    QImage Render(QSize size);
    int Marked() const { return marked_; }
    // The centre of an object's label box in the last drawing (null when not drawn).
    QPoint BoxCentre(int object) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    std::vector<Item> items_;
    std::function<int(int, int)> kindOf_;
    std::vector<QRect> boxes_;
    int marked_ = 0;
};

// The parallels table (latitude or declination) of objects 1..36 of the current chart.
class TFrmParalel : public DialogBase {
    Q_OBJECT
public:
    TFrmParalel(EngineState& engine, WorkspaceAccess access, QWidget* parent);
    void ShowFor(int slot);
    TableModel* Model() const { return model_; }
    QRadioButton* RadioDeclination() const { return declination_; }
    QRadioButton* RadioObjectsAll() const { return objAll_; }

    // Objects 1..n of a chart's year: 36 in 1900..2100, 10 in 1800..2100, else 9.
    static int ObjectRange(int civilYear);

    QTabWidget* Tabs() const { return tabs_; }
    ParallelGraph* Graph() const { return graph_; }
    QListWidget* GraphObjects() const { return graphList_; }
    QRadioButton* GraphDeclination() const { return graphDeclination_; }
    QPushButton* ButtonJpg() const { return jpg_; }

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    void Build();
    void FillGraph();

    QTabWidget* tabs_;
    ParallelGraph* graph_;
    QListWidget* graphList_;
    QRadioButton *graphLatitude_, *graphDeclination_;
    QPushButton* jpg_;
    std::vector<double> latitudes_, declinations_;

    EngineState& engine_;
    WorkspaceAccess access_;
    int slot_ = 0;
    QLabel* heading_;
    QRadioButton *objShown_, *objAll_, *latitude_, *declination_;
    QCheckBox* checkLegend_;
    QListWidget* legend_;
    TableModel* model_;
    QTableView* grid_;
    ExportBar* export_;
    QPushButton* close_;
};

}  // namespace orvelan
