// The editor's polling loop: one key, the pointer, the readout, at most one action.
#pragma once

#include "editor/editor_session.h"
#include "editor/grid_geometry.h"

namespace glyph {

// Repeats passes until a quit, which ends the program (QuitEditor does not return).
[[noreturn]] void MainLoop(EditorSession& session);
// One pass of the loop, in its order.
void RunOnePass(EditorSession& session);
// Row 30: the grid cell under the pointer, or a blank row off the grid.
void ShowCellReadout(EditorSession& session, GridCell cell);

}  // namespace glyph
