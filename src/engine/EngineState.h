// The workspaces' engine: the chart tables (ChartTables.h) and the seven chart slots with
// their inputs. The program owns one; tests build fresh ones. Chart assembly (Chart.h and
// the follow-ups it runs) is what writes the slots; position functions return values, and
// a computation off the slots (a search, a table) runs on a ComputeContext of its own.
#pragma once

#include <array>
#include <memory>

#include "engine/ChartData.h"
#include "engine/ChartTables.h"

namespace orvelan {

struct EngineState : ChartTables {
    std::array<Clovek, kSlotCount> input;
    std::array<ChartData, kSlotCount> chart;
};

// Engines are large (seven 195 x 195 aspect grids); make them on the heap.
std::unique_ptr<EngineState> MakeEngineState();

}  // namespace orvelan
