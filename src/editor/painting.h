// What the left button does: pick a pen from the swatches or paint a grid cell.
#pragma once

#include "editor/editor_session.h"
#include "editor/pass_input.h"

namespace glyph {

void HandleLeftButton(EditorSession& session, const PassInput& input);
// Sets the pen when the pixel is inside a swatch's hit rectangle.
void PickPen(EditorSession& session, int x, int y);
// Paints a cell on the grid with the current pen: grid square, preview pixel, mask rows.
void PaintCell(EditorSession& session, GridCell cell);
// Paints a cell as the user's stroke does: with its mirror too while mirror painting
// is on, and remembered as the cell a Shift+click's line starts from.
void PaintStroke(EditorSession& session, GridCell cell);
// Paints the straight line of cells from one cell to another, both included.
void PaintLine(EditorSession& session, GridCell from, GridCell to);

}  // namespace glyph
