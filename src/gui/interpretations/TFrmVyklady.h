// The sections of an interpretation report: ten check boxes remembered in the settings
// "Vyklad0".."Vyklad9", the choice of the interpretation set, and OK, after which the caller
// opens the report in a new texts window with Sections().
#pragma once

#include <array>

#include "gui/common/DialogBase.h"
#include "report/InterpretationReport.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace orvelan {

class DataStore;

class TFrmVyklady : public DialogBase {
    Q_OBJECT
public:
    TFrmVyklady(DataStore& store, int workspace, QWidget* parent = nullptr);

    int Workspace() const { return workspace_; }
    QCheckBox* Item(int i) const { return items_[static_cast<std::size_t>(i)]; }
    QPushButton* ButtonSada() const { return buttonSada_; }
    QPushButton* ButtonOK() const { return buttonOK_; }
    // Section i is on when its item is checked and enabled.
    ReportSections Sections() const;

signals:
    // The chooser made another interpretation set current.
    void SetChanged(const QString& table);

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    void OnItem(int i);
    void UpdateMaster();
    void ChooseSet();

    DataStore& store_;
    int workspace_;
    QGroupBox* group_;
    std::array<QCheckBox*, section::Count> items_{};
    QPushButton* buttonSada_;
    QPushButton* buttonOK_;
    QPushButton* buttonClose_;
};

}  // namespace orvelan
