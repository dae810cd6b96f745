// The parallels of a computed chart as rows of orvelan-cli chart --parallels.
#pragma once

#include <iosfwd>

namespace orvelan {
struct EngineState;
}

namespace orvelan::cli {

// After an empty line: "table object1 object2 kind difference", then one row per parallel of
// the slot's declination and latitude tables; a one-chart slot gives each pair once, a
// partner or transit slot the pairs (natal object1, moving object2).
void WriteParallelRows(std::ostream& out, const EngineState& engine, int slot);

}  // namespace orvelan::cli
