// The positions window: the positions of the current chart in six tabbed grids (planets,
// minor bodies, houses, fixed stars, lots, others), displayed or all objects; its button
// opens the full table of every object and value (TFrmAll). A snapshot: filled on showing.
#pragma once

#include <array>

#include "engine/ChartData.h"
#include "gui/common/DialogBase.h"
#include "gui/tables/WorkspaceAccess.h"

class QLabel;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace orvelan {

struct EngineState;
class ExportBar;
class TableModel;
class TFrmAll;

class TFrmPolohy : public DialogBase {
    Q_OBJECT
public:
    enum Tab { Planets, MinorBodies, Houses, Stars, Lots, Others, kTabs };

    TFrmPolohy(EngineState& engine, WorkspaceAccess access, QWidget* parent);

    // Shows the window for a slot (the current workspace's).
    void ShowFor(int slot);
    int Slot() const { return slot_; }
    QTabWidget* Tabs() const { return tabs_; }
    TableModel* Model(Tab t) const { return models_[t]; }
    QTableView* Grid(Tab t) const { return grids_[t]; }
    QRadioButton* RadioAll() const { return radioAll_; }
    QRadioButton* RadioDisplayed() const { return radioShown_; }
    QPushButton* ButtonAll() const { return buttonAll_; }
    QLabel* Heading() const { return heading_; }
    TFrmAll* FullTable() const { return full_; }
    void OpenFullTable();

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    void Fill(Tab t);
    bool Listed(int object) const;

    EngineState& engine_;
    WorkspaceAccess access_;
    int slot_ = 0;
    Clovek copy_;
    QLabel* heading_;
    QRadioButton *radioShown_, *radioAll_;
    QTabWidget* tabs_;
    std::array<TableModel*, kTabs> models_{};
    std::array<QTableView*, kTabs> grids_{};
    ExportBar* export_;
    QPushButton *buttonAll_, *close_;
    TFrmAll* full_ = nullptr;
};

// The full table: one row per object 1..195 with every computed value.
class TFrmAll : public DialogBase {
    Q_OBJECT
public:
    TFrmAll(EngineState& engine, QWidget* parent);
    void ShowFor(int slot);
    TableModel* Model() const { return model_; }
    QTableView* Grid() const { return grid_; }

protected:
    void SetCaptions() override;

private:
    void Fill();

    EngineState& engine_;
    int slot_ = 0;
    QLabel* heading_;
    TableModel* model_;
    QTableView* grid_;
    ExportBar* export_;
    QPushButton* close_;
};

// The captions of the speed column: speed in degrees per day.
QString SpeedCaption();
// Speed of object 1..36 in degrees per day as a cell text ("NAN" when unknown).
QString SpeedText(int object, const PL& pl);

}  // namespace orvelan
