// The measures of the chart wheel for an image of a given size, and the mapping of an
// ecliptic longitude to a point of the image. Recomputed at every redraw; no drawing here.
//
// A longitude λ stands at the screen angle θ = ρ − λ + 180° (screen y grows downwards), so
// with ρ = the Ascendant the Ascendant lies on the left and longitudes grow counter-clockwise.
#pragma once

#include <QPoint>
#include <QPointF>

namespace orvelan {

struct WheelGeometry {
    int width = 0, height = 0;  // the image (logical pixels)
    double cx = 0, cy = 0;      // the centre
    int zoom = 10;              // glyph zoom ("ZoomObjektu")
    double G = 0;               // side of an object's glyph box
    int R = 0;                  // outer radius of the zodiac band
    int W = 20;                 // width of the zodiac band
    int glyphStroke = 1;        // pen width of glyph outlines
    double S = 0;               // side of an aspect symbol's box
    int symbolStroke = 1;       // pen width of aspect symbols
    double rho = 0;             // rotation, degrees

    // The geometry of an image `width` x `height`; `twoRings` for the partner and transit
    // wheels, `rotation` the rotation ρ (the Ascendant, or 0).
    static WheelGeometry Compute(int width, int height, bool twoRings, int zoom, double rotation);
    // The same for the "clear" style: room outside the band for the angle labels (one chart) or
    // for the outer chart's glyphs with their degree labels (two charts), a band of R / 7 and
    // the glyph box at most 0.09 R, so that two rings of glyphs fit between band and aspect circle.
    static WheelGeometry ComputeClear(int width, int height, bool twoRings, int zoom, double rotation);

    // Nearest whole number, halves to the even neighbour.
    static int Round(double v);

    // θ in degrees of longitude `lambda`.
    double ScreenAngle(double lambda) const { return rho - lambda + 180.0; }
    // The point at screen angle `thetaDeg` and radius `r`, exact and rounded to whole pixels.
    QPointF ExactPoint(double thetaDeg, double r) const;
    QPoint Point(double thetaDeg, double r) const;
};

}  // namespace orvelan
