/*
 * Builds the editors' QFont from "Font1" (size and style flags) and "Font1Name" (face); a size of
 * zero or below, as an unparsable spec would give, falls back to 11 points.
 */
#include "gui/common/WindowFonts.h"

#include "engine/Format.h"
#include "gui/common/UiContext.h"

namespace orvelan {

QFont WindowFonts::TextFont() {
    const SettingsSource& settings = UiContext::Settings();
    const FontSpec spec = ParseFontSpec(settings.GetString("Font1", "11;0;0;0;0;0;"));
    QFont font(QString::fromStdString(settings.GetString("Font1Name", "Arial")));
    font.setPointSize(spec.size > 0 ? spec.size : 11);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    return font;
}

}  // namespace orvelan
