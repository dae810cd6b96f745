// Draws object glyphs, aspect symbols and zodiac signs with a QPainter in the palette's colours.
// Works on any paint device: the wheel's off-screen image, a widget, a PDF page.
//
//   ChartPalette palette(settings);
//   GlyphPainter glyphs(painter, palette);
//   glyphs.DrawObject(obj::Sun, QPoint(x, y), G, stroke, false, true, QString());
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QString>

#include "gui/graphics/ChartPalette.h"
#include "gui/graphics/GlyphShape.h"

namespace orvelan {

// The colours that the colour roles of a shape's parts stand for.
struct GlyphInks {
    QColor outline;
    QColor fill;
    QColor background;
    QColor retrograde;
};

class GlyphPainter {
public:
    GlyphPainter(QPainter& painter, const ChartPalette& palette) : painter_(painter), palette_(palette) {}

    // The glyph of object 1..183 with its box's top-left corner at `topLeft`, box side `g`,
    // outline width `stroke` (at least 1). With `clearFirst` the box is first filled with the
    // background. `name` is the object's name (labelled families). Cusps draw nothing.
    void DrawObject(int objectId, QPoint topLeft, double g, int stroke, bool retrograde, bool clearFirst,
                    const QString& name);
    void DrawFamily(int family, QPoint topLeft, double g, int stroke, bool retrograde, bool clearFirst,
                    const QString& name);
    // The symbol of aspect kind 1..20 in the box of side `s` at `topLeft` (the caller clears the box).
    void DrawAspectSymbol(int kind, QPoint topLeft, double s, int stroke);
    // Zodiac sign 0..11 in `box`, stroked in `colour`.
    void DrawSign(int sign, const QRectF& box, const QColor& colour);

    // The colours of glyph family `family` from the palette.
    GlyphInks FamilyInks(int family) const;

    // The shift that puts a line of width `penWidth` drawn on whole coordinates onto pixel
    // centres: half a pixel for odd whole widths, none otherwise.
    static QPointF PixelCentre(double penWidth);

    // Draws the parts of a shape moved by `offset`, with pens of width `penWidth`.
    static void Paint(QPainter& painter, const GlyphShape& shape, QPoint offset, double penWidth,
                      const GlyphInks& inks);

private:
    QPainter& painter_;
    const ChartPalette& palette_;
};

}  // namespace orvelan
