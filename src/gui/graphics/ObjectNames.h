// The names of the chart objects in the current language: the catalogue's phrases, the minor
// bodies' names from their element rows and Roman numerals for the house cusps.
#pragma once

#include <QString>

#include "engine/EngineState.h"

namespace orvelan {

class ObjectNames {
public:
    // The name of object 1..195; empty for any other number.
    static QString Name(const EngineState& engine, const PhraseSource& phrases, int id);
    // The same with the minor bodies' element rows given (a window without the engine).
    static QString Name(const std::vector<MinorBodyElements>& minorBodies, const PhraseSource& phrases, int id);
};

}  // namespace orvelan
