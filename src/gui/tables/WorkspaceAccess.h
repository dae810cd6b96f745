// What the table and search windows ask of the main window, without knowing it: the current
// workspace, the natal person, zones, the natal wheel's objects, and moving the transit
// workspace to a found moment. The main window fills it when it makes the windows.
#pragma once

#include <functional>

namespace orvelan {

struct WorkspaceAccess {
    std::function<int()> currentSlot;
    // The person of the natal workspace (0 when none is stored).
    std::function<int()> natalPersonId;
    // Hours east of UT in a state at a local civil moment.
    std::function<double(int state, double localCivil)> zoneOffset;
    // Whether an object stands on the wheel of a slot.
    std::function<bool(int slot, int object)> placed;
    // The transit workspace to a moment (UT Julian day): with `natalPlace` at the natal
    // person's place and shown (a constellation result), otherwise at its own place with the
    // natal person's state (a period result).
    std::function<void(double jd, bool natalPlace)> moveTransit;
    // The here-and-now workspace to a moment (UT Julian day) at its own place, its live
    // clock stopped, and shown.
    std::function<void(double jd)> moveTed;
    // The aspect detail window for objects a and b of the current workspace.
    std::function<void(int a, int b)> openAspectDetail;
};

// The local civil moment of a UT Julian day in a state.
double LocalCivilOf(const WorkspaceAccess& access, int state, double jd, double zoneGuess);

}  // namespace orvelan
