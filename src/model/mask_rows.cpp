// Fixed-width storage of the mask rows, the pen table and the default arrow.
#include "model/mask_rows.h"

#include <cassert>

namespace glyph {

// Holds mask rows as fixed 16-character text and translates pens between mask characters, Pen
// values and palette numbers. The constructor fills the rows with blanks rather than '0', so a
// fresh pixel names no pen: PenOf(' ', ' ') returns nothing. Row and column numbers start at 1 and
// lose one at each array access; asserts are their only range check, so callers must keep to the
// limits.
MaskRows::MaskRows() {
    rows_.fill(std::string(kRowWidth, ' '));
}

const std::string& MaskRows::Row(int row) const {
    assert(row >= 1 && row <= kMaskRowCount && "mask row out of range");
    return rows_[static_cast<size_t>(row - 1)];
}

void MaskRows::Store(int row, std::string_view text) {
    assert(row >= 1 && row <= kMaskRowCount && "mask row out of range");
    // The text is copied before the row is replaced, so it may be a view of that same row. "101"
    // becomes "101" and 13 blanks; an empty text gives a blank row.
    std::string fixed(text.substr(0, kRowWidth));
    fixed.resize(kRowWidth, ' ');
    rows_[static_cast<size_t>(row - 1)] = std::move(fixed);
}

void MaskRows::SetCharacter(int row, int column, char value) {
    assert(row >= 1 && row <= kMaskRowCount && "mask row out of range");
    assert(column >= 1 && column <= kRowWidth && "mask column out of range");
    // Overwriting in place keeps the row 16 long. The value isn't checked here: anything but '0'
    // or '1' leaves that pixel without a pen.
    rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)] = value;
}

PenMasks MasksOf(Pen pen) {
    switch (pen) {
        case Pen::Unchanged:
            return {'1', '0'};
        case Pen::White:
            return {'0', '1'};
        case Pen::Black:
            return {'0', '0'};
        case Pen::Inverted:
            return {'1', '1'};
    }
    assert(false && "unknown pen");
    return {'1', '0'};
}

std::optional<Pen> PenOf(char screenMask, char cursorMask) {
    // Searching MasksOf keeps the pairs in one table. They are distinct, so the order doesn't
    // matter: '0', '1' fails on Unchanged and matches White.
    for (Pen pen : {Pen::Unchanged, Pen::White, Pen::Black, Pen::Inverted}) {
        const PenMasks masks = MasksOf(pen);
        if (masks.screenMask == screenMask && masks.cursorMask == cursorMask) {
            return pen;
        }
    }
    return std::nullopt;
}

std::optional<Pen> PenFromDrawColor(int drawColor) {
    switch (drawColor) {
        case 0:
            return Pen::Black;
        case 11:
            return Pen::Unchanged;
        case 12:
            return Pen::Inverted;
        case 15:
            return Pen::White;
        default:
            return std::nullopt;
    }
}

// Entry r of the first sixteen pairs with entry r + 16. In the second pixel row, "1000..." over
// "0010..." reads Unchanged, Black, White, Black.
const std::array<std::string_view, kMaskRowCount> DefaultShape = {
    "1001111111111111", "1000111111111111", "1010011111111111", "1011001111111111",
    "1011100111111111", "1011110011111111", "1011111001111111", "1011111100111111",
    "1011111110011111", "1011111000001111", "1011011011111111", "1010101101111111",
    "1001101101111111", "1111110110111111", "1111110110111111", "1111111000111111",
    "0000000000000000", "0010000000000000", "0011000000000000", "0011100000000000",
    "0011110000000000", "0011111000000000", "0011111100000000", "0011111110000000",
    "0011111111000000", "0011111000000000", "0011011000000000", "0010001100000000",
    "0000001100000000", "0000000110000000", "0000000110000000", "0000000000000000",
};

}  // namespace glyph
