// The colours of the "clear" wheel, taken from the settings palette: aspect lines by kind, and
// a zodiac band in pale tints of the element colours whose sign glyphs and ticks keep a
// readable contrast (WCAG 2 contrast ratio) whatever colours the user chose.
#pragma once

#include <QColor>

#include "gui/graphics/ChartPalette.h"

namespace orvelan {

class ClearColours {
public:
    explicit ClearColours(const ChartPalette& palette) : palette_(palette) {}

    // The line colour of aspect kind 1..20: the stored "BColorC1_" key, or when none is stored
    // the colour the shipped "clear" scheme gives it (hard aspects red, soft blue and green,
    // the conjunction amber, minor aspects gray); gray for any other kind.
    QColor AspectLine(int kind) const;
    static QColor DefaultAspectLine(int kind);

    // The band's sector colour of element 0..3: a pale tint of its fill over the background.
    QColor SectorTint(int element) const;
    // Its sign glyph colour: the element's fill, darkened or lightened to a contrast of at least
    // 4.5 against the tint.
    QColor SignGlyph(int element) const;
    // The band's ticks and circles: the ring colour, with a contrast of at least 3 against every
    // tint and the background.
    QColor Ticks() const;

    // The WCAG 2 contrast ratio of two colours (1 .. 21).
    static double Contrast(const QColor& a, const QColor& b);
    // `fg` moved towards black or white (whichever reaches it) until its contrast against `bg`
    // is at least `ratio`.
    static QColor WithContrast(const QColor& fg, const QColor& bg, double ratio);
    // `share` of `c` over `bg`.
    static QColor Mix(const QColor& c, const QColor& bg, double share);

private:
    const ChartPalette& palette_;
};

}  // namespace orvelan
