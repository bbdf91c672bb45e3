// Pen choice and painting. Everything here runs on every pass while the left button
// is held, with no test for whether anything changed.
#include "editor/painting.h"

#include "editor/editor_screen.h"
#include "editor/pen_swatches.h"

namespace glyph {

void PickPen(EditorSession& session, int x, int y) {
    if (const std::optional<Pen> pen = PenAt(x, y)) {
        session.pen = *pen;
    }
}

void PaintCell(EditorSession& session, GridCell cell) {
    using Grid = GridGeometry;
    const int colour = GridColour(session.pen);
    // The fill starts low right in the cell, clear of a hot-spot mark in its middle.
    session.display.FloodFill(Grid::CellLeft(cell.column) + 15, Grid::CellTop(cell.row) + 15,
                              colour, Grid::kFrameColour);
    session.display.SetPixel(Grid::PreviewX(cell.column), Grid::PreviewY(cell.row), colour);
    const PenMasks masks = MasksOf(session.pen);
    session.shape.maskRows.SetCharacter(cell.row, cell.column, masks.screenMask);
    session.shape.maskRows.SetCharacter(cell.row + 16, cell.column, masks.cursorMask);
}

void HandleLeftButton(EditorSession& session, const PassInput& input) {
    session.mouse.MouseHide();
    PickPen(session, input.pointer.x, input.pointer.y);
    DrawPenIndicator(session.display, GridColour(session.pen));
    if (GridGeometry::OnGrid(input.Cell())) {
        PaintCell(session, input.Cell());
    }
    session.mouse.MouseShow();
}

}  // namespace glyph
