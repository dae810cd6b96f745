/*
 * Each icon is painted by code onto a transparent 32-pixel square pixmap through Painted, which
 * takes a drawing callback. Glyph lets the chart glyph painter draw one object into that square,
 * and each TabIcons method either reuses Glyph or draws plain circles and lines with a 3-pixel
 * dark outline. Nothing is cached, so every call paints a new pixmap.
 */
#include "gui/mainwindow/TabIcons.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

#include "engine/ChartData.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/graphics/GlyphPainter.h"
#include "gui/common/UiContext.h"

namespace orvelan {

namespace {
constexpr int kSide = 32;  // drawn large; the tab scales it down

QIcon Painted(const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(kSide, kSide);
    // A new pixmap's content is undefined, so it is cleared to transparent before anything is
    // drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return QIcon(pixmap);
}

QIcon Glyph(int object) {
    return Painted([object](QPainter& p) {
        // The palette is built from the settings at each call, so an icon made later follows
        // changed settings.
        const ChartPalette palette(UiContext::Settings());
        GlyphPainter glyphs(p, palette);
        // Placed at (2, 2) with a size of 28, the glyph fills the square with a 2-pixel margin on
        // each side.
        glyphs.DrawObject(object, QPoint(2, 2), kSide - 4, 3, false, false, QString());
    });
}
}  // namespace

QIcon TabIcons::Present() {
    return Painted([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(QRectF(3, 3, kSide - 6, kSide - 6));
        const QPointF c(kSide / 2.0, kSide / 2.0);
        p.drawLine(c, QPointF(c.x(), 8));
        p.drawLine(c, QPointF(kSide - 9, c.y()));
    });
}

QIcon TabIcons::Sex(int sex) {
    if (sex == 0) return Glyph(obj::Venus);
    if (sex == 1) return Glyph(obj::Mars);
    // Any value other than 0 or 1 gets a grey disc 22 pixels wide, inset 5 pixels.
    return Painted([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(QColor(200, 200, 200));
        p.drawEllipse(QRectF(5, 5, kSide - 10, kSide - 10));
    });
}

QIcon TabIcons::Transit() {
    return Painted([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3, 3, kSide - 6, kSide - 6));
        p.setBrush(QColor(120, 170, 230));
        p.drawEllipse(QRectF(10, 10, kSide - 20, kSide - 20));
    });
}

QIcon TabIcons::Combined() {
    // Two overlapping circles: two persons, one chart between them.
    return Painted([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 3));
        // Alpha 160 keeps both fills visible where the circles, spanning x 2 to 20 and 12 to 30,
        // overlap by 8 pixels.
        p.setBrush(QColor(230, 160, 200, 160));
        p.drawEllipse(QRectF(2, 8, 18, 18));
        p.setBrush(QColor(130, 180, 230, 160));
        p.drawEllipse(QRectF(12, 8, 18, 18));
    });
}

QIcon TabIcons::Composite() {
    // Two circles joined at their midpoint.
    return Painted([](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 9, 14, 14));
        p.drawEllipse(QRectF(16, 9, 14, 14));
        // The small disc from x 11 to 21 is centred on x 16, where the two rings touch, and covers
        // the joint.
        p.setBrush(QColor(240, 200, 80));
        p.drawEllipse(QRectF(11, 11, 10, 10));
    });
}

}  // namespace orvelan
