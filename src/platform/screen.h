// The 640 x 480 screen of palette indices, with a record of the text in each cell.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace glyph {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 30;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

class Screen {
  public:
    Screen();

    [[nodiscard]] uint8_t Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    // Clipped: a point outside the screen is ignored.
    void SetPixel(int x, int y, uint8_t colour) {
        assert(colour < 16 && "palette index out of range");
        if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) {
            pixels_[Index(x, y)] = colour;
            MarkRowsChanged(y, y);
        }
    }
    // Unchecked row access for the drawing code, which clips before it writes.
    uint8_t* RowPointer(int y) { return pixels_.data() + static_cast<size_t>(y) * kScreenWidth; }
    [[nodiscard]] const uint8_t* RowPointer(int y) const {
        return pixels_.data() + static_cast<size_t>(y) * kScreenWidth;
    }
    [[nodiscard]] std::span<const uint8_t> Pixels() const { return pixels_; }
    // Whatever writes through RowPointer says which rows it wrote, so that a window
    // redraws those rows alone; MarkChanged says the whole screen may have changed.
    void MarkRowsChanged(int top, int bottom);
    void MarkChanged() { MarkRowsChanged(0, kScreenHeight - 1); }
    // Changes whenever a pixel may have changed; the backends redraw only then.
    [[nodiscard]] uint64_t Revision() const { return revision_; }
    // The band of rows written after the screen had the given revision, as first and
    // last row; nothing when none was. Its cost grows with the screen's height, not
    // with its pixels.
    [[nodiscard]] std::optional<std::pair<int, int>> RowsChangedSince(uint64_t revision) const;

    // The character last printed into a text cell (row 1-30, column 1-80); a blank
    // where nothing was printed. Graphics drawn over a cell do not change it.
    [[nodiscard]] char CellText(int row, int column) const;
    void SetCellText(int row, int column, char c);
    // A whole text row as printed, 80 characters.
    [[nodiscard]] std::string RowText(int row) const;
    void ScrollTextRecord(int firstRow, int lastRow);
    void ClearTextRecord();

    // A run of pixels the flood fill still has to paint, with the span of the row it
    // was found from, which needs no second look.
    struct FillSpan {
        int16_t left, right, y;
        int16_t direction;  // +1 found from the row above, -1 from below, 0 the seed
        int16_t parentLeft, parentRight;
    };
    // The flood fill's work list, kept so that filling one small cell allocates nothing.
    std::vector<FillSpan>& FloodFillStack() { return fillStack_; }

  private:
    static size_t Index(int x, int y) {
        return static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(x);
    }

    std::vector<uint8_t> pixels_;
    std::array<std::string, kTextRows> text_;
    uint64_t revision_ = 0;
    // The revision each row had when it was last written.
    std::array<uint64_t, kScreenHeight> rowRevisions_{};
    std::vector<FillSpan> fillStack_;
};

}  // namespace glyph
