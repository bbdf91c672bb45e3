// H: the user points at the grid cell that becomes the hot spot.
#pragma once

#include "editor/editor_session.h"
#include "editor/pass_input.h"

namespace glyph {

// Waits for a left click on a grid cell and makes that pixel the hot spot; Esc, or
// the window closing, gives up. True when the hot spot was set. A button already held
// when H came (as the pass read it) must be let go first, so a drag in progress cannot set it.
// Returns only after the button is up again, so that the click does not also paint the cell.
bool ChooseHotSpot(EditorSession& session, const PassInput& input);

}  // namespace glyph
