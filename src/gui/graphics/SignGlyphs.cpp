#include "gui/graphics/SignGlyphs.h"

#include <algorithm>

namespace orvelan {

namespace {

// Builds a path from coordinates given in a unit square (y downwards) mapped onto a box.
class UnitPath {
public:
    explicit UnitPath(const QRectF& box) : box_(box) {}
    UnitPath& M(double x, double y) { path_.moveTo(P(x, y)); return *this; }
    UnitPath& L(double x, double y) { path_.lineTo(P(x, y)); return *this; }
    UnitPath& C(double x1, double y1, double x2, double y2, double x, double y) {
        path_.cubicTo(P(x1, y1), P(x2, y2), P(x, y));
        return *this;
    }
    UnitPath& Q(double x1, double y1, double x, double y) {
        path_.quadTo(P(x1, y1), P(x, y));
        return *this;
    }
    UnitPath& Circle(double cx, double cy, double r) {
        path_.addEllipse(P(cx, cy), r * box_.width(), r * box_.height());
        return *this;
    }
    QPainterPath path() const { return path_; }

private:
    QPointF P(double x, double y) const { return {box_.x() + x * box_.width(), box_.y() + y * box_.height()}; }
    QRectF box_;
    QPainterPath path_;
};

}  // namespace

QPainterPath SignGlyphs::Path(int sign, const QRectF& box) {
    UnitPath p(box);
    switch (sign) {
    case 0:  // Aries: two horns curling outwards from a stem
        p.M(0.5, 0.95).L(0.5, 0.42);
        p.M(0.5, 0.42).C(0.5, 0.12, 0.36, 0.05, 0.25, 0.08).C(0.1, 0.12, 0.06, 0.36, 0.2, 0.44);
        p.M(0.5, 0.42).C(0.5, 0.12, 0.64, 0.05, 0.75, 0.08).C(0.9, 0.12, 0.94, 0.36, 0.8, 0.44);
        break;
    case 1:  // Taurus: a circle under a pair of horns
        p.Circle(0.5, 0.64, 0.27);
        p.M(0.08, 0.08).C(0.2, 0.34, 0.34, 0.37, 0.5, 0.37).C(0.66, 0.37, 0.8, 0.34, 0.92, 0.08);
        break;
    case 2:  // Gemini: two pillars between two bowed bars
        p.M(0.12, 0.1).Q(0.5, 0.26, 0.88, 0.1);
        p.M(0.12, 0.9).Q(0.5, 0.74, 0.88, 0.9);
        p.M(0.36, 0.19).L(0.36, 0.81);
        p.M(0.64, 0.19).L(0.64, 0.81);
        break;
    case 3:  // Cancer: two curls lying head to tail
        p.Circle(0.27, 0.34, 0.13);
        p.M(0.27, 0.21).C(0.5, 0.1, 0.78, 0.12, 0.93, 0.32);
        p.Circle(0.73, 0.66, 0.13);
        p.M(0.73, 0.79).C(0.5, 0.9, 0.22, 0.88, 0.07, 0.68);
        break;
    case 4:  // Leo: a small circle, an arch and a curled tail
        p.Circle(0.27, 0.63, 0.14);
        p.M(0.37, 0.53).C(0.2, 0.2, 0.4, 0.05, 0.58, 0.08).C(0.86, 0.12, 0.8, 0.45, 0.64, 0.68)
            .C(0.52, 0.86, 0.72, 0.96, 0.92, 0.84);
        break;
    case 5:  // Virgo: an m whose last stem loops back across itself
        p.M(0.08, 0.2).L(0.08, 0.8);
        p.M(0.08, 0.36).C(0.12, 0.14, 0.3, 0.14, 0.3, 0.36).L(0.3, 0.8);
        p.M(0.3, 0.36).C(0.34, 0.14, 0.52, 0.14, 0.52, 0.36).L(0.52, 0.86);
        p.M(0.52, 0.48).C(0.66, 0.24, 0.96, 0.32, 0.82, 0.6).C(0.74, 0.76, 0.62, 0.9, 0.44, 0.96);
        break;
    case 6:  // Libra: a setting sun over the horizon
        p.M(0.08, 0.86).L(0.92, 0.86);
        p.M(0.08, 0.66).L(0.3, 0.66).C(0.14, 0.42, 0.3, 0.2, 0.5, 0.2).C(0.7, 0.2, 0.86, 0.42, 0.7, 0.66)
            .L(0.92, 0.66);
        break;
    case 7:  // Scorpio: an m whose last stem ends in an arrow
        p.M(0.06, 0.2).L(0.06, 0.8);
        p.M(0.06, 0.36).C(0.1, 0.14, 0.28, 0.14, 0.28, 0.36).L(0.28, 0.8);
        p.M(0.28, 0.36).C(0.32, 0.14, 0.5, 0.14, 0.5, 0.36).L(0.5, 0.78).C(0.5, 0.94, 0.7, 0.92, 0.92, 0.68);
        p.M(0.76, 0.68).L(0.92, 0.68).L(0.92, 0.84);
        break;
    case 8:  // Sagittarius: an arrow with a cross-piece
        p.M(0.1, 0.9).L(0.9, 0.1);
        p.M(0.5, 0.1).L(0.9, 0.1).L(0.9, 0.5);
        p.M(0.28, 0.46).L(0.54, 0.72);
        break;
    case 9:  // Capricorn: a V that runs into a looped fish tail
        p.M(0.06, 0.22).C(0.14, 0.14, 0.22, 0.3, 0.28, 0.76).L(0.44, 0.2).L(0.56, 0.72)
            .C(0.62, 0.96, 0.96, 0.9, 0.9, 0.68).C(0.84, 0.5, 0.6, 0.54, 0.58, 0.76)
            .C(0.56, 0.9, 0.46, 0.96, 0.34, 0.96);
        break;
    case 10:  // Aquarius: two waves
        p.M(0.06, 0.46).L(0.24, 0.3).L(0.42, 0.46).L(0.58, 0.3).L(0.76, 0.46).L(0.94, 0.3);
        p.M(0.06, 0.76).L(0.24, 0.6).L(0.42, 0.76).L(0.58, 0.6).L(0.76, 0.76).L(0.94, 0.6);
        break;
    case 11:  // Pisces: two arcs back to back, bound by a bar
        p.M(0.14, 0.08).C(0.44, 0.3, 0.44, 0.7, 0.14, 0.92);
        p.M(0.86, 0.08).C(0.56, 0.3, 0.56, 0.7, 0.86, 0.92);
        p.M(0.22, 0.5).L(0.78, 0.5);
        break;
    default:
        break;
    }
    return p.path();
}

GlyphShape SignGlyphs::Build(int sign, const QRectF& box) {
    GlyphShape shape;
    GlyphPart part;
    part.kind = GlyphPart::Kind::Stroke;
    part.pen = GlyphPart::Ink::Outline;
    part.brush = GlyphPart::Ink::None;
    part.path = Path(sign, box);
    shape.parts.push_back(part);
    return shape;
}

double SignGlyphs::StrokeWidth(double side) { return std::max(1.0, side / 9.0); }

}  // namespace orvelan
