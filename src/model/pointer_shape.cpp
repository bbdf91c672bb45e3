// Whole-shape operations over the mask rows and the driver's words.
#include "model/pointer_shape.h"

#include "model/row_encoding.h"
#include "platform/mouse_layer.h"

namespace glyph {

namespace {

// Encodes row i through a copy and stores the trimmed copy back, as every caller that
// encodes a mask row does; for rows of '0'/'1' this leaves the row as it was.
int16_t EncodeMaskRow(MaskRows& rows, int i) {
    std::string copy = rows.Row(i);
    const std::string hex = EncodeRow(copy);
    rows.Store(i, copy);
    return RowWord(hex);
}

}  // namespace

void PointerShape::LoadDefaultShape() {
    for (int i = 1; i <= kMaskRowCount; ++i) {
        maskRows.Store(i, DefaultShape[static_cast<size_t>(i - 1)]);
        pointerWords[static_cast<size_t>(i - 1)] = EncodeMaskRow(maskRows, i);
    }
}

void PointerShape::ApplyPointerShape(MouseLayer& mouse) {
    mouse.MouseHide();
    for (int i = 1; i <= kMaskRowCount; ++i) {
        pointerWords[static_cast<size_t>(i - 1)] = EncodeMaskRow(maskRows, i);
    }
    mouse.MouseSetShape(kHotSpotX, kHotSpotY, pointerWords);
    mouse.MouseShow();
}

void PointerShape::RestoreDefaultPointer(MouseLayer& mouse) {
    mouse.MouseHide();
    for (int i = 1; i <= kMaskRowCount; ++i) {
        std::string work(DefaultShape[static_cast<size_t>(i - 1)]);
        pointerWords[static_cast<size_t>(i - 1)] = RowWord(EncodeRow(work));
    }
    mouse.MouseSetShape(kHotSpotX, kHotSpotY, pointerWords);
    mouse.MouseShow();
}

void PointerShape::ClearShape() {
    for (int r = 1; r <= kPixelRows; ++r) {
        maskRows.Store(r, "1111111111111111");
        maskRows.Store(r + kPixelRows, "0000000000000000");
    }
}

}  // namespace glyph
