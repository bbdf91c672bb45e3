// V: the preview and the test area as the mouse driver draws the image in other modes.
#pragma once

#include "editor/editor_session.h"

namespace glyph {

// V: the next mode of the cycle, drawn at once, and its name on row 30.
void CycleVideoMode(EditorSession& session);
// Draws the preview and the test area for the session's mode over what is there; in
// the editor's own mode they are drawn as the full repaint draws them.
void DrawVideoModeView(EditorSession& session);
// Once V has been pressed, row 30 carries the mode's name at its right; the cell
// readout then blanks only the columns before it.
void ShowVideoModeName(EditorSession& session);

// Where the name stands, and the readout's columns before it.
inline constexpr int kVideoModeNameColumn = 59;

}  // namespace glyph
