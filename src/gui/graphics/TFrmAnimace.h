// The animation: moves the moment of the current chart (here and now, natal or transit)
// forwards or backwards in steps of minutes, hours or days, recomputing and redrawing after
// every step — on a timer, or one step per press in step mode.
#pragma once

#include <functional>

#include "gui/common/DialogBase.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

namespace orvelan {

class TFrmAnimace : public DialogBase {
    Q_OBJECT
public:
    // What the animation asks of the main window.
    struct Host {
        std::function<int()> currentSlot;
        // Moves the slot by `days`, recomputed and redrawn with its picker; 0 moved, 1 stopped
        // at the last year, -1 at the first year.
        std::function<int(int slot, double days)> step;
        std::function<void()> refreshDetails;
        // The here-and-now chart stops following the clock.
        std::function<void()> stopClock;
    };
    static constexpr int kInterval = 40;  // ms: 25 steps a second

    TFrmAnimace(Host host, QWidget* parent = nullptr);

    // The step in days: the count in the unit, negative backwards.
    double StepDays(bool forwards) const;
    bool Running() const;
    void Start(bool forwards);
    void Stop();
    // One step now; false when the chart reached the end of the years.
    bool StepOnce();

    QRadioButton* Unit(int unit) const { return units_[unit]; }
    QSlider* Count() const { return count_; }
    QCheckBox* CheckKrokovat() const { return krokovat_; }
    QPushButton* ButtonZpet() const { return back_; }
    QPushButton* ButtonStop() const { return stop_; }
    QPushButton* ButtonVpred() const { return forward_; }
    QTimer* Timer() const { return timer_; }

protected:
    void SetCaptions() override;
    void Initialize() override;
    void hideEvent(QHideEvent* event) override;

private:
    void OnUnit(int unit);
    void OnStepMode(bool on);
    void OnDirection(bool forwards);

    Host host_;
    QRadioButton* units_[3]{};
    QLabel* unitLabel_;
    QSlider* count_;
    QLabel* countLabel_;
    QCheckBox* krokovat_;
    QPushButton* back_;
    QPushButton* stop_;
    QPushButton* forward_;
    QPushButton* close_;
    QTimer* timer_;
    bool forwards_ = true;
    int unit_ = 0;
};

}  // namespace orvelan
