// The date calculator: the time between two moments in years, days, hours and minutes, and a
// moment plus or minus an amount of them, with its weekday; the result can go to the transit
// or the here-and-now workspace. Pickers show civil clock times without any zone, so every
// moment of any place can be entered and a span is a difference of calendar day counts.
#pragma once

#include <array>

#include "gui/common/DialogBase.h"

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QGroupBox;

namespace orvelan {

class WorkspaceLink;

class TFrmKalkulacka : public DialogBase {
    Q_OBJECT
public:
    TFrmKalkulacka(WorkspaceLink& link, QWidget* parent = nullptr);

    QTabWidget* PageControl() const { return pages_; }
    QDateTimeEdit* DateTimer(int n) const { return timers_[static_cast<std::size_t>(n - 1)]; }
    QLineEdit* NumberBox(int n) const { return numbers_[static_cast<std::size_t>(n - 1)]; }
    QRadioButton* Subtract() const { return subtract_; }
    QTableWidget* Grid1() const { return grid1_; }
    QLabel* Label10() const { return label10_; }
    QPushButton* Button2() const { return button2_; }
    QPushButton* Button3() const { return button3_; }
    QPushButton* SpeedButton10() const { return speed10_; }
    double LastResult() const { return lastResult_; }

    // Both pages from the moments of the current workspace.
    void Open();
    void ComputeDifference();
    void ComputeAddition();

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    void Build();
    double Get(int n) const;
    void Set(int n, double civil);
    void OnPickerChanged(int n);
    void ToWorkspace(int slot);
    double Now() const;

    WorkspaceLink& link_;
    QTabWidget* pages_ = nullptr;
    std::array<QDateTimeEdit*, 3> timers_{};
    std::array<QLineEdit*, 4> numbers_{};
    std::array<QLabel*, 4> numberLabels_{};
    QGroupBox* radio1_ = nullptr;
    QRadioButton* add_ = nullptr;
    QRadioButton* subtract_ = nullptr;
    QTableWidget* grid1_ = nullptr;
    QLabel* label10_ = nullptr;
    QPushButton* button2_ = nullptr;
    QPushButton* button3_ = nullptr;
    QPushButton* speed10_ = nullptr;
    QPushButton* close_ = nullptr;
    std::array<QPushButton*, 3> nowButtons_{}, chartButtons_{}, midnightButtons_{};
    double lastResult_ = 0.0;
    bool setting_ = false;
};

}  // namespace orvelan
