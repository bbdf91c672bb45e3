// The four pens as the editor shows them: one table for the swatches, their labels,
// the hit boxes and the colours a repaint uses.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/pen.h"

namespace glyph {

struct PenSwatch {
    Pen pen;
    int swatchY;   // top edge of the 21 x 21 swatch, whose left edge is x 335
    int labelRow;  // text row of the label, printed at column 47
    std::string_view label;
    // The pen's pixel in the preview, which shows the pointer over the colour-11
    // sample box: INVERTED is 4 there (11 with all bits flipped) but 12 in the grid.
    int previewColour;
};

inline constexpr int kSwatchX = 335;
inline constexpr int kLabelColumn = 47;

inline constexpr std::array<PenSwatch, 4> kPenSwatches = {{
    {Pen::Unchanged, 109, 8, "UNCHANGED", 11},
    {Pen::White, 141, 10, "WHITE", 15},
    {Pen::Black, 173, 12, "BLACK", 0},
    {Pen::Inverted, 205, 14, "INVERTED", 4},
}};

// The grid colour of a pen is its palette index.
constexpr int GridColour(Pen pen) {
    return static_cast<int>(pen);
}

const PenSwatch& SwatchOf(Pen pen);

// The pen whose swatch is under a screen pixel, if any. A swatch answers inside
// itself, 18 pixels wide (x 336-353) and over the pixel rows of its label's text
// row plus the row below.
std::optional<Pen> PenAt(int x, int y);

}  // namespace glyph
