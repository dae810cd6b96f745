// The aspect graph: the angular distance (0..180°) between a moving planet and a natal
// object over a span of years. Hovering names the date, the age and the distance; a click
// moves the transit workspace to that date.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "gui/common/DialogBase.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QSlider;
class QSpinBox;

namespace orvelan {

class WorkspaceLink;

// The graph's data and its geometry: margins of 30 pixels, the distance 180 at the top.
struct AspectGraphData {
    bool valid = false;
    std::vector<double> distances;  // sample i at i / (n - 1) of the width
    double startLocal = 0.0;        // local civil moments of the first and last sample
    double endLocal = 0.0;
    QString title;
};

class AspectGraphView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 30;
    explicit AspectGraphView(QWidget* parent = nullptr);
    void SetData(AspectGraphData data);
    const AspectGraphData& Data() const { return data_; }
    // The fraction of the plot's width at x, or -1 outside the plot.
    double FractionAt(int x, int y) const;
    // The sample nearest a fraction, clamped to the samples.
    int SampleAt(double fraction) const;
    QImage Render() const;
    // The local date under a tick or the mouse: the local civil day of a fraction.
    double LocalAt(double fraction) const;

signals:
    void Hovered(double fraction);  // -1 when the mouse left the plot
    void Clicked(double fraction);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    void Paint(QPainter& p) const;
    AspectGraphData data_;
};

class TFrmGrafAspekt : public DialogBase {
    Q_OBJECT
public:
    TFrmGrafAspekt(WorkspaceLink& link, QWidget* parent = nullptr);

    QComboBox* PlanetList() const { return planets_; }
    QComboBox* NatalList() const { return natal_; }
    QDateTimeEdit* StartDate() const { return start_; }
    QSpinBox* Span() const { return span_; }
    AspectGraphView* Image1() const { return view_; }
    QLabel* Info() const { return info_; }
    // OK: checks the inputs, computes and draws; false when an input was refused.
    bool Compute();
    // The info line of a fraction of the plot ("" outside it).
    QString InfoText(double fraction) const;
    // The transit workspace to the date of a fraction.
    void MoveTransit(double fraction);

protected:
    void SetCaptions() override;
    void Initialize() override;
    void hideEvent(QHideEvent* event) override;

private:
    void FillNatalList();

    WorkspaceLink& link_;
    QComboBox* planets_ = nullptr;
    QComboBox* natal_ = nullptr;
    QDateTimeEdit* start_ = nullptr;
    QSpinBox* span_ = nullptr;
    QLabel* labels_[4] = {};
    QLabel* info_ = nullptr;
    QSlider* opacity_ = nullptr;
    AspectGraphView* view_ = nullptr;
    QPushButton* close_ = nullptr;
    std::vector<int> natalObjects_;
    int personId_ = -1;
    int graphPerson_ = -1;
    double birthLocal_ = 0.0;
};

}  // namespace orvelan
