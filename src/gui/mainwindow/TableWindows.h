// The table and search windows of the main window: made on first use, opened by their report
// buttons, and moving the workspaces to the moments they find.
#pragma once

namespace orvelan {

class TFrmHlavni;
struct EngineState;
struct WorkspaceAccess;

// Registers the windows with the main window's registry, connects their report buttons and
// enables those buttons.
void RegisterTableWindows(TFrmHlavni& main, EngineState& engine);

// What the windows may ask of this main window.
WorkspaceAccess MakeWorkspaceAccess(TFrmHlavni& main, EngineState& engine);

}  // namespace orvelan
