// Lookups over the pen table.
#include "editor/pen_swatches.h"

#include <cassert>

#include "platform/screen.h"

namespace glyph {

const PenSwatch& SwatchOf(Pen pen) {
    for (const PenSwatch& swatch : kPenSwatches) {
        if (swatch.pen == pen) {
            return swatch;
        }
    }
    assert(false && "every pen has a swatch");
    // With asserts compiled out, a pen missing from the table gets the UNCHANGED entry.
    return kPenSwatches[0];
}

std::optional<Pen> PenAt(int x, int y) {
    if (x <= kSwatchX || x > kSwatchX + 18) {
        return std::nullopt;
    }
    for (const PenSwatch& swatch : kPenSwatches) {
        // Text rows count from 1, so the label in row 8 starts at pixel row 7 * kCellHeight. Both
        // ends match, but labels sit two rows apart, so no y hits two swatches.
        const int labelTop = (swatch.labelRow - 1) * kCellHeight;
        if (y >= labelTop && y <= labelTop + kCellHeight) {
            return swatch.pen;
        }
    }
    return std::nullopt;
}

}  // namespace glyph
