// Pen choice and painting. Everything here runs on every pass while the left button
// is held, with no test for whether anything changed.
#include "editor/painting.h"

#include <array>

#include "editor/editor_screen.h"

namespace glyph {

namespace {

struct PenHitBox {
    int yAbove;  // the hit rows lie strictly between these
    int yBelow;
    Pen pen;
};

// Inside each drawn swatch, 18 pixels wide and 17 high: x 336-353 and the pixel rows
// of the label's text row plus one.
constexpr std::array<PenHitBox, 4> kPenHitBoxes = {{
    {111, 129, Pen::Unchanged},
    {143, 161, Pen::White},
    {175, 193, Pen::Black},
    {207, 225, Pen::Inverted},
}};

}  // namespace

void PickPen(EditorSession& session) {
    const int x = session.loop.pointerX;
    const int y = session.loop.pointerY;
    for (const PenHitBox& box : kPenHitBoxes) {
        if (x > 335 && x < 354 && y > box.yAbove && y < box.yBelow) {
            session.drawColor = static_cast<int16_t>(box.pen);
        }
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
    session.display.FillBox(375, 275, 405, 303, session.drawColor);
    session.display.DrawBox(375, 275, 405, 303, kFrameColour);
    if (session.loop.cellColX <= 16 && session.loop.cellRowY <= 16) {
        PaintCell(session);
    }
    session.mouse.MouseShow();
}

}  // namespace glyph
