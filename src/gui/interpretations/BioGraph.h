// The biorhythm graph: the checked cycles as lines over the days of the window, the days of
// the month along the axis, a legend, and a mark of the day chosen in the table. Dragging it
// sideways moves the start date.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

#include "engine/Biorhythm.h"

namespace orvelan {

class BioGraph : public QWidget {
    Q_OBJECT
public:
    explicit BioGraph(QWidget* parent = nullptr);

    struct Content {
        QString title, heading;
        std::array<QString, 3> names;
        std::array<bool, 3> shown{{true, true, true}};
        std::vector<BioDay> days;
        int markedDay = -1;  // index into days, -1 for none
    };
    void SetContent(const Content& content);
    const Content& content() const { return content_; }
    void SetMarkedDay(int index);

    // The distance in pixels of two days for a width, 0 when the graph is not drawn.
    static int Step(int width, int days);
    // The graph as a picture of the widget's size.
    QImage Render() const;
    void Paint(QPainter& p, int width, int height) const;

signals:
    // A horizontal drag of `days` days (to the right = later).
    void Dragged(int days);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Content content_;
    int pressX_ = -1;
};

}  // namespace orvelan
