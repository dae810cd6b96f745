// How the ten planets are spread over elements, modalities, polarities, house classes and
// hemispheres, and the short balance text composed from the 26 summary texts.
#pragma once

#include <string>
#include <vector>

#include "engine/ChartData.h"

namespace orvelan {

struct EngineState;

// Counters of a chart whose signs and houses are assigned. The Sun and the Moon count twice;
// house, horizon and hemisphere counters only when the time is known.
BalanceCounters CountBalance(const ChartData& chart, bool timeKnown);
// The balance text: the chosen summary texts (rows 1..26 of `suma`, index 0 = row 1), each
// followed by a blank.
std::string BalanceSummary(const BalanceCounters& c, const std::vector<std::string>& suma);

// Fills the slot's counters, dignity rows, `Sila` and balance summary.
void ComputeBalance(EngineState& e, int slot);

}  // namespace orvelan
