// Both edits read the image as it was before the edit, so that the order of the pixels
// never matters.
#include "model/pen_edits.h"

namespace glyph {

// Rewrites pens across the grid and leaves the hot spot alone. The swap works in place because
// each pixel's result depends on that pixel only, while the outline looks at neighbours and takes
// them from a copy.
void SwapBlackAndWhite(PointerImage& image) {
    for (int y = 0; y < kImageSize; ++y) {
        for (int x = 0; x < kImageSize; ++x) {
            const Pen pen = image.At(x, y);
            if (pen == Pen::Black || pen == Pen::White) {
                image.Set(x, y, pen == Pen::Black ? Pen::White : Pen::Black);
            }
        }
    }
}

void OutlineWhiteInBlack(PointerImage& image) {
    const PointerImage before = image;
    // The range test must come before At, which asserts on outside pixels: at x = 0 the loop asks
    // for x = -1, which counts as not white.
    auto whiteAt = [&before](int x, int y) {
        return x >= 0 && x < kImageSize && y >= 0 && y < kImageSize &&
               before.At(x, y) == Pen::White;
    };
    for (int y = 0; y < kImageSize; ++y) {
        for (int x = 0; x < kImageSize; ++x) {
            if (before.At(x, y) != Pen::Unchanged) {
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    touches = (dx != 0 || dy != 0) && whiteAt(x + dx, y + dy);
                }
            }
            if (touches) {
                // Only BLACK is written and only WHITE is looked for, so the outline stays one
                // pixel thick.
                image.Set(x, y, Pen::Black);
            }
        }
    }
}

}  // namespace glyph
