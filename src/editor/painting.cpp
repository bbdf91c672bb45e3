// Pen choice and painting. Everything here runs on every pass while the left button
// is held, with no test for whether anything changed.
#include "editor/painting.h"

#include <optional>

#include "editor/editor_screen.h"
#include "editor/pen_swatches.h"
#include "editor/video_mode_view.h"

namespace glyph {

void PickPen(EditorSession& session) {
    if (const std::optional<Pen> pen = PenAt(session.loop.pointerX, session.loop.pointerY)) {
        session.drawColor = static_cast<int16_t>(*pen);
    }
}

void PaintCell(EditorSession& session) {
    const int column = session.loop.cellColX;
    const int row = session.loop.cellRowY;
    session.display.FloodFill(kCellPitch * column - 5, kCellPitch * row - 5, session.drawColor,
                              kFrameColour);
    session.display.SetPixel(column + kPreviewOriginX, row + kPreviewOriginY, session.drawColor);
    const std::optional<Pen> pen = PenFromDrawColor(session.drawColor);
    if (!pen) {
        return;
    }
    const PenMasks masks = MasksOf(*pen);
    session.shape.maskRows.SetCharacter(row, column, masks.screenMask);
    session.shape.maskRows.SetCharacter(row + 16, column, masks.cursorMask);
}

void HandleLeftButton(EditorSession& session) {
    session.mouse.MouseHide();
    PickPen(session);
    DrawPenIndicator(session.display, session.drawColor);
    if (session.loop.cellColX <= 16 && session.loop.cellRowY <= 16) {
        // In another mode the cell's preview pixel is not where PaintCell puts it, so
        // the mode's view is drawn again when the image changed.
        std::optional<MaskRows> before;
        if (session.videoMode != VideoMode::Vga640x480x16) {
            before = session.shape.maskRows;
        }
        PaintCell(session);
        if (before && session.shape.maskRows != *before) {
            DrawVideoModeView(session);
        }
    }
    session.mouse.MouseShow();
}

}  // namespace glyph
