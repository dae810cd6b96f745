// The working storage of one computation off the chart slots: a search, a table over many
// moments, a tool window. Each thread that computes makes its own context over the shared
// chart tables (read only) and computes position sets into it, while the workspaces keep
// their slots. A context is 38 KB and holds no heap memory (docs/performance.md).
#pragma once

#include "engine/ChartData.h"
#include "engine/Houses.h"

namespace orvelan {

struct ChartTables;

struct ComputeContext {
    explicit ComputeContext(const ChartTables& chartTables) : tables(chartTables) {}

    const ChartTables& tables;
    PositionSet pl;                       // the last position set, objects 1..195
    HouseCusps houses;                    // its angles and cusps (unset with an unknown time)
    double negativeSiderealOffset = 0.0;  // of its last sidereal computation
};

// The positions of a chart for the input, as a chart slot gets them: bodies with their
// light correction, houses, Vertex, lots, Selena, minor bodies, fixed stars and, when
// "Sider" is on, the sidereal zodiac. Signs and houses of the objects and the aspects are
// left to the caller.
void ComputePositions(ComputeContext& ctx, const Clovek& input);

// The same into any position set and cusp table: the work shared by the chart slots and
// the contexts. The quadrant rows other than the chosen system's stay unset;
// `negativeSiderealOffset` is set only by a sidereal computation.
void ComputePositionSet(const ChartTables& tables, const Clovek& input, PositionSet& pl, HouseCusps& houses,
                        double& negativeSiderealOffset);

}  // namespace orvelan
