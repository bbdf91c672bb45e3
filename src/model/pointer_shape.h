// The whole-shape operations: default, try out, restore, clear.
#pragma once

#include <cstdint>

#include "model/mask_rows.h"

namespace glyph {

// Every shape reaches the driver with this hot spot: one pixel right of and below
// the image's top-left pixel.
inline constexpr int16_t kHotSpotX = 1;
inline constexpr int16_t kHotSpotY = 1;

// Whatever makes a shape the live pointer. The model computes the words; the mouse
// layer implements this by hiding the pointer, setting the shape and showing it.
class PointerShapeTarget {
  public:
    virtual ~PointerShapeTarget() = default;
    virtual void InstallPointerShape(int16_t hotSpotX, int16_t hotSpotY,
                                     const PointerWords& words) = 0;
};

// The edited image and the words last handed to the driver. The two are not kept in
// step: painting, clearing and loading change maskRows alone until the next T or R.
struct PointerShape {
    MaskRows maskRows;
    PointerWords pointerWords{};

    // Fills maskRows and pointerWords from DefaultShape; no driver call.
    void LoadDefaultShape();
    // Makes the edited image the live pointer.
    void ApplyPointerShape(PointerShapeTarget& target);
    // Makes DefaultShape the live pointer without touching maskRows.
    void RestoreDefaultPointer(PointerShapeTarget& target);
    // Sets every cell to UNCHANGED; the live pointer is not changed.
    void ClearShape();
};

}  // namespace glyph
