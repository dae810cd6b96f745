/*
 * Computes where the clear wheel's rings, obstacles and body glyphs go, as pure geometry. Compute
 * derives every radius from the band's R, W and G, nesting inwards from the band: ticks, ring1,
 * ring2, cusp discs, then the aspect circle. A ClearLayout keeps two lists, boxes_ and
 * glyphCentres_, that grow with each call. Angle labels and cusp discs must be added before Place,
 * so that glyphs avoid them, and each Place call avoids everything placed earlier. Place searches
 * outwards from each body's exact angle, half a degree at a time, for a glyph box and a label box
 * that both fit between the zone's radii.
 */
#include "gui/graphics/ClearLayout.h"

#include <algorithm>
#include <cmath>

namespace orvelan {

namespace {

constexpr double kDeg = M_PI / 180.0;
// Half the diagonal of a unit square: how far a box's corner reaches from its centre.
constexpr double kHalfDiagonal = 0.7072;
// Glyph centres keep at least this many glyph sides apart.
constexpr double kCentreDistance = 1.1;
// A crowded glyph moves along its ring by this many degrees at a time, at most kMaxSteps times.
constexpr double kStep = 0.5;
constexpr int kMaxSteps = 180;
// Boxes keep this many pixels apart.
constexpr double kGap = 1.0;

// fmod keeps the sign of its input, hence the correction: -30 becomes 330 and 370 becomes 10.
double Norm360(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

}  // namespace

ClearLayout::Measures ClearLayout::Compute(const WheelGeometry& g, QSizeF label, double disc, bool twoRings) {
    Measures m;
    m.cx = g.cx;
    m.cy = g.cy;
    m.R = g.R;
    m.W = g.W;
    m.G = g.G;
    m.label = label;
    // The tick is 4.5% of R but never under 3 px; R = 200 gives 9.
    m.tick = std::max(3.0, 0.045 * g.R);
    const double inner = g.R - g.W;
    // A glyph's corner lies G * 0.7072 from its centre, so the box clears the tick plus 2 px; with
    // R 200, W 30 and G 20, ring1 = 170 - 9 - 2 - 14.14 = 144.86.
    m.ring1 = inner - m.tick - 2.0 - g.G * kHalfDiagonal;
    // Ring2 lies one glyph, one label height and 4 px further in, but never below 0.6 R + 1; with
    // a label height of 12, 144.86 - 36 = 108.86 is raised to 121.
    m.ring2 = std::max(0.6 * g.R + 1.0, m.ring1 - (g.G + label.height() + 4.0));
    m.discRadius = disc;
    // The discs' square boxes, not only the discs, keep outside the aspect circle.
    m.aspectRadius = std::min(0.55 * g.R, m.ring2 - g.G * kHalfDiagonal - disc * (1.0 + 2.0 * kHalfDiagonal) - 4.0);
    // The disc's square box has its corner 2 * 0.7072 * disc from the disc centre, so the box
    // clears the aspect circle by 1.5 px; in the example this gives 83.54 + 11.32 + 1.5 = 96.36.
    m.discCentre = m.aspectRadius + disc * 2.0 * kHalfDiagonal + 1.5;
    m.outerRing = g.R + m.tick + 2.0 + g.G * kHalfDiagonal;
    // Taken as the smaller of cx and cy, less 2 px.
    m.outerLimit = std::min(g.cx, g.cy) - 2.0;
    (void)twoRings;
    return m;
}

QPointF ClearLayout::At(double angleDeg, double r) const {
    const double t = angleDeg * kDeg;
    // Screen y grows downwards, so increasing angles run clockwise on screen.
    return {m_.cx + std::cos(t) * r, m_.cy + std::sin(t) * r};
}

double ClearLayout::NearestDistance(const QRectF& b, QPointF c) {
    // Each axis term is zero when c lies within the box's span on that axis, which gives the
    // distance to the box's closest point.
    const double dx = std::max({b.left() - c.x(), 0.0, c.x() - b.right()});
    const double dy = std::max({b.top() - c.y(), 0.0, c.y() - b.bottom()});
    return std::hypot(dx, dy);
}

double ClearLayout::FarthestDistance(const QRectF& b, QPointF c) {
    // The distance to the farthest corner of the box.
    const double dx = std::max(std::abs(b.left() - c.x()), std::abs(b.right() - c.x()));
    const double dy = std::max(std::abs(b.top() - c.y()), std::abs(b.bottom() - c.y()));
    return std::hypot(dx, dy);
}

bool ClearLayout::SegmentCrossesBox(QLineF s, const QRectF& box) {
    // Liang–Barsky clipping: the segment meets the box when some part of it survives.
    double t0 = 0.0, t1 = 1.0;
    const double dx = s.dx(), dy = s.dy();
    // One (p, q) pair per boundary: left, right, top, bottom. A segment parallel to a boundary (p
    // near 0) is rejected when its start lies outside that boundary.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1() - box.left(), box.right() - s.x1(), s.y1() - box.top(), box.bottom() - s.y1()};
    for (int i = 0; i < 4; ++i) {
        if (std::abs(p[i]) < 1e-12) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Entering boundaries raise t0 and leaving ones lower t1; an empty interval means no
        // overlap. A segment that only touches the box counts as crossing it.
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

QRectF ClearLayout::Beside(QPointF c, QSizeF half, QSizeF size, QPointF dir, double gap) {
    // t is the shortest step along dir at which the new box clears the anchor box on one axis,
    // plus the gap. With half 10x10, size 30x12, dir (1, 0) and gap 3: t = 10 + 15 + 3 = 28.
    double t = 1e9;
    if (std::abs(dir.x()) > 1e-9) t = std::min(t, (half.width() + size.width() / 2 + gap) / std::abs(dir.x()));
    if (std::abs(dir.y()) > 1e-9) t = std::min(t, (half.height() + size.height() / 2 + gap) / std::abs(dir.y()));
    const QPointF centre = c + t * dir;
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()};
}

bool ClearLayout::Free(const QRectF& box, double rMin, double rMax) const {
    // Squared distances of the box's nearest and farthest points from the centre.
    const double nx = std::max({box.left() - m_.cx, 0.0, m_.cx - box.right()});
    const double ny = std::max({box.top() - m_.cy, 0.0, m_.cy - box.bottom()});
    const double fx = std::max(std::abs(box.left() - m_.cx), std::abs(box.right() - m_.cx));
    const double fy = std::max(std::abs(box.top() - m_.cy), std::abs(box.bottom() - m_.cy));
    // Squared values avoid square roots; the whole box must lie in the ring between rMin and rMax.
    if (nx * nx + ny * ny < rMin * rMin || fx * fx + fy * fy > rMax * rMax) return false;
    // Plain comparisons: this runs for every candidate place against every box.
    const double l = box.left() - kGap, r = box.right() + kGap, t = box.top() - kGap, b = box.bottom() + kGap;
    for (const QRectF& o : boxes_)
        if (l < o.right() && o.left() < r && t < o.bottom() && o.top() < b) return false;
    return true;
}

bool ClearLayout::GlyphCentreFree(QPointF c) const {
    // With G 20, any glyph centre closer than 22 px to an earlier one is rejected.
    const double d = kCentreDistance * m_.G;
    const double d2 = d * d;
    for (const QPointF& o : glyphCentres_) {
        const double dx = o.x() - c.x(), dy = o.y() - c.y();
        if (dx * dx + dy * dy < d2) return false;
    }
    return true;
}

QRectF ClearLayout::AddAngleLabel(double lon, QSizeF size) {
    const double a = ScreenAngle(lon);
    const QPointF dir(std::cos(a * kDeg), std::sin(a * kDeg));
    const QPointF edge = At(a, m_.R);
    // With zero half sides, the label's near edge sits 3 px past the band's outer edge along the
    // outward radial.
    const QRectF box = Beside(edge, QSizeF(0, 0), size, dir, 3.0);
    boxes_.push_back(box);
    return box;
}

std::vector<QPointF> ClearLayout::AddCuspDiscs(const double (&lon)[13]) {
    // Index 0 stays a default point, so indices match lon[1..12].
    std::vector<QPointF> centres(13);
    for (int k = 1; k <= 12; ++k) {
        centres[k] = At(ScreenAngle(lon[k]), m_.discCentre);
        const double r = m_.discRadius;
        // The square enclosing the disc is what becomes the obstacle.
        boxes_.emplace_back(centres[k].x() - r, centres[k].y() - r, 2 * r, 2 * r);
    }
    return centres;
}

std::vector<ClearLayout::Item> ClearLayout::Place(const std::vector<std::pair<int, double>>& bodies, Zone zone) {
    std::vector<Item> items;
    items.reserve(bodies.size());
    for (const auto& [id, lon] : bodies) {
        Item it;
        it.id = id;
        it.lon = lon;
        it.exactAngle = Norm360(ScreenAngle(lon));
        items.push_back(it);
    }
    // In order of screen angle, starting after the widest empty arc.
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return items[a].exactAngle < items[b].exactAngle; });
    std::size_t start = 0;
    double widest = -1.0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // For k = 0 the previous angle is the last one, so the wrap-around gap counts. Angles 10,
        // 20 and 300 give gaps 70, 10 and 280, so the order starts at 300.
        const double prev = items[order[(k + order.size() - 1) % order.size()]].exactAngle;
        const double gap = Norm360(items[order[k]].exactAngle - prev);
        // A lone body would otherwise measure a gap of 0. Ties keep the earlier k.
        const double arc = order.size() == 1 ? 360.0 : gap;
        if (arc > widest) {
            widest = arc;
            start = k;
        }
    }
    std::rotate(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(start), order.end());

