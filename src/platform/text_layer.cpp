// The text-output rules. A character paints its whole cell: glyph pixels in the text
// colour, the rest black, so text replaces whatever graphics lay in its cells.
#include "platform/text_layer.h"

#include <array>
#include <cstring>

namespace glyph {

namespace {

constexpr int kLastScrollingRow = 29;

// For each glyph row byte, 0xFF in each of the eight bytes whose pixel is lit; bit 7
// is the leftmost pixel, which lands in the lowest address.
constexpr std::array<uint64_t, 256> kSpreadBits = [] {
    std::array<uint64_t, 256> table{};
    for (size_t bits = 0; bits < 256; ++bits) {
        for (int x = 0; x < 8; ++x) {
            if (bits & (0x80u >> x)) {
                table[bits] |= 0xFFull << (8 * x);
            }
        }
    }
    return table;
}();

}  // namespace

void TextLayer::PrintItem(std::string_view item) {
    const int remaining = kTextColumns - column + 1;
    if (static_cast<int>(item.size()) > remaining && column != 1) {
        LineEnd();
    }
    for (char c : item) {
        PutCharacter(static_cast<unsigned char>(c));
    }
}

void TextLayer::PutCharacter(unsigned char c) {
    if (column > kTextColumns) {
        LineEnd();
    }
    PaintCell(row, column, c);
    ++column;
}

void TextLayer::LineEnd() {
    column = 1;
    if (row >= kLastScrollingRow) {
        // Row 30 lies outside the scrolling region and never moves; a line end there
        // acts as one on row 29.
        ScrollUp();
        row = kLastScrollingRow;
    } else {
        ++row;
    }
}

void TextLayer::ScrollUp() {
    const int firstPixelRow = kCellHeight;  // text row 2
    const int endPixelRow = kLastScrollingRow * kCellHeight;
    for (int y = firstPixelRow; y < endPixelRow; ++y) {
        std::memcpy(screen_.RowPointer(y - kCellHeight), screen_.RowPointer(y), kScreenWidth);
    }
    for (int y = endPixelRow - kCellHeight; y < endPixelRow; ++y) {
        std::memset(screen_.RowPointer(y), 0, kScreenWidth);
    }
    screen_.ScrollTextRecord(1, kLastScrollingRow);
    screen_.MarkRowsChanged(0, endPixelRow - 1);
}

void TextLayer::PaintCell(int cellRow, int cellColumn, unsigned char c) {
    const auto& glyph = font_.glyphs[c];
    const int left = (cellColumn - 1) * kCellWidth;
    const int top = (cellRow - 1) * kCellHeight;
    // Each glyph row lights up to eight pixels: its bits, spread into eight bytes of
    // 0xFF by the table, keep the ink colour, and the row is written in one go.
    const uint64_t ink = 0x0101010101010101ull * static_cast<uint8_t>(colour);
    bool changed = false;
    for (int y = 0; y < kCellHeight; ++y) {
        const uint64_t spread = kSpreadBits[glyph[static_cast<size_t>(y)]];
        const uint64_t pixels = spread & ink;
        uint8_t* target = screen_.RowPointer(top + y) + left;
        changed = changed || std::memcmp(target, &pixels, sizeof pixels) != 0;
        std::memcpy(target, &pixels, sizeof pixels);
    }
    screen_.SetCellText(cellRow, cellColumn, static_cast<char>(c));
    // The readout reprints the same cells on every pass; only a real change needs
    // the window redrawn, so an idle editor does not keep composing frames.
    if (changed) {
        screen_.MarkRowsChanged(top, top + kCellHeight - 1);
    }
}

}  // namespace glyph
