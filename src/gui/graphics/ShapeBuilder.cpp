/*
 * Builds the parts of a vector glyph. Each drawing method fills one GlyphPart, appends it to the
 * shape passed to the constructor, and returns a reference to the appended part so the caller can
 * adjust it. Arcs and areas between arcs are given by points on rays from an ellipse's centre,
 * which ArcAngles turns into the start angle and span that QPainter expects.
 */
#include "gui/graphics/ShapeBuilder.h"

#include <QFontMetrics>

#include <cmath>

namespace orvelan {

// lrint uses the current rounding mode; under the default mode, 2.5 gives 2 and 3.5 gives 4.
int ShapeBuilder::R(double v) { return static_cast<int>(std::lrint(v)); }

namespace {

// The parametric angle (as QPainter measures arcs of an ellipse) of the point where the ray
// from the centre through `p` meets the ellipse in `box`. Screen y grows downwards.
double ParametricAngle(const QRect& box, QPointF p) {
    const double cx = box.x() + box.width() / 2.0;
    const double cy = box.y() + box.height() / 2.0;
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    const double dx = p.x() - cx;
    // The y difference is flipped because screen y grows downwards while Qt measures angles
    // counter-clockwise.
    const double dy = cy - p.y();
    // A degenerate box, or a point at the centre, gives angle 0 instead of a meaningless atan2.
    if (a <= 0.0 || b <= 0.0 || (dx == 0.0 && dy == 0.0)) return 0.0;
    // Scaling by the semi-axes gives the parametric angle rather than the polar angle. Example: in
    // a 200×100 box, a point 50 right of and 50 above the centre gives atan2(1, 0.5) ≈ 63.4°, not
    // 45°.
    double deg = std::atan2(dy / b, dx / a) * 180.0 / M_PI;
    if (deg < 0.0) deg += 360.0;
    return deg;
}

}  // namespace

void ShapeBuilder::ArcAngles(const QRect& box, QPointF from, QPointF to, double& startDeg, double& spanDeg) {
    startDeg = ParametricAngle(box, from);
    const double end = ParametricAngle(box, to);
    spanDeg = end - startDeg;
    // A non-positive span wraps, so equal rays give 360 (the whole ellipse). Example: start 300
    // and end 30 give -270 + 360 = 90.
    if (spanDeg <= 0.0) spanDeg += 360.0;
}

QFont ShapeBuilder::ArialFont(int points, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // A size in points on a 96 dpi surface: points * 96 / 72 pixels of em height.
    f.setPixelSize(std::max(1, R(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

GlyphPart& ShapeBuilder::Ellipse(const QRect& box, GlyphPart::Ink pen, GlyphPart::Ink brush) {
    GlyphPart part;
    part.kind = GlyphPart::Kind::Ellipse;
    part.rect = box;
    part.pen = pen;
    part.brush = brush;
    shape_.parts.push_back(part);
    return shape_.parts.back();
}

GlyphPart& ShapeBuilder::Arc(const QRect& box, QPointF from, QPointF to, GlyphPart::Ink pen) {
    GlyphPart part;
    part.kind = GlyphPart::Kind::Arc;
    part.rect = box;
    part.pen = pen;
    ArcAngles(box, from, to, part.startDeg, part.spanDeg);
    shape_.parts.push_back(part);
    return shape_.parts.back();
}

GlyphPart& ShapeBuilder::Line(int x1, int y1, int x2, int y2, GlyphPart::Ink pen) {
    GlyphPart part;
    part.kind = GlyphPart::Kind::Line;
    part.points << QPoint(x1, y1) << QPoint(x2, y2);
    part.pen = pen;
    shape_.parts.push_back(part);
    return shape_.parts.back();
}

GlyphPart& ShapeBuilder::Polyline(std::initializer_list<QPoint> points, GlyphPart::Ink pen) {
    GlyphPart part;
    part.kind = GlyphPart::Kind::Polyline;
    for (const QPoint& p : points) part.points << p;
    part.pen = pen;
    shape_.parts.push_back(part);
    return shape_.parts.back();
}

GlyphPart& ShapeBuilder::Rect(const QRect& box, GlyphPart::Ink pen, GlyphPart::Ink brush) {
    GlyphPart part;
    part.kind = GlyphPart::Kind::Rect;
    part.rect = box;
    part.pen = pen;
    part.brush = brush;
    shape_.parts.push_back(part);
    return shape_.parts.back();
}

GlyphPart& ShapeBuilder::Text(const QString& text, const QFont& font, QPoint topLeft, GlyphPart::Ink pen,
                              bool opaque) {
    GlyphPart part;
    part.kind = GlyphPart::Kind::Text;
    part.text = text;
    part.font = font;
    const QFontMetrics fm(font);
    // The part's box comes from this font's metrics, so it holds the text's advance width and line
    // height.
    part.rect = QRect(topLeft, QSize(fm.horizontalAdvance(text), fm.height()));
    part.pen = pen;
    part.opaqueText = opaque;
    shape_.parts.push_back(part);
    return shape_.parts.back();
}

GlyphPart& ShapeBuilder::AreaBetweenArcs(const QRect& outer, QPointF outerFrom, QPointF outerTo,
                                         const QRect& inner, QPointF innerFrom, QPointF innerTo,
                                         GlyphPart::Ink brush) {
    double s1 = 0, d1 = 0, s2 = 0, d2 = 0;
    ArcAngles(outer, outerFrom, outerTo, s1, d1);
    ArcAngles(inner, innerFrom, innerTo, s2, d2);
    QPainterPath path;
    // arcMoveTo jumps to the arc's start so that no line is drawn from the path's origin.
    path.arcMoveTo(QRectF(outer), s1);
    path.arcTo(QRectF(outer), s1, d1);
    // Back along the inner arc, from its end to its start.
    QPainterPath back;
    // This helper path serves only to find the end point of the inner arc, which a straight join
    // connects to.
    back.arcMoveTo(QRectF(inner), s2 + d2);
    path.lineTo(back.currentPosition());
    // A negative span runs the inner arc back to its start. closeSubpath then adds the second
    // straight join to the outer start.
    path.arcTo(QRectF(inner), s2 + d2, -d2);
    path.closeSubpath();
    GlyphPart part;
    part.kind = GlyphPart::Kind::Area;
    part.path = path;
    part.pen = GlyphPart::Ink::None;
    part.brush = brush;
    shape_.parts.push_back(part);
    return shape_.parts.back();
}

}  // namespace orvelan
