/*
 * Draws glyph shapes, which are lists of parts built by GlyphShapes, AspectSymbols and SignGlyphs,
 * in colours taken from the palette. Each Draw method assembles a GlyphInks set for a body family,
 * aspect kind or sign and passes the shape to the static Paint. Paint translates each part to its
 * place and maps the part's pen and brush roles to those inks. Painter state is saved and restored
 * around each shape, so the caller's pen, brush and transform are kept.
 */
#include "gui/graphics/GlyphPainter.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "gui/graphics/AspectSymbols.h"
#include "gui/graphics/GlyphShapes.h"
#include "gui/graphics/SignGlyphs.h"

namespace orvelan {

namespace {

// None yields an invalid QColor, but PenFor and BrushFor return before asking for it.
QColor InkColour(GlyphPart::Ink ink, const GlyphInks& inks) {
    switch (ink) {
    case GlyphPart::Ink::Outline: return inks.outline;
    case GlyphPart::Ink::Fill: return inks.fill;
    case GlyphPart::Ink::Background: return inks.background;
    case GlyphPart::Ink::Retrograde: return inks.retrograde;
    case GlyphPart::Ink::None: break;
    }
    return QColor();
}

QPen PenFor(GlyphPart::Ink ink, const GlyphInks& inks, double width) {
    if (ink == GlyphPart::Ink::None) return QPen(Qt::NoPen);
    QPen pen(InkColour(ink, inks), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

QBrush BrushFor(GlyphPart::Ink ink, const GlyphInks& inks) {
    if (ink == GlyphPart::Ink::None) return QBrush(Qt::NoBrush);
    return QBrush(InkColour(ink, inks));
}

}  // namespace

QPointF GlyphPainter::PixelCentre(double penWidth) {
    // Only exact odd whole widths are shifted: 1 and 3 give (0.5, 0.5), while 2 gives none, and so
    // do 1.5 and 2.5, which are not whole.
    const long w = std::lround(penWidth);
    return (w % 2 == 1 && std::abs(penWidth - w) < 1e-9) ? QPointF(0.5, 0.5) : QPointF(0, 0);
}

void GlyphPainter::Paint(QPainter& p, const GlyphShape& shape, QPoint offset, double penWidth, const GlyphInks& inks) {
    p.save();
    // Keeping the base transform makes each part's translation replace the previous one instead of
    // adding up.
    const QTransform base = p.worldTransform();
    // Strokes of an odd whole width run through pixel centres, so that they cover whole
    // pixels instead of two half pixels; areas and texts keep the pixel grid.
    const QPointF strokeOffset = QPointF(offset) + PixelCentre(penWidth);
    for (const GlyphPart& part : shape.parts) {
        const bool area = part.kind == GlyphPart::Kind::Area || part.kind == GlyphPart::Kind::Text;
        // The translation is applied before the base transform, so the offset is measured in the
        // painter's current coordinates.
        p.setWorldTransform(QTransform::fromTranslate(area ? offset.x() : strokeOffset.x(),
                                                      area ? offset.y() : strokeOffset.y()) * base);
        p.setPen(PenFor(part.pen, inks, penWidth));
        p.setBrush(BrushFor(part.brush, inks));
        switch (part.kind) {
        case GlyphPart::Kind::Ellipse:
            p.drawEllipse(part.rect);
            break;
        case GlyphPart::Kind::Arc:
            // QPainter takes arc angles in sixteenths of a degree, so 90 degrees becomes 1440.
            p.drawArc(part.rect, static_cast<int>(std::lround(part.startDeg * 16)),
                      static_cast<int>(std::lround(part.spanDeg * 16)));
            break;
        case GlyphPart::Kind::Line:
            p.drawLine(part.points[0], part.points[1]);
            break;
        case GlyphPart::Kind::Polyline:
            p.drawPolyline(part.points);
            break;
        case GlyphPart::Kind::Rect:
            p.drawRect(part.rect);
            break;
        case GlyphPart::Kind::Area:
            // fillPath and strokePath take their own brush and pen, independent of those set
            // above.
            p.fillPath(part.path, BrushFor(part.brush, inks));
            break;
        case GlyphPart::Kind::Stroke:
            p.strokePath(part.path, PenFor(part.pen, inks, penWidth));
            break;
        case GlyphPart::Kind::Text:
            // The opaque background under the text covers any lines drawn beneath it.
            if (part.opaqueText) p.fillRect(part.rect, inks.background);
            p.setFont(part.font);
            // TextDontClip lets text run past its rectangle.
            p.drawText(part.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, part.text);
            break;
        }
    }
    p.restore();
}

GlyphInks GlyphPainter::FamilyInks(int family) const {
    GlyphInks inks;
    inks.outline = palette_.Line(2, family);
    inks.background = palette_.Background();
    // Families without a fill of their own are filled with the background colour.
    inks.fill = GlyphShapes::HasFill(family) ? palette_.Fill(2, family) : inks.background;
    // The retrograde ink is the same palette line for every family.
    inks.retrograde = palette_.Line(0, 9);
    return inks;
}

void GlyphPainter::DrawObject(int id, QPoint topLeft, double g, int stroke, bool retro, bool clearFirst,
                              const QString& name) {
    const int family = GlyphShapes::FamilyOf(id);
    // Ids without a family draw nothing.
    if (family < 0) return;
    DrawFamily(family, topLeft, g, stroke, retro, clearFirst, name);
}

void GlyphPainter::DrawFamily(int family, QPoint topLeft, double g, int stroke, bool retro, bool clearFirst,
                              const QString& name) {
    const GlyphInks inks = FamilyInks(family);
    if (clearFirst) {
        // QRect's bottom-right corner is inclusive, hence the -1: topLeft (10, 10) with g 20.4
        // gives x2 = 30 and a 20x20 rectangle from (10, 10) to (29, 29).
        const int x2 = static_cast<int>(std::lrint(topLeft.x() + g));
        const int y2 = static_cast<int>(std::lrint(topLeft.y() + g));
        painter_.fillRect(QRect(topLeft, QPoint(x2 - 1, y2 - 1)), inks.background);
    }
    // A stroke below 1 is drawn as 1.
    Paint(painter_, GlyphShapes::Build(family, g, retro, name), topLeft, std::max(1, stroke), inks);
}

void GlyphPainter::DrawAspectSymbol(int kind, QPoint topLeft, double s, int stroke) {
    GlyphInks inks;
    inks.outline = palette_.AspectSymbol(kind);
    inks.background = palette_.Background();
    // Aspect symbols use the background as their fill and the outline colour for the retrograde
    // ink.
    inks.fill = inks.background;
    inks.retrograde = inks.outline;
    Paint(painter_, AspectSymbols::Build(kind, s), topLeft, std::max(1, stroke), inks);
}

void GlyphPainter::DrawSign(int sign, const QRectF& box, const QColor& colour) {
    GlyphInks inks{colour, colour, palette_.Background(), colour};
    // The sign shape is built in the box's own coordinates, so no offset is needed. Three inks
    // take `colour` and one takes the background, and the stroke width follows the box width.
    Paint(painter_, SignGlyphs::Build(sign, box), QPoint(0, 0), SignGlyphs::StrokeWidth(box.width()), inks);
}

}  // namespace orvelan
