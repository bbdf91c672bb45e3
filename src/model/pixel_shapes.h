// The pixels a drawing tool covers: a straight line, a rectangle, a region of one pen,
// and a pixel's mirror across the image's middle column.
#pragma once

#include <vector>

#include "model/pointer_image.h"

namespace glyph {

// A pixel of the image, from 0, 0 at the top left.
struct Pixel {
    int x = 0;
    int y = 0;
    bool operator==(const Pixel&) const = default;
};

// Bresenham's line from `from` to `to`, both ends included, in the order it is drawn.
std::vector<Pixel> LinePixels(Pixel from, Pixel to);
// The rectangle with corners a and b (either two opposite corners, in any order): its
// outline, or with `filled` every pixel inside it too; row by row from the top.
std::vector<Pixel> RectanglePixels(Pixel a, Pixel b, bool filled);
// The pixels of seed's pen joined to seed by their sides, seed first.
std::vector<Pixel> RegionPixels(const PointerImage& image, Pixel seed);
// The pixel in the same row, as far from the right edge as `pixel` is from the left.
constexpr Pixel MirroredPixel(Pixel pixel) {
    return {kImageSize - 1 - pixel.x, pixel.y};
}

}  // namespace glyph
