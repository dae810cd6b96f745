// The chart of one slot computed from its input for the command-line tool.
#pragma once

namespace orvelan {
struct EngineState;
}

namespace orvelan::cli {

// Computes the positions of the slot's chart from e.input[slot] in the engine's chart
// order: Sun, Moon, Mercury..Pluto and their light correction; with a known time the
// houses of the input's system (copied into cusps 184..195) and the Vertex pair; Selena;
// the minor bodies of e.minorBodies when the civil year is 1900..2100; the fixed stars;
// the sidereal zodiac when the setting "Sider" is on. Lots, signs, houses of objects and aspects are not part
// of it: they belong to the engine's full chart assembly, which replaces this function.
void AssembleChartForCli(EngineState& e, int slot);

}  // namespace orvelan::cli
