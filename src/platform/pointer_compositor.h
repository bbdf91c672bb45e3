// Drawing the driver's pointer over a copy of the screen by the AND/XOR rule.
#pragma once

#include <cstdint>
#include <span>

#include "model/pointer_image.h"
#include "platform/frame_diff.h"

namespace glyph {

// For each of the 16 x 16 pixels at (x - hot spot), the pixel's palette index is
// ANDed with the screen-mask bit taken as 0 or 15, then XORed with the cursor-mask
// bit taken as 0 or 15. Pixels outside the 640 x 480 image are skipped.
void CompositePointer(std::span<uint8_t> image, const PointerImage& pointer, int x, int y);
// As above, drawing only the pointer's pixels within the area (inclusive bounds), for a
// frame composed again over that area alone.
void CompositePointer(std::span<uint8_t> image, const PointerImage& pointer, int x, int y,
                      const ChangedArea& within);
// The square the pointer covers with its hot spot at (x, y), partly off the screen
// where it reaches past an edge.
[[nodiscard]] ChangedArea PointerSquare(const PointerImage& pointer, int x, int y);

}  // namespace glyph
