/*
 * Builds each aspect symbol as plain vector parts through a ShapeBuilder that appends to the
 * returned GlyphShape. Every coordinate is a fraction of the side s, computed in double and
 * rounded on its own. Circles and rectangles get the outline ink and a background fill; lines and
 * polylines get only the pen. The caller positions and scales the result.
 */
#include "gui/graphics/AspectSymbols.h"

#include "gui/graphics/ShapeBuilder.h"

namespace orvelan {

namespace {
using Ink = GlyphPart::Ink;
// Finds the point at 45° on a circle: a radius r reaches r·kSin45 in x and in y.
constexpr double kSin45 = 0.70710678118654752440;
int Rd(double v) { return ShapeBuilder::R(v); }
}  // namespace

GlyphShape AspectSymbols::Build(int kind, double s) {
    GlyphShape shape;
    ShapeBuilder b(shape);
    // Fractions are taken of s before rounding, not of S. With s = 20, s/3 rounds from 6.67 while
    // S is 20.
    const int S = Rd(s);
    const Ink line = Ink::Outline;
    const Ink bg = Ink::Background;
    auto box = ShapeBuilder::Box;

    switch (kind) {
    case 1: {  // conjunction
        // Circle of radius s/3 centred at (s/3, 2s/3). The line starts on its upper-right 45°
        // point. With s = 30: h = Rd(7.07) = 7, so the line runs from (17, 13) to (30, 0).
        b.Ellipse(box(0, Rd(s / 3), Rd(2 * s / 3), S), line, bg);
        const int h = Rd(kSin45 * s / 3);
        b.Line(Rd(s / 3) + h, Rd(2 * s / 3) - h, S, 0);
        break;
    }
    case 2: {  // an eight-rayed star
        // o pulls the diagonals in to the circle of radius s/2 about the centre. With s = 30, o =
        // Rd(15 − 10.6) = 4, so the diagonals run from (4, 4) to (26, 26), about as long as the
        // straight rays.
        const int o = Rd(s / 2 - kSin45 * s / 2);
        b.Line(Rd(s / 2), 0, Rd(s / 2), S);
        b.Line(0, Rd(s / 2), S, Rd(s / 2));
        b.Line(o, o, S - o, S - o);
        b.Line(S - o, o, o, S - o);
        break;
    }
    case 3:  // square
        b.Rect(box(0, 0, S, S), line, bg);
        break;
    case 4:  // triangle
        b.Line(Rd(s / 2), 0, 0, S);
        b.Line(Rd(s / 2), 0, S, S);
        b.Line(0, S, S, S);
        break;
    case 5: {
        b.Ellipse(box(0, Rd(2 * s / 3), Rd(s / 3), S), line, bg);
        b.Ellipse(box(Rd(2 * s / 3), 0, S, Rd(s / 3)), line, bg);
        // The two small circles have radius s/6, centred at (s/6, 5s/6) and (5s/6, s/6). o moves
        // the line's ends from the centres to the facing 45° points, so the line touches the
        // circles without crossing them.
        const int o = Rd(kSin45 * s / 6);
        b.Line(Rd(s / 6) + o, Rd(5 * s / 6) - o, Rd(5 * s / 6) - o, Rd(s / 6) + o);
        break;
    }
    case 6:
        b.Ellipse(box(Rd(s / 8), 0, Rd(7 * s / 8), S), line, bg);
        b.Line(Rd(s / 2), Rd(5 * s / 8), Rd(7 * s / 8), S);
        break;
    case 7:
        b.Ellipse(box(Rd(s / 3), 0, S, S), line, bg);
        b.Line(Rd(2 * s / 3), Rd(2 * s / 3), S, S);
        b.Line(0, 0, 0, S);
        // The arc's box runs from x = −s/4 to s/4, so it is centred on the vertical line x = 0 and
        // reaches left of the symbol's 0..S box. It joins (0, S) and (0, s/2).
        b.Arc(box(Rd(-s / 4), Rd(s / 2), Rd(s / 4), S), QPointF(0, S), QPointF(0, Rd(s / 2)));
        break;
    case 8:
        b.Polyline({QPoint(S, 0), QPoint(0, S), QPoint(S, S)});
        break;
    case 9:
        b.Rect(box(Rd(s / 8), 0, Rd(7 * s / 8), Rd(3 * s / 4)), line, bg);
        b.Polyline({QPoint(Rd(s / 2), Rd(3 * s / 4)), QPoint(Rd(s / 2), Rd(s / 2)), QPoint(Rd(3 * s / 4), S)});
        break;
    case 10:
        b.Polyline({QPoint(Rd(s / 4), S), QPoint(Rd(s / 4), 0), QPoint(Rd(3 * s / 4), S), QPoint(Rd(3 * s / 4), 0)});
        b.Line(S, 0, 0, 0);
        b.Line(S, S, 0, S);
        break;
    case 11:  // a diamond with its vertical diagonal
        b.Polyline({QPoint(Rd(s / 2), 0), QPoint(0, Rd(s / 2)), QPoint(Rd(s / 2), S), QPoint(S, Rd(s / 2)),
                    QPoint(Rd(s / 2), 0), QPoint(Rd(s / 2), S)});
        break;
    case 12:
        b.Polyline({QPoint(0, 0), QPoint(Rd(s / 2), S), QPoint(S, 0)});
        b.Polyline({QPoint(0, S), QPoint(Rd(s / 2), 0), QPoint(S, S)});
        break;
    case 13:
        b.Line(0, S, S, S);
        b.Line(Rd(s / 2), S, 0, 0);
        b.Line(Rd(s / 2), S, S, 0);
        break;
    case 14:
        b.Line(0, 0, S, 0);
        b.Line(Rd(s / 2), 0, 0, S);
        b.Line(Rd(s / 2), 0, S, S);
        break;
    case 15:
        b.Line(0, S, S, S);
        b.Line(Rd(s / 2), S, Rd(s / 2), 0);
        break;
    case 16:
        b.Line(0, S, S, S);
        // Three uprights at the quarter points; with s = 20 they stand at x = 5, 10 and 15.
        for (int i = 1; i <= 3; ++i) b.Line(Rd(i * s / 4), S, Rd(i * s / 4), 0);
        break;
    case 17:
        b.Ellipse(box(0, 0, S, S), line, bg);
        b.Polyline({QPoint(Rd(s / 3), Rd(s / 4)), QPoint(Rd(2 * s / 3), Rd(s / 4)), QPoint(Rd(s / 2), Rd(3 * s / 4))});
        break;
    case 18:
        b.Ellipse(box(0, 0, S, S), line, bg);
        b.Line(0, Rd(s / 2), S, Rd(s / 2));
        break;
    case 19:
        b.Ellipse(box(Rd(s / 4), 0, Rd(3 * s / 4), Rd(s / 2)), line, bg);
        b.Ellipse(box(0, Rd(s / 2), Rd(s / 2), S), line, bg);
        b.Ellipse(box(Rd(s / 2), Rd(s / 2), S, S), line, bg);
        break;
    case 20:
        b.Ellipse(box(0, 0, S, S), line, bg);
        b.Line(Rd(3 * s / 8), Rd(s / 4), Rd(3 * s / 8), Rd(3 * s / 4));
        b.Line(Rd(5 * s / 8), Rd(s / 4), Rd(5 * s / 8), Rd(3 * s / 4));
        break;
    // Kinds outside 1..20 return the empty shape.
    default:
        break;
    }
    return shape;
}

}  // namespace orvelan
