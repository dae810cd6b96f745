#include "gui/graphics/WheelGeometry.h"

#include <algorithm>
#include <cmath>

namespace orvelan {

int WheelGeometry::Round(double v) { return static_cast<int>(std::lrint(v)); }

WheelGeometry WheelGeometry::Compute(int width, int height, bool twoRings, int zoom, double rotation) {
    WheelGeometry g;
    g.width = width;
    g.height = height;
    g.cx = width / 2.0;
    g.cy = height / 2.0;
    g.zoom = zoom;
    const int m = std::min(width, height);
    g.G = Round(m / 2.0 - 15) / 300.0 * zoom;
    g.R = twoRings ? Round(m / 2.0 - g.G - 30) : Round(m / 2.0 - 15);
    g.W = std::max(Round(g.R / 5.0), 20);
    g.glyphStroke = std::max(Round(g.G / 15), 1);
    g.S = g.R / 30.0;
    g.symbolStroke = std::max(Round(g.R / 300.0) + 1, 1);
    g.rho = rotation;
    return g;
}

QPointF WheelGeometry::ExactPoint(double thetaDeg, double r) const {
    const double t = thetaDeg * M_PI / 180.0;
    return {cx + std::cos(t) * r, cy + std::sin(t) * r};
}

QPoint WheelGeometry::Point(double thetaDeg, double r) const {
    const QPointF p = ExactPoint(thetaDeg, r);
    return {Round(p.x()), Round(p.y())};
}

}  // namespace orvelan
