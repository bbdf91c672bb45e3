// Pixel storage and the text record that lets tests read the screen's words.
#include "platform/screen.h"

#include <cassert>

namespace glyph {

// Starts with all pixels at index 0 and a blank text record. The methods below work on that record
// alone and leave pixels_ and revision_ as they are, so scrolling or clearing it does not change
// the picture. Callers count rows and columns from 1.
Screen::Screen() : pixels_(static_cast<size_t>(kScreenWidth * kScreenHeight), 0) {
    ClearTextRecord();
}

char Screen::CellText(int row, int column) const {
    assert(row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns);
    return text_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

void Screen::SetCellText(int row, int column, char c) {
    assert(row >= 1 && row <= kTextRows && column >= 1 && column <= kTextColumns);
    text_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = c;
}

std::string Screen::RowText(int row) const {
    assert(row >= 1 && row <= kTextRows);
    return text_[static_cast<size_t>(row - 1)];
}

void Screen::ScrollTextRecord(int firstRow, int lastRow) {
    for (int row = firstRow; row < lastRow; ++row) {
        // Going downwards copies each row before it is overwritten: for rows 2 to 4, 3 moves to 2,
        // then 4 to 3, and 4 is blanked below.
        text_[static_cast<size_t>(row - 1)] = text_[static_cast<size_t>(row)];
    }
    text_[static_cast<size_t>(lastRow - 1)] = std::string(kTextColumns, ' ');
}

void Screen::ClearTextRecord() {
    text_.fill(std::string(kTextColumns, ' '));
}

}  // namespace glyph
