// Where everything of the "clear" wheel stands: the radii of its rings, the glyph and degree
// label boxes of the bodies, the pointers from moved glyphs to their exact degree, the cusp
// discs, the angle labels and the ends of the aspect lines. Pure geometry: no drawing, no
// fonts (the caller measures its texts and passes their boxes).
//
// Inside the zodiac band, from the outside in: the band's inner edge, a tick at each body's
// exact degree, two rings of glyphs (each glyph with its degree label beside it), the cusp
// discs and the aspect circle, on which every aspect line ends at the exact longitude of its
// two ends. Every box keeps outside the aspect circle, so no aspect line can cross one. A
// crowded glyph moves to the second ring or along its ring (half a degree at a time) to the
// nearest free place; a moved glyph gets a pointer to its tick. On a two-chart wheel the outer
// chart's glyphs stand outside the band in one ring, with ticks on the band's outer edge.
//
//   ClearLayout layout(ClearLayout::Compute(g, labelSize, angleLabelSize));
//   layout.AddAngleLabel(obj::Ascendant, lonAsc, ascSize);   // obstacles first
//   layout.AddCuspDiscs(cuspLongitudes);
//   layout.Place(bodies, ClearLayout::Zone::Inner);
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

#include "gui/graphics/WheelGeometry.h"

namespace orvelan {

class ClearLayout {
public:
    struct Measures {
        double cx = 0, cy = 0;
        double R = 0;            // outer radius of the band
        double W = 0;            // band width
        double G = 0;            // glyph box side
        double tick = 0;         // a body's tick on the band's edge
        double ring1 = 0;        // glyph centres of the first inner ring
        double ring2 = 0;        // and of the second
        double outerRing = 0;    // glyph centres outside the band (two-chart wheels)
        double aspectRadius = 0; // the circle the aspect lines end on
        double discRadius = 0;   // the house number discs
        double discCentre = 0;   // radius of the disc centres
        double outerLimit = 0;   // no box reaches farther from the centre than this
        QSizeF label;            // a degree label's box
    };
    enum class Zone { Inner, Outer };

    struct Item {
        int id = 0;
        double lon = 0;          // exact longitude
        double exactAngle = 0;   // screen angle of the exact longitude, degrees
        double angle = 0;        // screen angle the glyph stands at
        int ring = 0;            // 1, 2 inside the band, 3 outside; 0 = found no place
        QRectF glyph;            // G x G, top-left on whole pixels
        QRectF label;            // the degree label; empty when only the glyph found room
        QLineF tick;             // on the band's edge at the exact degree
        bool moved = false;      // not at its exact degree in the first ring (or outer ring)
        QLineF pointer;          // moved glyphs: from the glyph box's edge to the tick's end
        bool placed() const { return ring != 0; }
    };

    // The measures of the clear wheel for geometry `g` (its R, W and G already those of the
    // clear style), a degree label box `label` and a house number disc of radius `disc`.
    static Measures Compute(const WheelGeometry& g, QSizeF label, double disc, bool twoRings);

    explicit ClearLayout(const Measures& m, double rho) : m_(m), rho_(rho) {}

    const Measures& measures() const { return m_; }

    // The screen angle of a longitude and a point at a radius.
    double ScreenAngle(double lon) const { return rho_ - lon + 180.0; }
    QPointF At(double angleDeg, double r) const;
    // Where an aspect line to longitude `lon` ends.
    QPointF AspectEnd(double lon) const { return At(ScreenAngle(lon), m_.aspectRadius); }

    // An angle label's box of `size` just outside the band at longitude `lon`; it becomes an
    // obstacle for the glyphs placed later.
    QRectF AddAngleLabel(double lon, QSizeF size);
    // The twelve disc centres for the cusp longitudes `lon[1..12]`; the discs become obstacles.
    std::vector<QPointF> AddCuspDiscs(const double (&lon)[13]);

    // Places bodies (id, longitude) in the zone; earlier placements and obstacles are kept
    // clear. Bodies are taken in the order of their screen angle, starting after the widest
    // empty arc, so that a crowd spreads forwards in order.
    std::vector<Item> Place(const std::vector<std::pair<int, double>>& bodies, Zone zone);

    // Every box placed so far (obstacles, glyphs, labels).
    const std::vector<QRectF>& Boxes() const { return boxes_; }

    // Geometry helpers, also for checking a layout.
    static bool SegmentCrossesBox(QLineF s, const QRectF& box);
    static double NearestDistance(const QRectF& box, QPointF c);
    static double FarthestDistance(const QRectF& box, QPointF c);
    // The box of `size` beside `anchor`'s box (of half sides `half`) in direction `dir`
    // (unit vector), `gap` apart, the two never overlapping.
    static QRectF Beside(QPointF centre, QSizeF half, QSizeF size, QPointF dir, double gap);

private:
    bool Free(const QRectF& box, double rMin, double rMax) const;
    bool GlyphCentreFree(QPointF c) const;

    Measures m_;
    double rho_ = 0;
    std::vector<QRectF> boxes_;
    std::vector<QPointF> glyphCentres_;
};

}  // namespace orvelan
