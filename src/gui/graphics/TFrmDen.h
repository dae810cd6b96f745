// One day: the events of a local calendar day on a time line from midnight to midnight —
// sign changes (in a transit: entries into the natal houses), exact aspects with the new and
// full moons, quarters, equinoxes and solstices marked, and the Sun's rise, noon and set.
#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

#include "gui/common/DialogBase.h"

class QDateTimeEdit;
class QLabel;
class QProgressBar;

namespace orvelan {

class WorkspaceLink;

// One indicator of the time line.
struct TimelineMark {
    int minute = 0;  // minutes since the day's start
    QString text;
    QColor colour;
};

// The 24-hour time line (23 or 25 hours on a summer-time day): hour divisions labelled with
// the local clock hour, and each event an indicator with its text on its colour.
class DayTimeline : public QWidget {
public:
    explicit DayTimeline(QWidget* parent = nullptr) : QWidget(parent) {}
    // `hourLabels` holds the local clock hour at each full hour since the day's start.
    void SetDay(int minutes, std::vector<int> hourLabels, std::vector<TimelineMark> marks);
    const std::vector<TimelineMark>& Marks() const { return marks_; }
    QImage Render() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Paint(QPainter& p) const;
    int minutes_ = 1440;
    std::vector<int> hourLabels_;
    std::vector<TimelineMark> marks_;
};

class TFrmDen : public DialogBase {
    Q_OBJECT
public:
    TFrmDen(WorkspaceLink& link, QWidget* parent = nullptr);

    QDateTimeEdit* DateEdit1() const { return date_; }
    DayTimeline* Timeline() const { return timeline_; }
    QLabel* Heading() const { return heading_; }
    // Computes the day of the date field for the current workspace.
    void Compute();
    void MoveDay(int days);

protected:
    void SetCaptions() override;
    void Initialize() override;

private:
    WorkspaceLink& link_;
    QDateTimeEdit* date_ = nullptr;
    QLabel* heading_ = nullptr;
    DayTimeline* timeline_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
    int slot_ = 0;
};

}  // namespace orvelan
