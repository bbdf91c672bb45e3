// Pen choice and painting. Everything here runs on every pass while the left button
// is held, with no test for whether anything changed (only another video mode's
// preview, drawn whole, waits for a change).
#include "editor/painting.h"

#include <optional>

#include "editor/editor_screen.h"
#include "editor/pen_swatches.h"
#include "editor/video_mode_view.h"
#include "model/pixel_shapes.h"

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
    PointerImage& image = session.shape.image;
    const bool changed = image.At(cell.PixelX(), cell.PixelY()) != session.pen;
    image.Set(cell.PixelX(), cell.PixelY(), session.pen);
    if (session.videoMode == VideoMode::Vga640x480x16) {
        session.display.SetPixel(Grid::PreviewX(cell.column), Grid::PreviewY(cell.row), colour);
    } else if (changed) {
        // In another mode the preview is the mode's drawing of the whole image, not one
        // pixel a cell: it is drawn again when the image changed.
        DrawVideoModeView(session);
    }
}

void PaintStroke(EditorSession& session, GridCell cell) {
    PaintCell(session, cell);
    if (session.drawing.mirror) {
        const Pixel mirror = MirroredPixel({cell.PixelX(), cell.PixelY()});
        PaintCell(session, GridCell::OfPixel(mirror.x, mirror.y));
    }
    session.drawing.lastPainted = cell;
}

void PaintLine(EditorSession& session, GridCell from, GridCell to) {
    for (const Pixel pixel :
         LinePixels({from.PixelX(), from.PixelY()}, {to.PixelX(), to.PixelY()})) {
        PaintStroke(session, GridCell::OfPixel(pixel.x, pixel.y));
    }
}

void HandleLeftButton(EditorSession& session, const PassInput& input) {
    session.mouse.MouseHide();
    PickPen(session, input.pointer.x, input.pointer.y);
    DrawPenIndicator(session.display, GridColour(session.pen));
    if (GridGeometry::OnGrid(input.Cell())) {
        // Shift+click draws the line from the cell painted last; while the button is
        // held, each later pass's line starts where the one before ended.
        if (session.display.ShiftHeld() && session.drawing.lastPainted) {
            PaintLine(session, *session.drawing.lastPainted, input.Cell());
        } else {
            PaintStroke(session, input.Cell());
        }
    }
    session.mouse.MouseShow();
}

}  // namespace glyph
