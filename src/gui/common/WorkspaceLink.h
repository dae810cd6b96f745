// What the report and tool windows read from the main window's workspaces and how they move
// one, without knowing the main window: it hands them an implementation of this interface.
#pragma once

#include <string>

#include "engine/ChartData.h"

namespace orvelan {

struct EngineState;
class ZoneTable;

class WorkspaceLink {
public:
    virtual ~WorkspaceLink() = default;

    // The slot of the workspace shown (0 Ted, 1 composite, 2 Nat, 3 Par, 4 Tranz).
    virtual int CurrentSlot() const = 0;
    virtual const Clovek& Input(int slot) const = 0;
    // The workspaces' engine: its tables and the computed slots (read only).
    virtual const EngineState& Engine() const = 0;
    virtual const ZoneTable& Zones() const = 0;
    // The objects and the aspect kinds shown in a slot's wheel (195 and 20 characters).
    virtual std::string DisplayMask(int slot) const = 0;
    virtual std::string AspectMask(int slot) const = 0;

    // Moves workspace slot 0 or 4 to a moment (UT Julian day, zone, local civil moment),
    // shows its tab, computes and redraws it and shows it on its controls. Slot 0 stops
    // following the clock.
    virtual void MoveWorkspace(int slot, double jd, double zone, double local) = 0;
    // The persons window with the person; a person chosen there goes into the natal or
    // partner workspace when one of them is shown.
    virtual void OpenPerson(int personId) = 0;
    // The present-moment clock of the here-and-now workspace, held during a long computation.
    virtual void HoldClock(bool hold) = 0;
};

}  // namespace orvelan
