/*
 * Draws the biorhythm graph of Content with a painter, for both the widget's paint events and
 * Render's image, and turns a left-button drag into a whole number of days. Step fixes the spacing
 * of days from the width and day count. Paint and mouseReleaseEvent both use it, so a drag is
 * measured in the spacing that is drawn. Each cycle value is scaled by half the height less 100
 * pixels, above or below the middle axis.
 */
#include "gui/interpretations/BioGraph.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "engine/TimeBase.h"

namespace orvelan {

namespace {
const QColor kBackground(224, 255, 255);
const Qt::GlobalColor kCycleColours[3] = {Qt::red, Qt::green, Qt::blue};
}  // namespace

BioGraph::BioGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImgBio"));
    setMinimumSize(200, 200);
}

void BioGraph::SetContent(const Content& content) {
    content_ = content;
    update();
}

void BioGraph::SetMarkedDay(int index) {
    content_.markedDay = index;
    update();
}

int BioGraph::Step(int width, int days) {
    // With fewer than two days there is no spacing, and nothing but the background is drawn.
    if (days < 2) return 0;
    // Whole pixels rounded down, so that the last day stays inside the picture.
    const int s = (width - 20) / (days - 1);
    // A spacing of one pixel or less counts as too narrow and gives 0, which suppresses drawing
    // and dragging.
    return s > 1 ? s : 0;
}

QImage BioGraph::Render() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    Paint(p, width(), height());
    return image;
}

void BioGraph::Paint(QPainter& p, int w, int h) const {
    p.fillRect(0, 0, w, h, kBackground);
    const int days = static_cast<int>(content_.days.size());
    const int s = Step(w, days);
    // Heights below 200 pixels also show only the background, since the axis and legend need that
    // room.
    if (s == 0 || h < 200) return;
    p.setRenderHint(QPainter::Antialiasing, true);

    QFont title(QStringLiteral("Arial"), 14);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 5, w, 25), Qt::AlignHCenter | Qt::AlignTop, content_.title);
    p.setFont(QFont(QStringLiteral("Arial"), 12));
    p.drawText(QRect(0, 30, w, 22), Qt::AlignHCenter | Qt::AlignTop, content_.heading);

    // Day lines and the days of the month.
    QFont small(QStringLiteral("Arial"), 8);
    p.setFont(small);
    const QFontMetrics smallMetrics(small);
    int lastRight = -1;  // a day number that would overlap the previous one is left out
    for (int k = 0; k < days; ++k) {
        const int x = 10 + k * s;
        const CivilDateTime d = DecodeCivil(content_.days[static_cast<std::size_t>(k)].date);
        // The first day of a month gets a solid two-pixel line, and every other day a dotted one.
        if (d.day == 1)
            p.setPen(QPen(QColor(192, 192, 192), 2, Qt::SolidLine));
        else
            p.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
        p.drawLine(x, h - 50, x, 50);
        p.setPen(Qt::black);
        const QString number = QString::number(d.day);
        const int half = smallMetrics.horizontalAdvance(number) / 2 + 1;
        // lastRight is the right edge of the last drawn number plus one pixel. A number whose left
        // half would reach it is skipped, so narrow spacing shows every second or third day.
        if (x - half > lastRight) {
            p.drawText(QRect(x - 15, h - 50, 30, 14), Qt::AlignHCenter | Qt::AlignTop, number);
            lastRight = x + half;
        }
    }
    // The axis, with the chosen day in yellow.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(10, h / 2, w - 10, h / 2);
    if (content_.markedDay >= 0 && content_.markedDay < days) {
        p.setPen(QPen(Qt::yellow, 2));
        // The marked stretch runs from the chosen day to the next one, s pixels long.
        p.drawLine(10 + content_.markedDay * s, h / 2, 10 + (content_.markedDay + 1) * s, h / 2);
    }
    // The cycles.
    const double m = (h - 100) / 2.0;
    for (std::size_t c = 0; c < 3; ++c) {
        if (!content_.shown[c]) continue;
        QPolygonF line;
        for (int k = 0; k < days; ++k)
            line << QPointF(10 + k * s, h / 2.0 - m * content_.days[static_cast<std::size_t>(k)].value[c]);
        p.setPen(QPen(kCycleColours[c], 3));
        p.drawPolyline(line);
    }
    // The legend.
    QFont legend(QStringLiteral("Arial"), 12);
    p.setFont(legend);
    const QFontMetrics fm(legend);
    int l = 10;
    for (std::size_t c = 0; c < 3; ++c) {
        if (!content_.shown[c]) continue;
        p.setPen(QPen(kCycleColours[c], 3));
        p.drawLine(l + 10, h - 20, l + 65, h - 20);
        const QString& name = content_.names[c];
        const QRect box(l + 65, h - 30, fm.horizontalAdvance(name) + 6, fm.height());
        p.fillRect(box, kCycleColours[c]);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter, name);
        // The next legend entry starts after the sample line, the name box and a gap: the text
        // width plus 75 pixels.
        l += fm.horizontalAdvance(name) + 75;
    }
}

void BioGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paint(p, width(), height());
}

void BioGraph::mousePressEvent(QMouseEvent* event) {
    // pressX_ stays −1 while no left press is pending, so a release without a press is ignored.
    if (event->button() == Qt::LeftButton) pressX_ = static_cast<int>(event->position().x());
}

void BioGraph::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || pressX_ < 0) return;
    const int d = static_cast<int>(event->position().x()) - pressX_;
    pressX_ = -1;
    const int s = Step(width(), static_cast<int>(content_.days.size()));
    if (s == 0) return;
    // std::lround rounds halves away from zero. With s = 20, a drag of −30 pixels gives −2, while
    // a drag under 10 pixels gives 0 and emits nothing.
    const int days = static_cast<int>(std::lround(static_cast<double>(d) / s));
    if (days != 0) emit Dragged(days);
}

}  // namespace orvelan
