// The editor's one full repaint, drawn from the mask rows.
#pragma once

#include "editor/editor_session.h"
#include "editor/grid_geometry.h"

namespace glyph {

// Grid, preview, test area, swatches, pen indicator, help and credits. Leaves the pen
// at UNCHANGED, the text colour at 12 and the pointer shown.
void DrawEditorScreen(EditorSession& session);
// The 256 grid cells, their preview pixels and, for a hot spot other than 1, 1, its
// mark, drawn over what is on the screen.
void DrawGrid(EditorSession& session);
// The 256 preview pixels in the colours a full repaint gives them.
void DrawPreviewPixels(EditorSession& session);
// The 16 colour boxes of the test area, drawn over a black screen.
void DrawTestArea(Display& display);
// Draws the grid and the preview afresh after the image changed as a whole, so an old
// hot-spot mark goes; the pen and the rest of the screen stay as they are.
void RedrawGrid(EditorSession& session);
// A small cross in the frame colour at the middle of the hot spot's cell. It covers 13
// of the cell's 289 inner pixels and, being in the frame colour, stops a flood fill
// like the frame does: painting the cell goes round it and leaves it in place.
void DrawHotSpotMark(Display& display, HotSpot hotSpot);
// A 21 x 21 square in colour with a grey one-pixel frame.
void DrawSwatch(Display& display, int x, int y, int colour);
// The box below "DRAW COLOR" that shows the current pen.
void DrawPenIndicator(Display& display, int colour);

}  // namespace glyph
