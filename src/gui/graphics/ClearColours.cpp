/*
 * Derives the clear wheel's colours from a ChartPalette, using WCAG 2 relative luminance and
 * contrast ratio as the measure. Sector tints are pale mixes of the element fills over the
 * background. Glyph and tick colours are then computed against those tints, so they follow
 * whatever palette is in use. WithContrast walks a colour towards black or white in twenty equal
 * steps until the required ratio is met.
 */
#include "gui/graphics/ClearColours.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orvelan {

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    // Decodes an sRGB channel to linear light, with a straight segment near black and a 2.4 power
    // curve above it; 0 gives 0 and 255 gives 1.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

}  // namespace

double ClearColours::Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps the ratio finite and bounds it: black against white gives 1.05 / 0.05 = 21,
    // and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ClearColours::Mix(const QColor& c, const QColor& bg, double share) {
    // A share of 1 gives c and 0 gives bg; for example 0.16 of 255 over 0 is 40.8, which rounds to
    // 41.
    auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a * share + b * (1.0 - share))); };
    return QColor(mix(c.red(), bg.red()), mix(c.green(), bg.green()), mix(c.blue(), bg.blue()));
}

QColor ClearColours::WithContrast(const QColor& fg, const QColor& bg, double ratio) {
    if (Contrast(fg, bg) >= ratio) return fg;
    // Towards whichever end of the scale lies farther from the background.
    const QColor end = Luminance(bg) > 0.18 ? QColor(0, 0, 0) : QColor(255, 255, 255);
    for (int step = 1; step <= 20; ++step) {
        // The mix reaches `end` itself at step 20; if even that falls short of the ratio, `end` is
        // returned anyway.
        const QColor c = Mix(end, fg, step / 20.0);
        if (Contrast(c, bg) >= ratio) return c;
    }
    return end;
}

QColor ClearColours::DefaultAspectLine(int kind) {
    switch (kind) {
    case 1: return QColor(0xB0, 0x7A, 0x00);                   // conjunction: amber
    case 2: return QColor(0x2E, 0x7D, 0x32);                   // sextile: green
    case 3: case 5: return QColor(0xD3, 0x2F, 0x2F);           // square, opposition: red
    case 4: return QColor(0x15, 0x65, 0xC0);                   // trine: blue
    default: return QColor(0x8A, 0x8A, 0x8A);                  // the minor aspects: gray
    }
}

QColor ClearColours::AspectLine(int kind) const {
    // Kinds outside 1..20 get mid gray without reading the palette; the stored slot is kind - 1,
    // so kind 1 reads slot 0.
    if (kind < 1 || kind > 20) return QColor(0x80, 0x80, 0x80);
    // A stored colour wins; the scheme's colour stands in for a missing key.
    return palette_.LineOr(1, kind - 1, DefaultAspectLine(kind));
}

QColor ClearColours::SectorTint(int element) const {
    return Mix(palette_.Fill(0, element + 1), palette_.Background(), 0.16);
}

QColor ClearColours::SignGlyph(int element) const {
    const QColor tint = SectorTint(element);
    return WithContrast(palette_.Fill(0, element + 1), tint, 4.5);
}

QColor ClearColours::Ticks() const {
    QColor c = palette_.Line(0, 0);
    // The colour is adjusted against each of the four tints in turn and against the background
    // last, each step starting from the previous result.
    for (int e = 0; e < 4; ++e) c = WithContrast(c, SectorTint(e), 3.0);
    return WithContrast(c, palette_.Background(), 3.0);
}

}  // namespace orvelan
