// The twelve zodiac signs as our own vector strokes (no symbol font needed): open paths in a
// square box, drawn with a round pen of about a ninth of the box.
#pragma once

#include <QPainterPath>
#include <QRectF>

#include "gui/graphics/GlyphShape.h"

namespace orvelan {

class SignGlyphs {
public:
    // Sign 0 Aries .. 11 Pisces as one path inside `box` (empty for any other index).
    static QPainterPath Path(int sign, const QRectF& box);
    // The same path as a shape of one stroked part in the outline colour.
    static GlyphShape Build(int sign, const QRectF& box);
    // The pen width that suits a sign drawn in a box of side `side`.
    static double StrokeWidth(double side);
};

}  // namespace orvelan
