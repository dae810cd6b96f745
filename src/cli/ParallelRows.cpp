/*
 * Writes the parallels of one computed chart slot as tab-separated rows. It walks the slot's
 * declination grid and then its latitude grid, printing each cell whose kind is nonzero. A
 * cross-aspect slot visits every pair (i, j), while a one-chart slot visits only j greater than i.
 */
#include "cli/ParallelRows.h"

#include <ostream>

#include "cli/CliInput.h"
#include "engine/Aspects.h"
#include "engine/EngineState.h"
#include "engine/Parallels.h"

namespace orvelan::cli {

void WriteParallelRows(std::ostream& out, const EngineState& engine, int slot) {
    const ChartData& chart = engine.chart[slot];
    const bool cross = IsCrossAspectSlot(slot);
    out << "\ntable\tobject1\tobject2\tkind\tdifference\n";
    const struct {
        const char* name;
        const ParallelGrid& grid;
    } tables[] = {{"declination", chart.declinationParallels}, {"latitude", chart.latitudeParallels}};
    for (const auto& t : tables)
        for (int i = 1; i <= kParallelObjectCount; ++i)
            for (int j = cross ? 1 : i + 1; j <= kParallelObjectCount; ++j) {
                const ParallelCell& c = t.grid.at(i, j);
                if (c.kind == 0) continue;
                out << t.name << '\t' << i << '\t' << j << '\t' << ParallelKind(c.kind).Zkratka << '\t'
                    << Decimal(c.difference) << '\n';
            }
}

}  // namespace orvelan::cli
