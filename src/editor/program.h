// The program's entry: start-up, the main loop, and the way out.
#pragma once

#include "editor/editor_session.h"
#include "platform/machine.h"

namespace glyph {

// Detects the driver (ending with "No mouse detected." when there is none), fills the
// image from the default shape and makes it the live, visible pointer.
void InitMouseAndShape(EditorSession& session);

// Runs the whole program on a machine and returns its exit status. Closing the window
// quits as Q does, from whatever screen is open.
int RunGlyphmonger(EditorSession& session);
int RunGlyphmonger(Machine& machine);

}  // namespace glyph
