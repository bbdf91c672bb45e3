// The program's entry: start-up, the main loop, and the way out.
#pragma once

#include "editor/editor_session.h"
#include "platform/machine.h"

namespace glyph {

// Detects the driver (ending with "No mouse detected." when there is none), fills the
// image from the default shape and makes it the live, visible pointer.
void InitMouseAndShape(EditorSession& session);

// The exit status when an image that quitting would lose could not be kept, whatever
// else ended the run: a caller can tell that work was lost. 0 means nothing was.
inline constexpr int kStatusImageLost = 3;
// The exit status when the display went away under the editor and nothing was lost.
inline constexpr int kStatusDisplayLost = 1;

// The one way out of every run, the display's loss included: keeps an image that
// would be lost and returns the exit status, `status` unless the image could not be
// kept.
int EndSession(EditorSession& session, int status);

// Runs the whole program on a machine and returns its exit status. Closing the window
// quits as Q does, from whatever screen is open. If the display goes away while it
// runs, the backend ends the process through EndSession with kStatusDisplayLost.
int RunGlyphmonger(EditorSession& session);
int RunGlyphmonger(Machine& machine);

}  // namespace glyph
