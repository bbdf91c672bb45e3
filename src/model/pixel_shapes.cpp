// Plain integer geometry on the 16 x 16 image; no pixel outside it is ever returned.
#include "model/pixel_shapes.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace glyph {

std::vector<Pixel> LinePixels(Pixel from, Pixel to) {
    std::vector<Pixel> pixels;
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    // dy is held negative, so error starts as the width less the height and one pair of tests
    // serves steep and flat lines alike.
    int error = dx + dy;
    Pixel at = from;
    while (true) {
        pixels.push_back(at);
        if (at == to) {
            return pixels;
        }
        // Both tests use the value from before either step, so one pass can move in x and y
        // together. From 0,0 to 2,1 error starts at 1: the first pass goes diagonally to 1,1, the
        // second only in x to 2,1.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.y += stepY;
        }
    }
}

std::vector<Pixel> RectanglePixels(Pixel a, Pixel b, bool filled) {
    const int left = std::min(a.x, b.x);
    const int right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int bottom = std::max(a.y, b.y);
    std::vector<Pixel> pixels;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Testing each pixel once, rather than walking the four sides, keeps corners from
            // being listed twice; equal corners give a single pixel.
            const bool edge = x == left || x == right || y == top || y == bottom;
            if (filled || edge) {
                pixels.push_back({x, y});
            }
        }
    }
    return pixels;
}

std::vector<Pixel> RegionPixels(const PointerImage& image, Pixel seed) {
    const Pen pen = image.At(seed.x, seed.y);
    std::array<bool, kImageSize * kImageSize> seen{};
    const auto index = [](Pixel p) { return static_cast<size_t>(p.y * kImageSize + p.x); };
    std::vector<Pixel> region = {seed};
    seen[index(seed)] = true;
    // The region itself is the queue: each pixel taken brings its unseen neighbours in.
    for (size_t next = 0; next < region.size(); ++next) {
        // A copy, since push_back below may move the vector's storage and would leave a reference
        // dangling.
        const Pixel p = region[next];
        const std::array<Pixel, 4> neighbours = {Pixel{p.x - 1, p.y}, Pixel{p.x + 1, p.y},
                                                 Pixel{p.x, p.y - 1}, Pixel{p.x, p.y + 1}};
        for (const Pixel n : neighbours) {
            // The bounds come first because index is only right inside the image: -1,1 would give
            // 15, the place of pixel 15,0.
            if (n.x < 0 || n.y < 0 || n.x >= kImageSize || n.y >= kImageSize || seen[index(n)] ||
                image.At(n.x, n.y) != pen) {
                continue;
            }
            // Marked when queued, not when visited, so a pixel reached from two sides enters the
            // region once.
            seen[index(n)] = true;
            region.push_back(n);
        }
    }
    return region;
}

}  // namespace glyph
