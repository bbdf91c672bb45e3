// Where the 16 x 16 grid lies on the screen: the cell of a pixel, the pixels of a cell.
#pragma once

namespace glyph {

// A grid cell numbered from 1 at the top left. A cell off the grid (column or row
// beyond 16) is still a cell, as the readout and the loop compare against the bounds.
struct GridCell {
    int column = 0;
    int row = 0;
    // The image pixel the cell shows: cells count from 1, pixels from 0.
    [[nodiscard]] constexpr int PixelX() const { return column - 1; }
    [[nodiscard]] constexpr int PixelY() const { return row - 1; }
    static constexpr GridCell OfPixel(int x, int y) { return {x + 1, y + 1}; }
    bool operator==(const GridCell&) const = default;
};

// Every cell is a 19 x 19 framed square on a 20-pixel pitch from the screen's corner;
// the preview shows cell (column, row) as one pixel beside the grid.
struct GridGeometry {
    static constexpr int kCellPitch = 20;
    static constexpr int kCells = 16;
    static constexpr int kFrameColour = 7;
    static constexpr int kPreviewOriginX = 385;
    static constexpr int kPreviewOriginY = 40;

    static constexpr GridCell CellAt(int x, int y) {
        return {x / kCellPitch + 1, y / kCellPitch + 1};
    }
    static constexpr bool OnGrid(GridCell cell) {
        return cell.column >= 1 && cell.row >= 1 && cell.column <= kCells && cell.row <= kCells;
    }
    // The top left pixel of a cell's frame.
    static constexpr int CellLeft(int column) { return kCellPitch * (column - 1); }
    static constexpr int CellTop(int row) { return kCellPitch * (row - 1); }
    // A pixel inside a cell's frame, clear of the hot-spot mark, where a fill starts.
    static constexpr int InteriorX(int column) { return CellLeft(column) + 5; }
    static constexpr int InteriorY(int row) { return CellTop(row) + 5; }
    // The middle of a cell, where a click lands and the hot-spot mark is drawn.
    static constexpr int MiddleX(int column) { return CellLeft(column) + 9; }
    static constexpr int MiddleY(int row) { return CellTop(row) + 9; }
    static constexpr int PreviewX(int column) { return kPreviewOriginX + column; }
    static constexpr int PreviewY(int row) { return kPreviewOriginY + row; }
};

}  // namespace glyph
