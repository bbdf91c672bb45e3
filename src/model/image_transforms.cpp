// Each transform is a map from a pixel's new place to its old one, applied to both
// planes at once so that a pixel's pen travels whole.
#include "model/image_transforms.h"

#include <algorithm>

namespace glyph {

namespace {

constexpr int kLast = kRowWidth - 1;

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

void TransformImage(PointerShape& shape, ImageTransform transform) {
    const MaskRows before = shape.maskRows;
    const PenMasks unchanged = MasksOf(Pen::Unchanged);
    for (int y = 0; y <= kLast; ++y) {
        for (int x = 0; x <= kLast; ++x) {
            const Pixel from = SourceOf({x, y}, transform);
            char screenMask = unchanged.screenMask;
            char cursorMask = unchanged.cursorMask;
            if (Inside(from)) {
                screenMask = before.Character(from.y + 1, from.x + 1);
                cursorMask = before.Character(from.y + 1 + kPixelRows, from.x + 1);
            }
            shape.maskRows.SetCharacter(y + 1, x + 1, screenMask);
            shape.maskRows.SetCharacter(y + 1 + kPixelRows, x + 1, cursorMask);
        }
    }
    const Pixel spot = DestinationOf({shape.hotSpotX, shape.hotSpotY}, transform);
    shape.hotSpotX = static_cast<int16_t>(std::clamp(spot.x, 0, kLast));
    shape.hotSpotY = static_cast<int16_t>(std::clamp(spot.y, 0, kLast));
}

}  // namespace glyph
