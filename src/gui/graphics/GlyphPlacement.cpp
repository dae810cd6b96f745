/*
 * Works out the top-left corner of each object's glyph box on the wheel and whether the object
 * found room, storing both in `entries` for the later drawing and hit tests. The inner ring takes
 * objects in number order and moves a crowded box inwards; the outer ring takes them in order of
 * screen angle and turns a crowded box by half degrees. PlaceCusps fills the twelve cusp entries
 * directly. Collide is the overlap test both rings share.
 */
#include "gui/graphics/GlyphPlacement.h"

#include <cmath>
#include <cstdlib>

namespace orvelan {

namespace {
int Rd(double v) { return WheelGeometry::Round(v); }
}  // namespace

bool GlyphPlacement::Collide(int x1, int y1, int x2, int y2, double G) {
    return std::abs(x1 - x2) < G + 2 && std::abs(y1 - y2) < G + 2;
}

void GlyphPlacement::PlaceInnerRing(const WheelGeometry& g, const Longitudes& lon, const Candidates& drawn,
                                    std::vector<QLineF>* leaders) {
    // Only entries 1..obj::LastLot are reset here; later entries keep their values.
    for (int i = 1; i <= obj::LastLot; ++i) entries[i] = Entry();
    const double inner = g.R - g.W;
    for (int i = 1; i <= obj::LastLot; ++i) {
        if (!drawn[i] || !IsSet(lon[i])) continue;
        const double theta = g.ScreenAngle(lon[i]);
        // The first try puts the box's centre half a box plus 15 pixels inside the band's inner
        // circle: G = 20 gives f = 25.
        int f = Rd(g.G / 2 + 15);
        bool collides = false;
        Entry& e = entries[i];
        do {
            const QPointF centre = g.ExactPoint(theta, inner - f);
            e.x = Rd(centre.x() - g.G / 2);
            e.y = Rd(centre.y() - g.G / 2);
            collides = false;
            // Every earlier entry counts, placed or not: a skipped one sits at (0, 0).
            for (int j = 1; j < i && !collides; ++j) collides = Collide(entries[j].x, entries[j].y, e.x, e.y, g.G);
            ++f;
        } while (collides && g.G < inner - f);
        if (collides) continue;
        e.placed = 1;
        if (leaders) {
            leaders->emplace_back(QPointF(e.x + g.G / 2, e.y + g.G / 2), QPointF(g.Point(theta, inner)));
        }
    }
}

void GlyphPlacement::PlaceOuterRing(const WheelGeometry& g, const Longitudes& lon, const Candidates& drawn,
                                    std::vector<QLineF>* leaders) {
    // Marks objects that are not drawn or already handled; real angles lie in [0, 2π), so 777
    // never matches one.
    constexpr double kNoAngle = 777.0;
    constexpr double kStep = 0.5 * M_PI / 180.0;
    constexpr int kTries = 30;
    for (auto& e : entries) e = Entry();
    std::array<double, obj::Count + 1> angle;
    angle.fill(kNoAngle);
    for (int i = 1; i <= obj::Count; ++i) {
        if (!drawn[i] || !IsSet(lon[i])) continue;
        // Degrees become radians wrapped into [0, 2π), so the smallest-angle pick below sees one
        // range.
        double t = std::fmod(g.ScreenAngle(lon[i]) * M_PI / 180.0, 2 * M_PI);
        if (t < 0) t += 2 * M_PI;
        angle[i] = t;
    }
    const double radius = g.R + 15 + g.G / 2;
    // Writes the candidate corner into the entry before testing it; an entry whose x is 0 is taken
    // as empty.
    auto freeAt = [&](int i, double t) {
        const QPointF centre(g.cx + std::cos(t) * radius, g.cy + std::sin(t) * radius);
        Entry& e = entries[i];
        e.x = Rd(centre.x() - g.G / 2);
        e.y = Rd(centre.y() - g.G / 2);
        for (int j = 1; j <= obj::Count; ++j) {
            if (j == i || entries[j].x == 0) continue;
            if (Collide(entries[j].x, entries[j].y, e.x, e.y, g.G)) return false;
        }
        return true;
    };
    for (;;) {
        // Each pass takes the remaining object with the smallest angle, the lower number on a tie.
        int i = 0;
        for (int k = 1; k <= obj::Count; ++k)
            if (angle[k] != kNoAngle && (i == 0 || angle[k] < angle[i])) i = k;
        if (i == 0) break;
        const double theta = angle[i];
        angle[i] = kNoAngle;
        bool found = false;
        // Forward tries cover 0 to 14.5 degrees; objects up to Pluto also try 0.5 to 15 degrees
        // backwards.
        for (int k = 0; k < kTries && !found; ++k) found = freeAt(i, theta + k * kStep);
        if (!found && i <= obj::Pluto) {
            for (int k = 1; k <= kTries && !found; ++k) found = freeAt(i, theta - k * kStep);
        }
        if (!found) continue;
        entries[i].placed = 1;
        if (leaders) {
            // The leader ends on the band's outer circle at the object's own angle, not the
            // shifted one.
            const QPointF end(g.cx + std::cos(theta) * g.R, g.cy + std::sin(theta) * g.R);
            leaders->emplace_back(QPointF(entries[i].x + g.G / 2, entries[i].y + g.G / 2),
                                  QPointF(Rd(end.x()), Rd(end.y())));
        }
    }
}

// Example: a cusp point at (300, 100) gives the box corner (280, 80), and Hits answers for
// (280..305, 80..105).
std::array<QPoint, 13> GlyphPlacement::PlaceCusps(const WheelGeometry& g, const Longitudes& lon, double r) {
    std::array<QPoint, 13> points{};
    for (int k = 1; k <= 6; ++k) {
        const double theta = g.ScreenAngle(lon[obj::FirstCusp + k - 1]);
        points[k] = g.Point(theta, r);
        points[k + 6] = g.Point(theta + 180.0, r);
    }
    for (int k = 1; k <= 12; ++k) {
        Entry& e = entries[obj::FirstCusp + k - 1];
        e.x = points[k].x() - 20;
        e.y = points[k].y() - 20;
        e.placed = 1;
    }
    return points;
}

void GlyphPlacement::HideCusps() {
    for (int i = obj::FirstCusp; i <= obj::LastCusp; ++i) entries[i].placed = 0;
}

bool GlyphPlacement::Hits(int id, QPoint p, double G) const {
    const Entry& e = entries[id];
    if (!e.placed) return false;
    const int s = id >= obj::FirstCusp ? 25 : Rd(G);
    return p.x() >= e.x && p.x() <= e.x + s && p.y() >= e.y && p.y() <= e.y + s;
}

}  // namespace orvelan
