// Pointer images for a test: the default arrow, images of given rows, and their rows.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/pen.h"
#include "model/pointer_image.h"

namespace glyph::testing {

// The built-in default arrow, hot spot 1, 1.
PointerImage DefaultImage();
// An image from its 32 mask rows as the binary format writes them ('0'/'1' each).
PointerImage ImageOfRows(std::span<const std::string_view> rows, HotSpot hotSpot = {});
// The image with another hot spot.
PointerImage WithHotSpot(PointerImage image, HotSpot hotSpot);
// Four images that use all four pens in different places: the default arrow, a blank
// one, diagonal stripes of the four pens, and crossing diagonals with the hot spot at
// 7, 3.
std::vector<PointerImage> FourPenShapes();
// Every pixel the one pen, hot spot 1, 1.
PointerImage SolidImage(Pen pen);
// Mask row i (1-32) as the binary format writes it.
std::string RowText(const PointerImage& image, int i);
// The character at column (1-16) of that row: '1' for a set bit.
char MaskCharacter(const PointerImage& image, int row, int column);

}  // namespace glyph::testing
