// The screen's words as the user sees them, for the page's live region.
#include "web/shown_words.h"

#include <optional>

#include "editor/pen_swatches.h"
#include "platform/code_page_437.h"

namespace glyph {

namespace {

// Whether the cell's 8 x 16 pixels are the glyph in one foreground and one background
// colour; a blank glyph matches a cell of one colour.
bool CellShowsGlyph(const Screen& screen, int row, int column,
                    const std::array<uint8_t, 16>& glyph) {
    std::optional<uint8_t> ink;
    std::optional<uint8_t> paper;
    const int left = (column - 1) * kCellWidth;
    const int top = (row - 1) * kCellHeight;
    for (int y = 0; y < kCellHeight; ++y) {
        const uint8_t* pixels = screen.RowPointer(top + y) + left;
        for (int x = 0; x < kCellWidth; ++x) {
            const bool set = (glyph[static_cast<size_t>(y)] & (0x80 >> x)) != 0;
            std::optional<uint8_t>& colour = set ? ink : paper;
            if (!colour) {
                colour = pixels[x];
            } else if (*colour != pixels[x]) {
                return false;
            }
        }
    }
    // A glyph drawn in the colour of its background is not seen.
    return !ink || !paper || *ink != *paper;
}

// The box-drawing characters and shades of code page 437 (176-223) draw the frames.
bool IsFrameCharacter(unsigned char c) {
    return c >= 176 && c <= 223;
}

}  // namespace

std::string ShownScreenText(const Screen& screen, const Font& font) {
    std::string text;
    for (int row = 1; row < kTextRows; ++row) {
        for (int column = 1; column <= kTextColumns; ++column) {
            const auto c = static_cast<unsigned char>(screen.CellText(row, column));
            const bool shown = c > 32 && !IsFrameCharacter(c) &&
                               CellShowsGlyph(screen, row, column, font.glyphs[c]);
            AppendUtf8(text, shown ? kCodePage437[c] : U' ');
        }
        text += '\n';
    }
    return text;
}

std::string KeyboardCellText(const EditorSession& session) {
    if (!session.keyboard.active) {
        return "";
    }
    const GridCell cell = session.keyboard.cell;
    const Pen there = session.shape.image.At(cell.PixelX(), cell.PixelY());
    return "Cell " + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ": " +
           std::string(SwatchOf(there).label) +
           ". Pen: " + std::string(SwatchOf(session.pen).label) + ".";
}

}  // namespace glyph
