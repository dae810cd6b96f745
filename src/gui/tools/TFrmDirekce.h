// Directions: a day after the birth stands for a year of life. An age puts the transit
// workspace that many days after the natal moment; a chosen day puts it at 00:00 Universal
// Time of that day and shows the age the day stands for.
#pragma once

#include "gui/common/DialogBase.h"

class QDateTimeEdit;
class QLabel;
class QSpinBox;

namespace orvelan {

class WorkspaceLink;

class TFrmDirekce : public DialogBase {
    Q_OBJECT
public:
    TFrmDirekce(WorkspaceLink& link, QWidget* parent = nullptr);

    QSpinBox* SpinBox1() const { return spin_; }
    QDateTimeEdit* DateEdit1() const { return date_; }
    bool AgeMode() const { return ageMode_; }
    // Directs by the mode and shows the other input.
    void Direct();
    // The user's changes (as if made with the focus in the control).
    void AgeChanged(int age);
    void DayChanged(double civilDate);

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    WorkspaceLink& link_;
    QSpinBox* spin_ = nullptr;
    QDateTimeEdit* date_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QPushButton* close_ = nullptr;
    bool ageMode_ = true;
    bool showing_ = false;
};

}  // namespace orvelan
