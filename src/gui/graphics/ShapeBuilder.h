// Small helpers that build the parts of a vector shape in whole-pixel box coordinates.
#pragma once

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include "gui/graphics/GlyphShape.h"

namespace orvelan {

class ShapeBuilder {
public:
    explicit ShapeBuilder(GlyphShape& shape) : shape_(shape) {}

    // Nearest whole pixel, halves to the even neighbour (every fraction of a box side is
    // rounded on its own).
    static int R(double v);

    // The box from (x1, y1) to (x2, y2), as a rectangle of width x2 - x1.
    static QRect Box(int x1, int y1, int x2, int y2) { return QRect(x1, y1, x2 - x1, y2 - y1); }

    // The Qt start angle and span of the arc of the ellipse in `box` drawn counter-clockwise
    // (as seen on the screen) from the ray through `from` to the ray through `to`, both rays
    // leaving the ellipse's centre. Equal rays give the whole ellipse.
    static void ArcAngles(const QRect& box, QPointF from, QPointF to, double& startDeg, double& spanDeg);

    // "Arial" of a size in points, as it shows on a 96 dpi surface.
    static QFont ArialFont(int points, bool bold);

    GlyphPart& Ellipse(const QRect& box, GlyphPart::Ink pen, GlyphPart::Ink brush);
    GlyphPart& Arc(const QRect& box, QPointF from, QPointF to, GlyphPart::Ink pen = GlyphPart::Ink::Outline);
    GlyphPart& Line(int x1, int y1, int x2, int y2, GlyphPart::Ink pen = GlyphPart::Ink::Outline);
    GlyphPart& Polyline(std::initializer_list<QPoint> points, GlyphPart::Ink pen = GlyphPart::Ink::Outline);
    GlyphPart& Rect(const QRect& box, GlyphPart::Ink pen, GlyphPart::Ink brush);
    GlyphPart& Text(const QString& text, const QFont& font, QPoint topLeft, GlyphPart::Ink pen, bool opaque);
    // A filled area between two arcs of two ellipses: the first arc forwards, the second
    // arc backwards, closed by straight joins.
    GlyphPart& AreaBetweenArcs(const QRect& outer, QPointF outerFrom, QPointF outerTo,
                               const QRect& inner, QPointF innerFrom, QPointF innerTo,
                               GlyphPart::Ink brush);

private:
    GlyphShape& shape_;
};

}  // namespace orvelan
