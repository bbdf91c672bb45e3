// Pixel storage and the text record that lets tests read the screen's words.
#include "platform/screen.h"

#include <algorithm>
#include <cassert>

namespace glyph {

// The text rows start as empty strings; clearing them gives each its 80 blanks, which the cell
// accessors index without checking the length.
Screen::Screen() : pixels_(static_cast<size_t>(kScreenWidth * kScreenHeight), 0) {
    ClearTextRecord();
}

void Screen::MarkRowsChanged(int top, int bottom) {
    assert(top >= 0 && top <= bottom && bottom < kScreenHeight);
    // All rows of one call share one new revision, so a reader holding the previous number sees
    // the whole band as newer.
    ++revision_;
    std::fill(rowRevisions_.begin() + top, rowRevisions_.begin() + bottom + 1, revision_);
}

std::optional<std::pair<int, int>> Screen::RowsChangedSince(uint64_t revision) const {
    const auto newer = [revision](uint64_t row) { return row > revision; };
    const auto first = std::find_if(rowRevisions_.begin(), rowRevisions_.end(), newer);
    if (first == rowRevisions_.end()) {
        return std::nullopt;
    }
    // Searching from the end finds the last newer row, and must succeed because the forward search
    // did. If only rows 10 and 20 changed, the result is 10 to 20, untouched rows between them
    // included.
    const auto last = std::find_if(rowRevisions_.rbegin(), rowRevisions_.rend(), newer);
    return std::pair{static_cast<int>(first - rowRevisions_.begin()),
                     static_cast<int>(rowRevisions_.rend() - last) - 1};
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
        // Rows count from 1, so index row is the line below. Going downwards copies each line
        // before it is overwritten.
        text_[static_cast<size_t>(row - 1)] = text_[static_cast<size_t>(row)];
    }
    // With firstRow equal to lastRow the loop does nothing and the row is just blanked.
    text_[static_cast<size_t>(lastRow - 1)] = std::string(kTextColumns, ' ');
}

void Screen::ClearTextRecord() {
    text_.fill(std::string(kTextColumns, ' '));
}

}  // namespace glyph
