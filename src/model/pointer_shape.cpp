// Whole-shape operations over the image and the driver's words.
#include "model/pointer_shape.h"

namespace glyph {

// Copies mask rows from the edited image or the default arrow into pointerWords, which is what a
// target is handed.
void PointerShape::LoadDefaultShape() {
    const HotSpot kept = image.hotSpot;
    image = PointerImage::DefaultArrow();
    // The assignment above replaced the whole image, hot spot included, so the kept one goes back.
    image.hotSpot = kept;
    pointerWords = image.MaskRows();
}

void PointerShape::ApplyPointerShape(PointerShapeTarget& target) {
    pointerWords = image.MaskRows();
    target.InstallPointerShape(image.hotSpot, pointerWords);
}

void PointerShape::RestoreDefaultPointer(PointerShapeTarget& target) {
    pointerWords = PointerImage::DefaultArrow().MaskRows();
    target.InstallPointerShape(HotSpot{}, pointerWords);
}

void PointerShape::ClearShape() {
    image = PointerImage::Blank();
}

}  // namespace glyph
