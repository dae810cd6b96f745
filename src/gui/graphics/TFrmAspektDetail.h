// The course of one aspect: when the aspect of a pair of the current chart begins and ends,
// and its deviation from exactness in between as a curve over 200 samples, with a marker
// that the slider moves along it.
#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "engine/AspectCourse.h"
#include "gui/common/DialogBase.h"

class QPushButton;
class QSlider;

namespace orvelan {

struct EngineState;

class TFrmAspektDetail : public DialogBase {
    Q_OBJECT
public:
    struct Host {
        std::function<int()> currentSlot;
        std::function<QString(int slot)> slotName;
        // The local civil moment of a UT Julian day as the slot shows it.
        std::function<double(int slot, double jd)> localCivil;
    };
    static constexpr int kMargin = 30;

    TFrmAspektDetail(EngineState& engine, Host host, QWidget* parent = nullptr);

    // Follows the aspect of objects a and b of the current slot (cell (b, a) of its grid) and
    // shows the window; false, with a notice, when the pair has no aspect at the chart's moment.
    bool ShowPair(int a, int b);

    const AspectCourse& Course() const { return course_; }
    QSlider* Slider() const { return slider_; }
    QWidget* Plot() const { return plot_; }
    // The marker: the chart's moment until the slider moves, then the chosen sample.
    double MarkerJd() const;
    double MarkerDeviation() const;
    // The point of the marker on the plot.
    QPoint MarkerPoint() const;
    // The plot's y of a deviation (exactness on the axis, the orb at the top).
    int PlotY(double deviation) const;
    QString StartText() const;
    QString EndText() const;
    QString HeadingText() const;

protected:
    void SetCaptions() override;

private:
    friend class AspectPlot;
    QString MomentText(double jd) const;
    void PaintPlot(QWidget* on);

    EngineState& engine_;
    Host host_;
    int slot_ = 0, a_ = 0, b_ = 0;
    AspectCourse course_;
    double chartJd_ = 0.0;
    bool sliderMoved_ = false;
    QWidget* plot_;
    QSlider* slider_;
    QPushButton* help_;
    QPushButton* close_;
};

}  // namespace orvelan
