// A vector drawing in a square box, as plain data: the parts of an object glyph, an aspect
// symbol or a zodiac sign, each with the colour role of its pen and brush. Building a shape
// needs no paint device; GlyphPainter turns the parts into QPainter calls.
#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <vector>

namespace orvelan {

struct GlyphPart {
    enum class Kind {
        Ellipse,   // `rect` is the bounding box
        Arc,       // part of the ellipse in `rect`, from `startDeg` over `spanDeg` (Qt angles)
        Line,      // `points` holds the two ends
        Polyline,  // `points` holds one connected run
        Rect,      // `rect`
        Area,      // `path`, filled with the brush and not outlined
        Stroke,    // `path`, outlined with the pen and not filled
        Text,      // `text` in `font` with its top-left at `rect.topLeft()`, `rect` its extent
    };
    // Which colour of the palette a pen or brush takes.
    enum class Ink {
        None,        // no pen / no brush
        Outline,     // the family's outline colour (aspect symbols: the kind's colour)
        Fill,        // the family's fill colour, or the background when its fill is off
        Background,  // the chart background
        Retrograde,  // the retrograde letter
    };

    Kind kind = Kind::Line;
    Ink pen = Ink::Outline;
    Ink brush = Ink::None;
    QRect rect;
    double startDeg = 0.0;  // counter-clockwise from 3 o'clock, as QPainter::drawArc
    double spanDeg = 0.0;
    QPolygon points;
    QPainterPath path;
    QString text;
    QFont font;
    bool opaqueText = false;  // text written on the background colour
};

struct GlyphShape {
    std::vector<GlyphPart> parts;
};

}  // namespace orvelan
