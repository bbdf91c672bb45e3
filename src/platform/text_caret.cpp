// The underline sits where the PC's own text cursor does, on the cell's last two lines.
#include "platform/text_caret.h"

namespace glyph {

// Hiding first restores the old cell while left_ and top_ still point at it, and keeps the caret's
// own pixels out of saved_. Row and column count from 1: row 3, column 5 starts at pixel 32, 32.
void TextCaret::Show(int row, int column, bool block, uint8_t colour) {
    Hide();
    left_ = (column - 1) * kCellWidth;
    top_ = (row - 1) * kCellHeight;
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            const uint8_t old = screen_.Pixel(left_ + x, top_ + y);
            saved_[static_cast<size_t>(y * kCellWidth + x)] = old;
            if (block) {
                screen_.SetPixel(left_ + x, top_ + y, old == 0 ? colour : 0);
            } else if (y >= kCellHeight - 2) {
                screen_.SetPixel(left_ + x, top_ + y, colour);
            }
        }
    }
    shown_ = true;
}

// Puts back the pixels saved by Show, so anything drawn into the cell meanwhile is lost; hide the
// caret before drawing there. A repeated call does nothing.
void TextCaret::Hide() {
    if (!shown_) {
        return;
    }
    for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
            screen_.SetPixel(left_ + x, top_ + y, saved_[static_cast<size_t>(y * kCellWidth + x)]);
        }
    }
    shown_ = false;
}

}  // namespace glyph
