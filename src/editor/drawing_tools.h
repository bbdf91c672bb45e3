// The drawing tools of bitmap editors on keys the classic editor leaves unused: fill
// (G), rectangles (E, Shift+E) and mirror painting (Y). Shift+click's line is the left
// button's (painting.h).
#pragma once

#include "editor/editor_session.h"
#include "editor/pass_input.h"

namespace glyph {

// G: fills the region of the chosen cell's pen with the current pen.
void FillCommand(EditorSession& session, const PassInput& input);
// E: the outline of the rectangle between two chosen corners; Shift+E a filled one.
void RectangleCommand(EditorSession& session, const PassInput& input);
// Y: mirror painting on or off.
void MirrorCommand(EditorSession& session, const PassInput& input);
// Row 30's note: "Mirror" while mirror painting is on, and with two or more frames
// the current one ("Frame 2/4") and the rate ("100 ms"), which shows too once it was
// changed. Nothing while there is nothing to say.
void ShowDrawingState(EditorSession& session);

// Where row 30's note starts: right of the prompts and the credits panel's frame.
inline constexpr int kDrawingStateColumn = 42;

}  // namespace glyph
