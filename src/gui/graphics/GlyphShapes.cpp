/*
 * Turns a glyph family number into a list of parts in a box of side g whose top-left corner is (0,
 * 0), and maps object numbers to families. Every coordinate is a fraction of g rounded through
 * ShapeBuilder::R, so one family scales to any box size. Circles and ellipses mostly take
 * Ink::Fill, which the painter resolves per family; the "R" mark is added only for families that
 * HasRetrogradeMark accepts, and families 25, 28 and 29 add a name label. Text sizes come from
 * QFontMetrics, so text parts depend on the fonts installed.
 */
#include "gui/graphics/GlyphShapes.h"

#include <QFontMetrics>

#include <cmath>

#include "gui/graphics/ShapeBuilder.h"

namespace orvelan {

namespace {

using Ink = GlyphPart::Ink;
// Puts a diagonal's end on a circle: a circle of radius r reaches r·kSin45 along each axis at 45
// degrees.
constexpr double kSin45 = 0.70710678118654752440;

int Rd(double v) { return ShapeBuilder::R(v); }

// The "R" of a retrograde object with its top-left corner given relative to the box.
// Its position needs the letter's extent, so callers pass a function of (wR, hR).
template <typename Where>
void RetrogradeMark(ShapeBuilder& b, double g, Where where) {
    // The letter is a fifth of g in points: g = 30 gives 6 points.
    const QFont font = ShapeBuilder::ArialFont(Rd(g / 5), false);
    const QFontMetrics fm(font);
    const int wR = fm.horizontalAdvance(QStringLiteral("R"));
    const int hR = fm.height();
    // Written opaque, so the letter sits on the background over any stroke beneath it.
    b.Text(QStringLiteral("R"), font, where(wR, hR), Ink::Retrograde, true);
}

void NameLabel(ShapeBuilder& b, double g, const QString& name, int points) {
    const QString text = GlyphShapes::Label(name);
    const QFont font = ShapeBuilder::ArialFont(points, true);
    const QFontMetrics fm(font);
    const int w = fm.horizontalAdvance(text);
    const int h = fm.height();
    // Centres the label in the box: g = 30, a text 18 wide and 12 high starts at (6, 9).
    b.Text(text, font, QPoint(Rd(g / 2 - w / 2.0), Rd(g / 2 - h / 2.0)), Ink::Outline, false);
}

// A crescent filled between the left halves (opening right) or right halves (opening left)
// of two ellipses, then outlined; the Moon and the Black and White Moon.
void MoonCrescent(ShapeBuilder& b, double g, Ink fillInk) {
    // With g = 24: G = 24, q = 8, L = 6, h = 12, so the outer ellipse runs from 8 to 32 and passes
    // the box's right edge by q.
    const int G = Rd(g), q = Rd(g / 3), L = Rd(g / 4), h = Rd(g / 2);
    const QRect outer = ShapeBuilder::Box(q, 0, G + q, G);
    const QRect inner = ShapeBuilder::Box(q + L, 0, G + q - L, G);
    // The fill covers what the arcs of the ellipses (q + c, 0)-(G + q - c, G), c = 0..L,
    // sweep: the crescent between the outer and the innermost of them.
    b.AreaBetweenArcs(outer, QPointF(h + q, 0), QPointF(h + q, G),
                      ShapeBuilder::Box(q + L, 0, G + q - L, G), QPointF(h + q - L, 0), QPointF(h + q - L, G),
                      fillInk);
    b.Arc(outer, QPointF(h + q, 0), QPointF(h + q, G));
    b.Arc(inner, QPointF(h + q - L, -100), QPointF(h + q - L, G + 100));
}

// Same construction as the Moon's crescent, but on ellipses inside the box and with the arc ends
// given bottom first.
void LilithCrescent(ShapeBuilder& b, double g, Ink fillInk) {
    const int G = Rd(g), q = Rd(g / 3), L = Rd(g / 4), h = Rd(g / 2);
    const QRect outer = ShapeBuilder::Box(0, 0, G, G);
    const QRect inner = ShapeBuilder::Box(L, 0, G - L, G);
    b.AreaBetweenArcs(outer, QPointF(h + q, G), QPointF(h + q, 0), inner, QPointF(h + q - L, G),
                      QPointF(h + q - L, 0), fillInk);
    b.Arc(outer, QPointF(h, G), QPointF(h, 0));
    b.Arc(inner, QPointF(h + q - L, G), QPointF(h + q - L, 0));
}

// The cross under Venus, Ceres, Pallas, Juno: a vertical from 2G/3 down and a bar at 5G/6.
void CrossBelow(ShapeBuilder& b, double g) {
    b.Line(Rd(g / 2), Rd(2 * g / 3), Rd(g / 2), Rd(g));
    b.Line(Rd(g / 3), Rd(5 * g / 6), Rd(2 * g / 3), Rd(5 * g / 6));
}

// Ignores the letter's width: `xFraction` sets its left edge and its bottom sits at 1.08 g, just
// below the box; g = 25 puts the top at 27 - hR.
auto OuterPlanetMark(double g, double xFraction) {
    return [g, xFraction](int, int hR) { return QPoint(Rd(xFraction * g), Rd(1.08 * g) - hR); };
}

}  // namespace

// The switch runs before the range checks so that objects 27, 120 and 149, which lie inside the
// shared ranges, get their own families 24, 26 and 27.
int GlyphShapes::FamilyOf(int id) {
    if (id >= 1 && id <= 10) return id - 1;
    switch (id) {
    case 11: return 20;
    case 12: return 21;
    case 13: return 22;
    case 14: return 23;
    case 27: return 24;
    case 37: return 10;
    case 38: return 11;
    case 39: return 16;
    case 40: return 17;
    case 41: return 12;
    case 42: return 13;
    case 43: return 14;
    case 44: return 15;
    case 45: return 18;
    case 46: return 19;
    case 120: return 26;
    case 149: return 27;
    default: break;
    }
    if (id >= 15 && id <= 36) return 25;
    if (id >= 47 && id <= 111) return 29;
    // Anything above 183, the house cusps included, falls through to -1.
    if (id >= 112 && id <= 183) return 28;
    return -1;
}

bool GlyphShapes::HasFill(int f) {
    switch (f) {
    case 0: case 1: case 2: case 3: case 4: case 7: case 9: case 10: case 11:
    case 16: case 17: case 25: case 26: case 28: case 29:
        return true;
    default:
        return false;
    }
}

// The Sun and Moon families 0 and 1 never take the mark.
bool GlyphShapes::HasRetrogradeMark(int f) { return (f >= 2 && f <= 9) || (f >= 20 && f <= 25); }

bool GlyphShapes::HasNameLabel(int f) { return f == 25 || f == 28 || f == 29; }

// An empty name gives an empty label.
QString GlyphShapes::Label(const QString& name) { return name.left(3).toUpper(); }

QString GlyphShapes::AngleText(int f) {
    switch (f) {
    case 12: return QStringLiteral("Ac");
    case 13: return QStringLiteral("Dc");
    case 14: return QStringLiteral("Mc");
    case 15: return QStringLiteral("Ic");
    case 18: return QStringLiteral("Vx");
    case 19: return QStringLiteral("Av");
    default: return QString();
    }
}

// Families outside 0..29, such as the -1 of a cusp, reach the default branch and give a shape with
// no parts.
GlyphShape GlyphShapes::Build(int family, double g, bool retro, const QString& name) {
    GlyphShape shape;
    ShapeBuilder b(shape);
    const int G = Rd(g);
    const Ink fill = Ink::Fill;
    const Ink bg = Ink::Background;
    // A retrograde object whose family has no mark is drawn as if direct.
    const bool mark = retro && HasRetrogradeMark(family);

    switch (family) {
    case 0: {  // Sun: a circle with a dot in the middle
        b.Ellipse(ShapeBuilder::Box(0, 0, G, G), Ink::Outline, fill);
        // The dot is g/5 across and centred: g = 30 gives d = 6 and x = 12, so it spans 12..18
        // around 15.
        const int d = Rd(g / 5);
        const int x = Rd(g / 2) - Rd(g / 10);
        b.Ellipse(QRect(x, x, d, d), Ink::Outline, Ink::Outline);
        break;
    }
    case 1:
        MoonCrescent(b, g, fill);
        break;
    case 2:  // Mercury: horns, a circle, the cross below
        b.Arc(ShapeBuilder::Box(Rd(g / 4), Rd(-g / 4), Rd(3 * g / 4), Rd(g / 4)), QPointF(Rd(g / 4), 0),
              QPointF(Rd(3 * g / 4), 0));
        b.Ellipse(ShapeBuilder::Box(Rd(g / 4), Rd(g / 4), Rd(3 * g / 4), Rd(3 * g / 4)), Ink::Outline, fill);
        b.Line(Rd(g / 2), Rd(3 * g / 4), Rd(g / 2), G);
        b.Line(Rd(5 * g / 16), Rd(7 * g / 8), Rd(11 * g / 16), Rd(7 * g / 8));
        if (mark) RetrogradeMark(b, g, [g](int wR, int) { return QPoint(Rd(g / 2) + wR, Rd(7 * g / 8)); });
        break;
    case 3:  // Venus
        b.Ellipse(ShapeBuilder::Box(Rd(g / 6), 0, Rd(5 * g / 6), Rd(2 * g / 3)), Ink::Outline, fill);
        CrossBelow(b, g);
        if (mark) RetrogradeMark(b, g, [g](int wR, int) { return QPoint(Rd(g / 2) + wR, Rd(5 * g / 6)); });
        break;
    case 4: {  // Mars
        b.Ellipse(ShapeBuilder::Box(0, Rd(g / 4), Rd(3 * g / 4), G), Ink::Outline, fill);
        // The 45-degree offset on a circle of radius 3g/8, so the arrow's shaft starts near the
        // circle's upper right.
        const int s = Rd(kSin45 * 3 * g / 8);
        b.Line(Rd(3 * g / 8) + s, Rd(g / 4) + Rd(3 * g / 32), G, 0);
        b.Line(Rd(2 * g / 3), 0, G, 0);
        b.Line(G, 0, G, Rd(g / 3));
        // The letter's bottom-right corner meets the box's bottom-right corner.
        if (mark) RetrogradeMark(b, g, [G](int wR, int hR) { return QPoint(G - wR, G - hR); });
        break;
    }
    case 5:  // Jupiter
        b.Arc(ShapeBuilder::Box(0, 0, Rd(2 * g / 3), Rd(2 * g / 3)), QPointF(Rd(g / 3), Rd(2 * g / 3)),
              QPointF(Rd(g / 3), 0));
        b.Line(Rd(g / 3), Rd(2 * g / 3), G, Rd(2 * g / 3));
        b.Line(Rd(4 * g / 5), 0, Rd(4 * g / 5), G);
        if (mark) RetrogradeMark(b, g, OuterPlanetMark(g, 17.0 / 20));
        break;
    case 6:  // Saturn
        b.Line(Rd(g / 2), 0, Rd(g / 2), Rd(g / 2));
        b.Line(Rd(g / 4), Rd(g / 4), Rd(3 * g / 4), Rd(g / 4));
        b.Arc(ShapeBuilder::Box(0, Rd(g / 2), Rd(4 * g / 5), G), QPointF(Rd(g / 2), G), QPointF(Rd(g / 2), Rd(g / 2)));
        if (mark) RetrogradeMark(b, g, OuterPlanetMark(g, 17.0 / 20));
        break;
    case 7:  // Uranus
        b.Line(Rd(g / 5), 0, Rd(g / 5), Rd(2 * g / 3));
        b.Line(Rd(4 * g / 5), 0, Rd(4 * g / 5), Rd(2 * g / 3));
        b.Line(Rd(g / 2), 0, Rd(g / 2), Rd(2 * g / 3));
        b.Ellipse(ShapeBuilder::Box(Rd(g / 3), Rd(2 * g / 3), Rd(2 * g / 3), G), Ink::Outline, fill);
        b.Line(Rd(g / 5), Rd(g / 3), Rd(4 * g / 5), Rd(g / 3));
        if (mark) RetrogradeMark(b, g, OuterPlanetMark(g, 3.0 / 4));
        break;
    case 8:  // Neptune
        b.Polyline({QPoint(Rd(g / 5), 0), QPoint(Rd(g / 5), Rd(2 * g / 3)), QPoint(Rd(4 * g / 5), Rd(2 * g / 3)),
                    QPoint(Rd(4 * g / 5), 0)});
        b.Line(Rd(g / 2), Rd(g / 7), Rd(g / 2), G);
        b.Line(Rd(g / 3), Rd(7 * g / 8), Rd(2 * g / 3), Rd(7 * g / 8));
        if (mark) RetrogradeMark(b, g, OuterPlanetMark(g, 3.0 / 4));
        break;
    case 9:  // Pluto: a circle in a cup, the cross below
        b.Ellipse(ShapeBuilder::Box(Rd(g / 4), 0, Rd(3 * g / 4), Rd(g / 2)), Ink::Outline, fill);
        b.Arc(ShapeBuilder::Box(Rd(g / 10), Rd(-2 * g / 3), Rd(9 * g / 10), Rd(2 * g / 3)), QPointF(0, Rd(g / 4)),
              QPointF(G, Rd(g / 4)));
        b.Line(Rd(g / 2), Rd(13 * g / 20), Rd(g / 2), G);
        b.Line(Rd(g / 3), Rd(17 * g / 20), Rd(2 * g / 3), Rd(17 * g / 20));
        if (mark) RetrogradeMark(b, g, OuterPlanetMark(g, 3.0 / 4));
        break;
    case 10:  // Node: an arch over two small circles
        b.Arc(ShapeBuilder::Box(Rd(g / 6), 0, Rd(5 * g / 6), G), QPointF(Rd(5 * g / 6), Rd(5 * g / 6)),
              QPointF(Rd(g / 6), Rd(5 * g / 6)));
        b.Ellipse(ShapeBuilder::Box(0, Rd(2 * g / 3), Rd(g / 3), G), Ink::Outline, fill);
        b.Ellipse(ShapeBuilder::Box(Rd(2 * g / 3), Rd(2 * g / 3), G, G), Ink::Outline, fill);
        break;
    case 11:  // Opposite node: a cup under two small circles
        b.Arc(ShapeBuilder::Box(Rd(g / 6), 0, Rd(5 * g / 6), G), QPointF(Rd(g / 6), Rd(g / 6)),
              QPointF(Rd(5 * g / 6), Rd(g / 6)));
        b.Ellipse(ShapeBuilder::Box(0, 0, Rd(g / 3), Rd(g / 3)), Ink::Outline, fill);
        b.Ellipse(ShapeBuilder::Box(Rd(2 * g / 3), 0, G, Rd(g / 3)), Ink::Outline, fill);
        break;
    case 12: case 13: case 14: case 15: case 18: case 19: {
        // The largest whole size whose text fits the box in both directions.
        const QString text = AngleText(family);
        QFont font = ShapeBuilder::ArialFont(1, false);
        // Grows the font a point at a time up to 399 and keeps the last size whose advance and
        // height both fit within g; if 2 points already overflow, the 1-point font stays.
        for (int points = 2; points < 400; ++points) {
            const QFont next = ShapeBuilder::ArialFont(points, false);
            const QFontMetrics fm(next);
            if (fm.horizontalAdvance(text) > g || fm.height() > g) break;
            font = next;
        }
        b.Text(text, font, QPoint(0, 0), Ink::Outline, true);
        break;
    }
    case 16: case 17:
        LilithCrescent(b, g, fill);
        break;
    case 20:  // Ceres: three quarters of a circle open at the lower left, the cross below
        b.Arc(ShapeBuilder::Box(Rd(g / 6), 0, Rd(5 * g / 6), Rd(2 * g / 3)), QPointF(Rd(g / 2), Rd(2 * g / 3)),
              QPointF(Rd(g / 6), Rd(g / 3)));
        CrossBelow(b, g);
        if (mark) RetrogradeMark(b, g, OuterPlanetMark(g, 3.0 / 4));
        break;
    case 21:  // Pallas: a diamond on the cross
        b.Polyline({QPoint(Rd(g / 2), 0), QPoint(Rd(g / 6), Rd(g / 3)), QPoint(Rd(g / 2), Rd(2 * g / 3)),
                    QPoint(Rd(5 * g / 6), Rd(g / 3)), QPoint(Rd(g / 2), 0)});
        CrossBelow(b, g);
        if (mark) RetrogradeMark(b, g, OuterPlanetMark(g, 3.0 / 4));
        break;
    case 22: {  // Juno: a star on a staff
        // The two diagonals cross at (h, t) and end on a circle of radius g/3: g = 30 gives s = 7,
        // h = 15, t = 10, so one runs from (8, 3) to (22, 17).
        const int s = Rd(kSin45 * g / 3);
        const int h = Rd(g / 2), t = Rd(g / 3);
        b.Line(Rd(g / 6), t, Rd(5 * g / 6), t);
        b.Line(h - s, t - s, h + s, t + s);
        b.Line(h + s, t - s, h - s, t + s);
        b.Line(h, 0, h, G);
        b.Line(t, Rd(5 * g / 6), Rd(2 * g / 3), Rd(5 * g / 6));
        if (mark) RetrogradeMark(b, g, OuterPlanetMark(g, 3.0 / 4));
        break;
    }
    case 23: {  // Vesta: a flame over an altar
        const int q = Rd(g / 4), h = Rd(g / 2), tq = Rd(3 * g / 4), t2 = Rd(2 * g / 3), t1 = Rd(g / 3);
        b.Line(0, t2, q, t2);
        b.Line(h, G, q, t2);
        b.Line(h, G, tq, t2);
        b.Line(G, t2, tq, t2);
        b.Line(Rd(g / 8), t1, q, t1);
        b.Line(h, t2, q, t1);
        b.Line(h, t2, tq, t1);
        b.Line(Rd(7 * g / 8), t1, tq, t1);
        b.Line(h, 0, h, t1);
        if (mark) RetrogradeMark(b, g, OuterPlanetMark(g, 3.0 / 4));
        break;
    }
    case 24:  // Chiron: a key
        // The key's ring is filled with the background, not the family's fill.
        b.Ellipse(ShapeBuilder::Box(0, Rd(2 * g / 3), G, G), Ink::Outline, bg);
        b.Line(Rd(g / 2), 0, Rd(g / 2), Rd(2 * g / 3));
        b.Line(Rd(g / 2), Rd(g / 4), Rd(3 * g / 4), 0);
        b.Line(Rd(g / 2), Rd(g / 4), Rd(3 * g / 4), Rd(g / 2));
        if (mark) RetrogradeMark(b, g, [g](int, int hR) { return QPoint(Rd(41 * g / 50), Rd(0.7 * g) - hR); });
        break;
    case 25:  // Other minor bodies: an ellipse with the name
        b.Ellipse(ShapeBuilder::Box(0, Rd(g / 6), G, Rd(5 * g / 6)), Ink::Outline, fill);
        NameLabel(b, g, name, Rd(g / 5));
        // Right-aligned with the box, the letter's top at G minus three quarters of its height, so
        // a quarter of it hangs below the box.
        if (mark) RetrogradeMark(b, g, [G](int wR, int hR) { return QPoint(G - wR, G - Rd(0.75 * hR)); });
        break;
    case 26: {  // Part of Fortune: a circle with a diagonal cross
        b.Ellipse(ShapeBuilder::Box(0, 0, G, G), Ink::Outline, fill);
        // The cross ends on the circle: its radius is g/2, so each end lies g/2·kSin45 from the
        // centre along both axes.
        const int f = Rd(g / 2), e = Rd(kSin45 * g / 2);
        b.Line(f - e, f - e, f + e, f + e);
        b.Line(f + e, f - e, f - e, f + e);
        break;
    }
    case 27: {  // Lot 149: a thick crescent on the right, the cross below
        // ellipse(c) narrows both sides by c; the area between ellipse(0) and ellipse(n) is filled
        // with the outline colour, giving a solid crescent n wide. Its left edge starts at -g/4,
        // outside the box.
        const int n = Rd(g / 6);
        const int top = Rd(7 * g / 12);
        auto ellipse = [g](int c) {
            return ShapeBuilder::Box(c - Rd(g / 4), 0, Rd(3 * g / 4) - c, Rd(2 * g / 3));
        };
        b.AreaBetweenArcs(ellipse(0), QPointF(top, Rd(2 * g / 3)), QPointF(top, 0), ellipse(n),
                          QPointF(top - n, Rd(2 * g / 3)), QPointF(top - n, 0), Ink::Outline);
        b.Arc(ellipse(0), QPointF(top, Rd(2 * g / 3)), QPointF(top, 0));
        b.Arc(ellipse(n), QPointF(top - n, Rd(2 * g / 3)), QPointF(top - n, 0));
        const int x = Rd(21 * g / 50);
        // The stem starts one pixel above 2g/3, the crescent's bottom.
        b.Line(x, Rd(2 * g / 3) - 1, x, G);
        b.Line(x - Rd(g / 6), Rd(5 * g / 6), x + Rd(g / 6), Rd(5 * g / 6));
        break;
    }
    case 28:  // Lots: a circle with the name
        b.Ellipse(ShapeBuilder::Box(0, 0, G, G), Ink::Outline, fill);
        NameLabel(b, g, name, Rd(g / 4));
        break;
    case 29: {  // Fixed stars: a circle with eight rays and the name
        const int e = Rd(g / 8), f = Rd(7 * g / 8), h = Rd(g / 2);
        b.Ellipse(ShapeBuilder::Box(e, e, f, f), Ink::Outline, fill);
        // The circle runs from g/8 to 7g/8, radius 3g/8 around g/2, so the diagonal rays go from
        // the box corners exactly to the circle.
        const int c = Rd(kSin45 * 3 * g / 8);
        b.Line(0, h, e, h);
        b.Line(f, h, G, h);
        b.Line(h, f, h, G);
        b.Line(h, 0, h, e);
        b.Line(e, e, h - c, h - c);
        b.Line(f, e, h + c, h - c);
        b.Line(e, f, h - c, h + c);
        b.Line(f, f, h + c, h + c);
        NameLabel(b, g, name, Rd(g / 5));
        break;
    }
    default:
        break;
    }
    return shape;
}

}  // namespace orvelan
