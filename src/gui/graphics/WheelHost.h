// What the chart interaction windows need of the window that shows the wheel: the current
// slot, a redraw, a recomputation of the workspace slots, and whether an object found a place
// on the wheel. The main window fills it in; tests give their own.
#pragma once

#include <functional>
#include <string>

namespace orvelan {

struct WheelHost {
    std::function<int()> currentSlot;
    // Redraws the wheel, with `details` the detail grids too.
    std::function<void(bool details)> redraw;
    // The enabled aspect kinds changed ("EnableAsp", already stored): the workspace slots are
    // computed again and redrawn.
    std::function<void(const std::string& enabled)> enabledAspectsChanged;
    // Whether object 1..195 of slot 0..4 was placed on the wheel by the last redraw.
    std::function<bool(int slot, int object)> placed;
    // Whether the wheel shows the houses of slot 0..5.
    std::function<bool(int slot)> housesShown;
};

}  // namespace orvelan
