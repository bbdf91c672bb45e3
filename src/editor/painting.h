// What the left button does: pick a pen from the swatches or paint a grid cell.
#pragma once

#include "editor/editor_session.h"

namespace glyph {

void HandleLeftButton(EditorSession& session);
// Sets the pen when the pointer is inside a swatch's hit rectangle.
void PickPen(EditorSession& session);
// Paints cell (cellColX, cellRowY), both 1-16: grid square, preview pixel, mask rows.
void PaintCell(EditorSession& session);

}  // namespace glyph
