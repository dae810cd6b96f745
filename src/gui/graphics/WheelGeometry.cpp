/*
 * Derives the wheel measures from the image size and maps a screen angle and radius to an image
 * point. Compute sizes everything from the smaller image side. ComputeClear starts from a one-ring
 * Compute and then replaces the band, glyph box and stroke measures.
 */
#include "gui/graphics/WheelGeometry.h"

#include <algorithm>
#include <cmath>

namespace orvelan {

// std::lrint follows the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
int WheelGeometry::Round(double v) { return static_cast<int>(std::lrint(v)); }

WheelGeometry WheelGeometry::Compute(int width, int height, bool twoRings, int zoom, double rotation) {
    WheelGeometry g;
    g.width = width;
    g.height = height;
    g.cx = width / 2.0;
    g.cy = height / 2.0;
    g.zoom = zoom;
    const int m = std::min(width, height);
    // Example for a 630 x 630 image at zoom 10: Round(315 − 15) = 300, and 300 / 300 × 10 gives G
    // = 10.
    g.G = Round(m / 2.0 - 15) / 300.0 * zoom;
    // With the same image, two rings give Round(315 − 10 − 30) = 275, while one ring gives 300.
    g.R = twoRings ? Round(m / 2.0 - g.G - 30) : Round(m / 2.0 - 15);
    g.W = std::max(Round(g.R / 5.0), 20);
    g.glyphStroke = std::max(Round(g.G / 15), 1);
    g.S = g.R / 30.0;
    g.symbolStroke = std::max(Round(g.R / 300.0) + 1, 1);
    g.rho = rotation;
    return g;
}

WheelGeometry WheelGeometry::ComputeClear(int width, int height, bool twoRings, int zoom, double rotation) {
    WheelGeometry g = Compute(width, height, false, zoom, rotation);
    const double half = std::min(width, height) / 2.0;
    // One chart: the angle labels need about a tenth of R beyond the band. Two charts: the
    // outer ring (tick, glyph and its label) about a third.
    g.R = std::max(Round((half - 6.0) / (twoRings ? 1.36 : 1.12)), 10);
    g.W = std::max(Round(g.R / 7.0), 14);
    // For R = 276 the upper bound is 24.84, so a G of 10 stays 10. G never drops below 6.
    g.G = std::max(std::min(g.G, 0.09 * g.R), 6.0);
    g.glyphStroke = std::max(Round(g.G / 15), 1);
    g.S = g.R / 30.0;
    g.symbolStroke = std::max(Round(g.R / 300.0) + 1, 1);
    return g;
}

QPointF WheelGeometry::ExactPoint(double thetaDeg, double r) const {
    const double t = thetaDeg * M_PI / 180.0;
    // Screen y grows downwards, so an increasing θ turns clockwise on the image.
    return {cx + std::cos(t) * r, cy + std::sin(t) * r};
}

QPoint WheelGeometry::Point(double thetaDeg, double r) const {
    const QPointF p = ExactPoint(thetaDeg, r);
    return {Round(p.x()), Round(p.y())};
}

}  // namespace orvelan
