// The object glyphs of the chart: thirty families of vector shapes in a square box of side G,
// built as plain data (GlyphShape) so that their geometry can be checked without drawing.
//
// Use: `GlyphShapes::Build(GlyphShapes::FamilyOf(id), G, retrograde, name)` and draw the
// result with GlyphPainter, or call GlyphPainter::DrawObject directly.
#pragma once

#include <QString>

#include "gui/graphics/GlyphShape.h"

namespace orvelan {

class GlyphShapes {
public:
    static constexpr int kFamilyCount = 30;

    // The glyph family 0..29 of object 1..183; -1 for the house cusps and anything else.
    static int FamilyOf(int objectId);
    // Families whose circles and ellipses take the family's fill colour.
    static bool HasFill(int family);
    // Families that mark a retrograde object with an "R".
    static bool HasRetrogradeMark(int family);
    // Families that write a three-letter label of the object's name (minor bodies, lots, stars).
    static bool HasNameLabel(int family);

    // The parts of family `family` in the box of side `g` whose top-left corner is (0, 0).
    // `name` is the object's name, used by the labelled families.
    static GlyphShape Build(int family, double g, bool retrograde, const QString& name);

    // The first three letters of a name, in capitals (a shorter name whole).
    static QString Label(const QString& name);
    // The fixed text of the angle families 12..15, 18 and 19.
    static QString AngleText(int family);
};

}  // namespace orvelan
