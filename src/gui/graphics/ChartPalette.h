// The colours of the chart wheel and its glyphs, read from the settings at every use so that a
// changed colour shows on the next drawing. Keys: "BColorC" (line or text), "BColorP" (fill) and
// "BColorPoz" (fill on "1" / off "0"), each followed by the group, "_" and the index; group 0
// is the chart furniture, 1 the aspect kinds (index = kind - 1), 2 the glyph families.
#pragma once

#include <QColor>

#include <string>

#include "engine/Settings.h"

namespace orvelan {

class ChartPalette {
public:
    explicit ChartPalette(const SettingsSource& settings) : settings_(settings) {}

    // The colour of a setting's colour text (ColorText: "clRed", "black", "$00BBGGRR" or a
    // decimal number); `fallback` when the text names no colour.
    static QColor FromText(const std::string& text, const QColor& fallback);
    // The text stored for a colour: its "cl" name where one exists, else "$00BBGGRR".
    static std::string ToText(const QColor& colour);

    // "BColorC" g "_" n with the default of that key.
    QColor Line(int group, int index) const;
    // "BColorC" g "_" n with a default of the caller's.
    QColor LineOr(int group, int index, const QColor& def) const { return Read("BColorC", group, index, def); }
    // The colour of aspect kind 1..20 for its symbol (the same key as the line, with the
    // symbol's default); gray for any other kind.
    QColor AspectSymbol(int kind) const;
    // The colour of aspect kind 1..20 for its line; gray for any other kind.
    QColor AspectLine(int kind) const;
    // "BColorP" g "_" n, or the background when "BColorPoz" g "_" n is off.
    QColor Fill(int group, int index) const;
    bool FillOn(int group, int index) const;
    // "BColorP0_0": the background of the image, of text boxes and of cleared glyph boxes.
    QColor Background() const;

    // The defaults of the keys.
    static QColor DefaultLine(int group, int index);
    static QColor DefaultFill(int group, int index);

private:
    QColor Read(const char* prefix, int group, int index, const QColor& def) const;
    const SettingsSource& settings_;
};

}  // namespace orvelan
