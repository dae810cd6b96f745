// The symbols of the twenty aspect kinds, drawn in the middle of an aspect line: vector shapes
// in a square box of side S, built as plain data (GlyphShape).
#pragma once

#include "gui/graphics/GlyphShape.h"

namespace orvelan {

class AspectSymbols {
public:
    static constexpr int kKindCount = 20;
    // The parts of the symbol of aspect kind 1..20 in the box of side `s` whose top-left is
    // (0, 0); an empty shape for any other kind. Pens take the kind's colour (Ink::Outline),
    // closed figures are filled with the background.
    static GlyphShape Build(int kind, double s);
};

}  // namespace orvelan
