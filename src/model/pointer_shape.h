// The whole-shape operations: default, try out, restore, clear.
#pragma once

#include "model/mask_rows.h"

namespace glyph {

class MouseLayer;

// Every shape reaches the driver with this hot spot: one pixel right of and below
// the image's top-left pixel.
inline constexpr int16_t kHotSpotX = 1;
inline constexpr int16_t kHotSpotY = 1;

// The edited image and the words last handed to the driver. The two are not kept in
// step: painting, clearing and loading change maskRows alone until the next T or R.
struct PointerShape {
    MaskRows maskRows;
    PointerWords pointerWords{};

    // Fills maskRows and pointerWords from DefaultShape; no driver call.
    void LoadDefaultShape();
    // Makes the edited image the live pointer.
    void ApplyPointerShape(MouseLayer& mouse);
    // Makes DefaultShape the live pointer without touching maskRows.
    void RestoreDefaultPointer(MouseLayer& mouse);
    // Sets every cell to UNCHANGED; the live pointer is not changed.
    void ClearShape();
};

}  // namespace glyph
