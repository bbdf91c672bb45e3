// The commands that wait for a cell of the grid (H, G, E) wait the same way: a prompt
// on row 30, a left click on a cell (or Space on keyboard painting's cursor), Esc to
// give up.
#pragma once

#include <optional>
#include <string_view>

#include "editor/editor_session.h"
#include "editor/pass_input.h"

namespace glyph {

// Shows `prompt` on row 30 and waits for a left click on a grid cell, or for Space
// while keyboard painting is on; Esc, or the window closing, gives up. A button
// already held when the wait began (as `pointer` read it) must be let go first, so a
// drag in progress cannot choose. Returns only after the button is up again, so that
// the click does not also paint the cell; the prompt is cleared.
std::optional<GridCell> ChooseCell(EditorSession& session, const PointerReading& pointer,
                                   std::string_view prompt);

}  // namespace glyph
