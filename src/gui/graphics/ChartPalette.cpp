/*
 * Converts setting colour texts to QColor and back through ColorText, which packs colours as one
 * BGR number. It also supplies each key's default. The instance methods all go through Read, which
 * names the key as prefix, group, "_" and index. For example, Read("BColorC", 1, 3, …) reads
 * "BColorC1_3". The default is used whenever ColorText::Parse finds no colour in the stored text.
 */
#include "gui/graphics/ChartPalette.h"

#include "store/ColorText.h"

namespace orvelan {

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF), kBlack(0, 0, 0), kGreen(0, 0x80, 0), kGray(0x80, 0x80, 0x80),
    kBlue(0, 0, 0xFF), kYellow(0xFF, 0xFF, 0), kRed(0xFF, 0, 0);

}  // namespace

QColor ChartPalette::FromText(const std::string& text, const QColor& fallback) {
    const std::optional<std::uint32_t> bgr = ColorText::Parse(text);
    if (!bgr) return fallback;
    // The packed number keeps blue in its high byte, so the channels are unpacked one by one
    // rather than passed to QColor as a whole.
    return QColor(ColorText::Red(*bgr), ColorText::Green(*bgr), ColorText::Blue(*bgr));
}

std::string ChartPalette::ToText(const QColor& c) {
    return ColorText::Format(ColorText::FromRgb(c.red(), c.green(), c.blue()));
}

QColor ChartPalette::DefaultLine(int group, int index) {
    if (group == 0) {
        switch (index) {
        case 1: case 2: case 3: case 4: return kWhite;   // sign glyphs
        case 5: case 7: return kGreen;                   // cusp lines, inner house circle
        case 6: return kYellow;                          // house numbers
        default: return kBlack;
        }
    }
    // Groups other than 0 have black lines by default.
    return kBlack;
}

QColor ChartPalette::DefaultFill(int group, int index) {
    if (group == 0) {
        switch (index) {
        case 0: return kWhite;
        case 1: return kRed;
        case 2: return kGreen;
        case 3: return kGray;
        case 4: return kBlue;
        case 6: return kBlue;
        case 7: return kGreen;
        default: return kBlack;
        }
    }
    // Group 2 is the glyph families. Indices not listed, including families 4, 5 and 6, default to
    // black.
    if (group == 2) {
        switch (index) {
        case 0: case 1: case 10: case 11: case 26: case 28: case 29: return kYellow;
        case 2: return kBlue;
        case 3: case 7: case 9: case 25: return kWhite;
        default: return kBlack;
        }
    }
    return kBlack;
}

QColor ChartPalette::Read(const char* prefix, int group, int index, const QColor& def) const {
    const std::string key = std::string(prefix) + std::to_string(group) + "_" + std::to_string(index);
    return FromText(settings_.GetString(key, std::string()), def);
}

QColor ChartPalette::Line(int group, int index) const {
    return Read("BColorC", group, index, DefaultLine(group, index));
}

QColor ChartPalette::AspectLine(int kind) const {
    // Kinds outside 1..20 do not read a key. Index kind − 1 maps kinds 1..20 onto the keys
    // "BColorC1_0" to "BColorC1_19".
    if (kind < 1 || kind > 20) return kGray;
    return Read("BColorC", 1, kind - 1, kBlack);
}

QColor ChartPalette::AspectSymbol(int kind) const {
    if (kind < 1 || kind > 20) return kGray;
    // Line and symbol share one key, so a stored colour paints both. They differ only when the key
    // is unset: then kinds 2 and 4 get a blue symbol but a black line.
    return Read("BColorC", 1, kind - 1, (kind == 2 || kind == 4) ? kBlue : kBlack);
}

bool ChartPalette::FillOn(int group, int index) const {
    // The switch defaults to on, so a fill without a "BColorPoz" key is always painted.
    return settings_.GetBool("BColorPoz" + std::to_string(group) + "_" + std::to_string(index), true);
}

QColor ChartPalette::Fill(int group, int index) const {
    // A switched-off fill returns the background colour itself, so the area blends into the
    // picture.
    if (!FillOn(group, index)) return Background();
    return Read("BColorP", group, index, DefaultFill(group, index));
}

// Reads "BColorP0_0" directly, so unlike Fill(0, 0) it ignores "BColorPoz0_0".
QColor ChartPalette::Background() const { return Read("BColorP", 0, 0, kWhite); }

}  // namespace orvelan
