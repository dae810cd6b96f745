// What the two detail grids list for the chart on the wheel: every drawn object with the
// aspects it forms (grid 1: the chart, or person A's inner ring of a two-ring chart; grid 2:
// the outer chart's objects), and the tab captions over them.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Format.h"
#include "gui/mainwindow/DetailGridModel.h"

namespace orvelan {

struct EngineState;

struct DetailSource {
    const EngineState* engine = nullptr;
    int slot = 0;                          // the current slot 0..4
    std::array<bool, 6> showHouses{};      // the window's show-houses flag per slot
    std::function<bool(int slot, int object)> placed;  // the wheel's placed flag of the object
    FormatSettings format;
};

class DetailGrids {
public:
    // Rows of GridDetail1: the chart's objects (slots 0..2) or person A's (slots 3, 4).
    static std::vector<DetailRow> Grid1(const DetailSource& source);
    // Rows of GridDetail2 (slots 3 and 4 only; empty otherwise).
    static std::vector<DetailRow> Grid2(const DetailSource& source);

    // The caption of a detail tab: the first 30 characters of the title (15 while both tabs
    // show), followed by "..." when the title is longer.
    static QString TabCaption(const std::string& title, bool twoCharts);

private:
    // The aspect lines of `fixedObject` in the grid of `gridSlot`: its row (or column) against
    // every object placed for `partnerSlot`; within one chart an object has no line to itself.
    static QStringList Lines(const DetailSource& source, int gridSlot, int fixedObject, bool fixedIsRow,
                             int partnerSlot, bool oneChart, bool mark);
    static bool Listed(const DetailSource& source, int slot, int object);
};

}  // namespace orvelan
