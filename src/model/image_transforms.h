// Whole-image moves: mirror, flip, quarter turn and one-cell shifts, hot spot included.
#pragma once

#include "model/pointer_image.h"

namespace glyph {

enum class ImageTransform {
    MirrorLeftRight,
    FlipTopBottom,
    RotateClockwise,
    ShiftUp,
    ShiftDown,
    ShiftLeft,
    ShiftRight,
};

// Moves every pixel of the image (its pen whole) and the hot spot with it. A shift
// drops the pixels it moves off the edge and brings UNCHANGED ones in; a hot spot that
// a shift would move off the image stays on its edge, since the driver can only point
// with a pixel of the image.
void TransformImage(PointerImage& image, ImageTransform transform);

}  // namespace glyph
