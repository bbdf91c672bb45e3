// The pointer's pixels over a screen image, as a hardware-less driver draws them.
#include "platform/pointer_compositor.h"

#include <cassert>

#include "platform/screen.h"

namespace glyph {

// Bounds are inclusive, so adding 15 spans 16 pixels. Nothing is clipped: with x = 0 and a hot
// spot x of 3, the square runs from -3 to 12.
ChangedArea PointerSquare(const PointerImage& pointer, int x, int y) {
    const int left = x - pointer.hotSpot.x;
    const int top = y - pointer.hotSpot.y;
    return {left, top, left + 15, top + 15};
}

void CompositePointer(std::span<uint8_t> image, const PointerImage& pointer, int x, int y) {
    CompositePointer(image, pointer, x, y, {0, 0, kScreenWidth - 1, kScreenHeight - 1});
}

void CompositePointer(std::span<uint8_t> image, const PointerImage& pointer, int x, int y,
                      const ChangedArea& within) {
    // The bounds in within are the only check before a pixel is written, so they must themselves
    // lie inside the screen.
    assert(image.size() == static_cast<size_t>(kScreenWidth * kScreenHeight));
    const int left = x - pointer.hotSpot.x;
    const int top = y - pointer.hotSpot.y;
    for (int row = 0; row < 16; ++row) {
        const int py = top + row;
        if (py < within.top || py > within.bottom) {
            continue;
        }
        // MaskRow counts rows from 1, and the cursor mask's rows come kImageSize after the screen
        // mask's.
        const uint16_t screenMask = pointer.MaskRow(row + 1);
        const uint16_t cursorMask = pointer.MaskRow(row + 1 + kImageSize);
        for (int column = 0; column < 16; ++column) {
            const int px = left + column;
            if (px < within.left || px > within.right) {
                continue;
            }
            // The leftmost pixel is the mask's highest bit, 15.
            const int bit = 15 - column;
            const uint8_t andMask = ((screenMask >> bit) & 1u) ? 15 : 0;
            const uint8_t xorMask = ((cursorMask >> bit) & 1u) ? 15 : 0;
            uint8_t& pixel = image[static_cast<size_t>(py * kScreenWidth + px)];
            // With both masks 15 the colour is inverted: 1 becomes 14. With 15 and 0 the pixel
            // stays as it was.
            pixel = static_cast<uint8_t>((pixel & andMask) ^ xorMask);
        }
    }
}

}  // namespace glyph
