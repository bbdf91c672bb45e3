// Each transform is a map from a pixel's new place to its old one, applied to both
// planes at once so that a pixel's pen travels whole.
#include "model/image_transforms.h"

#include <algorithm>

namespace glyph {

namespace {

constexpr int kLast = kImageSize - 1;

struct Pixel {
    int x;
    int y;
};

// Where the pixel now at `to` (0-15 each) came from; outside the image for the
// pixels a shift brings in.
Pixel SourceOf(Pixel to, ImageTransform transform) {
    switch (transform) {
        case ImageTransform::MirrorLeftRight:
            return {kLast - to.x, to.y};
        case ImageTransform::FlipTopBottom:
            return {to.x, kLast - to.y};
        case ImageTransform::RotateClockwise:
            // Clockwise, the top row becomes the right column: (x, y) goes to (15 - y, x).
            return {to.y, kLast - to.x};
        case ImageTransform::ShiftUp:
            return {to.x, to.y + 1};
        case ImageTransform::ShiftDown:
            return {to.x, to.y - 1};
        case ImageTransform::ShiftLeft:
            return {to.x + 1, to.y};
        case ImageTransform::ShiftRight:
            return {to.x - 1, to.y};
    }
    return to;
}

Pixel DestinationOf(Pixel from, ImageTransform transform) {
    switch (transform) {
        case ImageTransform::MirrorLeftRight:
            return {kLast - from.x, from.y};
        case ImageTransform::FlipTopBottom:
            return {from.x, kLast - from.y};
        case ImageTransform::RotateClockwise:
            return {kLast - from.y, from.x};
        case ImageTransform::ShiftUp:
            return {from.x, from.y - 1};
        case ImageTransform::ShiftDown:
            return {from.x, from.y + 1};
        case ImageTransform::ShiftLeft:
            return {from.x - 1, from.y};
        case ImageTransform::ShiftRight:
            return {from.x + 1, from.y};
    }
    return from;
}

bool Inside(Pixel pixel) {
    return pixel.x >= 0 && pixel.x <= kLast && pixel.y >= 0 && pixel.y <= kLast;
}

}  // namespace

void TransformImage(PointerImage& image, ImageTransform transform) {
    const PointerImage before = image;
    for (int y = 0; y <= kLast; ++y) {
        for (int x = 0; x <= kLast; ++x) {
            const Pixel from = SourceOf({x, y}, transform);
            image.Set(x, y, Inside(from) ? before.At(from.x, from.y) : Pen::Unchanged);
        }
    }
    const Pixel spot = DestinationOf({image.hotSpot.x, image.hotSpot.y}, transform);
    image.hotSpot = {static_cast<int16_t>(std::clamp(spot.x, 0, kLast)),
                     static_cast<int16_t>(std::clamp(spot.y, 0, kLast))};
}

}  // namespace glyph
