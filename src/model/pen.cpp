// The pens by the palette index the editor keeps the current one as.
#include "model/pen.h"

namespace glyph {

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

}  // namespace glyph
