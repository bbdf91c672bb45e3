// The editor's one full repaint, drawn from the mask rows.
#pragma once

#include "editor/editor_session.h"

namespace glyph {

// Grid, preview, test area, swatches, pen indicator, help and credits. Leaves the pen
// at UNCHANGED, the text colour at 12 and the pointer shown.
void DrawEditorScreen(EditorSession& session);
// A 21 x 21 square in colour with a grey one-pixel frame.
void DrawSwatch(Display& display, int x, int y, int colour);
// The box below "DRAW COLOR" that shows the current pen.
void DrawPenIndicator(Display& display, int colour);

// Geometry that painting shares with the repaint.
inline constexpr int kCellPitch = 20;
inline constexpr int kFrameColour = 7;
inline constexpr int kPreviewOriginX = 385;
inline constexpr int kPreviewOriginY = 40;

}  // namespace glyph