    const bool inner = zone == Zone::Inner;
    const double G = m_.G;
    // Inner glyphs stay between the aspect circle and the ticks inside the band; outer glyphs stay
    // between the outer ticks and outerLimit.
    const double rMin = inner ? m_.aspectRadius + 1.0 : m_.R + m_.tick + 0.5;
    const double rMax = inner ? m_.R - m_.W - m_.tick - 0.5 : m_.outerLimit;
    // The outer zone uses only rings[0].
    const double rings[2] = {inner ? m_.ring1 : m_.outerRing, inner ? m_.ring2 : 0.0};
    const int ringCount = inner ? 2 : 1;
    const QSizeF half(G / 2, G / 2);

    for (std::size_t idx : order) {
        Item& it = items[idx];
        const double tickFrom = inner ? m_.R - m_.W : m_.R;
        const double tickTo = inner ? tickFrom - m_.tick : tickFrom + m_.tick;
        it.tick = QLineF(At(it.exactAngle, tickFrom), At(it.exactAngle, tickTo));
        bool done = false;
        // Candidates are tried in this order: the exact angle, then +0.5, -0.5, +1, -1 and so on
        // up to 90 degrees either way, with ring 1 before ring 2 at each angle. A glyph therefore
        // takes ring 2 at its exact degree before moving along ring 1.
        for (int k = 0; k <= kMaxSteps && !done; ++k) {
            for (int sign : {1, -1}) {
                if (done || (k == 0 && sign < 0)) continue;
                const double a = it.exactAngle + sign * k * kStep;
                const QPointF radial(std::cos(a * kDeg), std::sin(a * kDeg));
                const QPointF tangent(-radial.y(), radial.x());
                for (int ring = 0; ring < ringCount && !done; ++ring) {
                    const QPointF c = At(a, rings[ring]);
                    // The top-left is rounded to whole pixels, so the box centre can differ from c
                    // by up to half a pixel.
                    const QRectF glyph(std::lrint(c.x() - G / 2), std::lrint(c.y() - G / 2), G, G);
                    const QPointF gc = glyph.center();
                    if (!GlyphCentreFree(gc) || !Free(glyph, rMin, rMax)) continue;
                    const QPointF away = inner ? -radial : radial;
                    // The label inwards (outwards outside the band), else beside the glyph on
                    // either side, else on the other side of it.
                    for (const QPointF& dir : {away, tangent * static_cast<double>(sign), tangent * static_cast<double>(-sign),
                                               -away}) {
                        const QRectF label = Beside(gc, half, m_.label, dir, 1.5);
                        if (!Free(label, rMin, rMax)) continue;
                        // The label also keeps clear of its own glyph's neighbours placed here.
                        it.glyph = glyph;
                        it.label = label;
                        it.angle = Norm360(a);
                        // Ring numbers are 1 and 2 inside the band and 3 outside it.
                        it.ring = inner ? ring + 1 : 3;
                        done = true;
                        break;
                    }
                }
            }
        }
        // In a crowd too dense for glyph and label, the glyph alone rather than nothing.
        for (int k = 0; k <= kMaxSteps && !done; ++k) {
            for (int sign : {1, -1}) {
                if (done || (k == 0 && sign < 0)) continue;
                // This uses the same search order as the first pass, but without a label box.
                const double a = it.exactAngle + sign * k * kStep;
                for (int ring = 0; ring < ringCount && !done; ++ring) {
                    const QPointF c = At(a, rings[ring]);
                    const QRectF glyph(std::lrint(c.x() - G / 2), std::lrint(c.y() - G / 2), G, G);
                    if (!GlyphCentreFree(glyph.center()) || !Free(glyph, rMin, rMax)) continue;
                    it.glyph = glyph;
                    it.label = QRectF();
                    it.angle = Norm360(a);
                    it.ring = inner ? ring + 1 : 3;
                    done = true;
                }
            }
        }
        // A body with no place keeps ring 0 and is still returned, but adds no obstacle.
        if (!done) continue;
        boxes_.push_back(it.glyph);
        if (!it.label.isEmpty()) boxes_.push_back(it.label);
        glyphCentres_.push_back(it.glyph.center());
        // Outer-zone glyphs (ring 3) count as moved only when their angle differs.
        it.moved = (inner && it.ring != 1) || std::abs(it.angle - it.exactAngle) > 1e-9;
        if (it.moved) {
            // From the tick's end towards the glyph's centre, up to the glyph box's edge.
            const QPointF from = it.tick.p2();
            const QLineF toCentre(from, it.glyph.center());
            // Forty halvings locate where the segment enters the glyph box to far below a pixel.
            // Because lo stays outside the box, the pointer stops at the box's edge. If the tick's
            // end lies inside the box, lo stays 0 and the pointer has zero length.
            double lo = 0.0, hi = 1.0;
            for (int i = 0; i < 40; ++i) {
                const double mid = (lo + hi) / 2;
                if (it.glyph.contains(toCentre.pointAt(mid))) hi = mid;
                else lo = mid;
            }
            it.pointer = QLineF(from, toCentre.pointAt(lo));
        }
    }
    return items;
}

}  // namespace orvelan
