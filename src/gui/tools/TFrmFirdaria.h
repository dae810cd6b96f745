// Firdaria: the natal person's planetary periods of life in a table, the present period
// selected, with exports of the table.
#pragma once

#include <vector>

#include "gui/common/DialogBase.h"

class QCheckBox;
class QLabel;
class QStandardItemModel;
class QTableView;

namespace orvelan {

class WorkspaceLink;

class TFrmFirdaria : public DialogBase {
    Q_OBJECT
public:
    TFrmFirdaria(WorkspaceLink& link, QWidget* parent = nullptr);

    QTableView* Grid1() const { return grid_; }
    QStandardItemModel* Model() const { return model_; }
    QCheckBox* CheckUzly() const { return checkUzly_; }
    QLabel* Heading() const { return heading_; }
    bool DayBirth() const { return dayBirth_; }
    // Computes the rows for the natal workspace and selects the present one.
    void Compute();

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    void Export(int format);

    WorkspaceLink& link_;
    QLabel* heading_ = nullptr;
    QTableView* grid_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QCheckBox* checkUzly_ = nullptr;
    QCheckBox* checkOpen_ = nullptr;
    QPushButton* close_ = nullptr;
    bool dayBirth_ = true;
};

}  // namespace orvelan
