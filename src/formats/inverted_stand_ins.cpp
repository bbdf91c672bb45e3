// The stand-ins for INVERTED pixels.
#include "formats/inverted_stand_ins.h"

namespace glyph {

std::optional<Approximation> WithoutInverted(const PointerImage& image, InvertPolicy policy) {
    Approximation result{image, 0};
    if (policy == InvertPolicy::Keep) {
        return result;
    }
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (image.At(x, y) != Pen::Inverted) {
                continue;
            }
            ++result.approximated;
            switch (policy) {
                case InvertPolicy::Fail:
                    return std::nullopt;
                case InvertPolicy::Keep:
                case InvertPolicy::Black:
                case InvertPolicy::Shadow:
                    result.image.Set(x, y, Pen::Black);
                    break;
                case InvertPolicy::Checker:
                    result.image.Set(x, y, (x + y) % 2 == 0 ? Pen::Black : Pen::White);
                    break;
            }
        }
    }
    if (policy == InvertPolicy::Shadow) {
        // A white pixel below and right of each inverted one, where that pixel is
        // transparent, so the stand-in stays visible on dark backgrounds too.
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 15; ++x) {
                if (image.At(x, y) == Pen::Inverted &&
                    result.image.At(x + 1, y + 1) == Pen::Unchanged) {
                    result.image.Set(x + 1, y + 1, Pen::White);
                }
            }
        }
    }
    return result;
}

}  // namespace glyph
