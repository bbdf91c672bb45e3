// The frames of an animated pointer in the editor: going from frame to frame, adding
// and removing frames, the onion skin of the frame before, and playing them.
#pragma once

#include "editor/editor_session.h"
#include "editor/pass_input.h"
#include "model/animation.h"

namespace glyph {

// Every frame as it is now, the current one taken from the grid.
Animation WholeAnimation(const EditorSession& session);
// Makes `animation` the session's and shows its current frame in the grid.
void ShowAnimation(EditorSession& session, Animation animation);

// Page Down, Page Up: the next frame, the previous one (around the ends).
void NextFrameCommand(EditorSession& session, const PassInput& input);
void PreviousFrameCommand(EditorSession& session, const PassInput& input);
// Insert: a copy of the current frame after it. Delete: the current frame goes, when
// there are two or more (else the bell).
void InsertFrameCommand(EditorSession& session, const PassInput& input);
void DeleteFrameCommand(EditorSession& session, const PassInput& input);
// P: plays the frames in the preview, and as the live pointer when that shows the
// edited image (after T), until any key.
void PlayCommand(EditorSession& session, const PassInput& input);
// + and -: each frame shows 10 ms longer or shorter.
void SlowerCommand(EditorSession& session, const PassInput& input);
void FasterCommand(EditorSession& session, const PassInput& input);

// With two or more frames, the previous frame's pixel under cell (column, row) as a
// small mark in the cell; nothing for an UNCHANGED pixel, or with one frame.
void DrawOnionMark(EditorSession& session, GridCell cell);

}  // namespace glyph
