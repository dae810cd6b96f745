// Where each object's glyph box stands on the wheel: one table per chart slot, entry i for
// object i (1..195; 184..195 the house cusps), rebuilt at every redraw and read by the glyph
// and aspect drawing and by the hit test. Pure geometry: no drawing.
//
// The inner ring puts glyphs just inside the zodiac band, moving a crowded glyph inwards one
// pixel at a time (lower object numbers first); the outer ring of a two-chart wheel puts them
// outside the band, spreading a crowded glyph forwards by half degrees (planets also
// backwards).
#pragma once

#include <QLineF>
#include <QPoint>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ChartData.h"
#include "gui/graphics/WheelGeometry.h"

namespace orvelan {

class GlyphPlacement {
public:
    struct Entry {
        std::int32_t x = 0;  // top-left corner of the glyph box
        std::int32_t y = 0;
        std::uint8_t placed = 0;  // 1 when the object found a free place on this redraw
    };
    // Per object 1..195 (index 0 unused): its longitude (NaN when unset) and whether it is to
    // be drawn on this ring (display mask and validity rules already applied by the caller).
    using Longitudes = std::array<double, obj::Count + 1>;
    using Candidates = std::array<bool, obj::Count + 1>;

    std::array<Entry, obj::Count + 1> entries{};

    // Objects 1..183 inside the zodiac band. With `leaders`, the lines from each placed box's
    // centre to the object's exact place on the band's inner circle are added to it.
    void PlaceInnerRing(const WheelGeometry& g, const Longitudes& lon, const Candidates& drawn,
                        std::vector<QLineF>* leaders);
    // Objects 1..195 outside the zodiac band (partner and transit wheels). Leaders end on the
    // band's outer circle.
    void PlaceOuterRing(const WheelGeometry& g, const Longitudes& lon, const Candidates& drawn,
                        std::vector<QLineF>* leaders);
    // The twelve cusp points on the circle of radius `r`: cusp k at the longitude of object
    // 183 + k for k = 1..6, cusp k + 6 opposite; their entries become placed with the box's
    // top-left 20 pixels up and left of the point. Returns the twelve points (index 1..12).
    std::array<QPoint, 13> PlaceCusps(const WheelGeometry& g, const Longitudes& lon, double r);
    // Marks the twelve cusp entries as not placed.
    void HideCusps();

    // Whether (x, y) lies in the hit box of entry `id` (edges included): G x G for objects,
    // 25 x 25 for the cusps.
    bool Hits(int id, QPoint p, double G) const;

    // True when two top-left corners are closer than G + 2 on both axes.
    static bool Collide(int x1, int y1, int x2, int y2, double G);
};

}  // namespace orvelan
