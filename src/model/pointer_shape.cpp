// Whole-shape operations over the mask rows and the driver's words.
#include "model/pointer_shape.h"

#include "model/row_encoding.h"

namespace glyph {

void PointerShape::LoadDefaultShape() {
    for (int i = 1; i <= kMaskRowCount; ++i) {
        maskRows.Store(i, DefaultShape[static_cast<size_t>(i - 1)]);
        pointerWords[static_cast<size_t>(i - 1)] = RowWord(EncodeMaskRow(maskRows, i));
    }
}

void PointerShape::ApplyPointerShape(PointerShapeTarget& target) {
    for (int i = 1; i <= kMaskRowCount; ++i) {
        pointerWords[static_cast<size_t>(i - 1)] = RowWord(EncodeMaskRow(maskRows, i));
    }
    target.InstallPointerShape(hotSpotX, hotSpotY, pointerWords);
}

void PointerShape::RestoreDefaultPointer(PointerShapeTarget& target) {
    for (int i = 1; i <= kMaskRowCount; ++i) {
        pointerWords[static_cast<size_t>(i - 1)] =
            RowWord(EncodeRow(DefaultShape[static_cast<size_t>(i - 1)]));
    }
    target.InstallPointerShape(kHotSpotX, kHotSpotY, pointerWords);
}

void PointerShape::ClearShape() {
    for (int r = 1; r <= kPixelRows; ++r) {
        maskRows.Store(r, "1111111111111111");
        maskRows.Store(r + kPixelRows, "0000000000000000");
    }
    SetHotSpot(HotSpot{});
}

}  // namespace glyph
