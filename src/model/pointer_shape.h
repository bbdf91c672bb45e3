// The whole-shape operations: default, try out, restore, clear.
#pragma once

#include <cstdint>

#include "model/mask_rows.h"

namespace glyph {

// The hot spot every shape starts with, and the default arrow always has: one pixel
// right of and below the image's top-left pixel. A file whose hot spot is this one is
// written exactly as it was before hot spots could be set.
inline constexpr int16_t kHotSpotX = 1;
inline constexpr int16_t kHotSpotY = 1;
// Hot spots that can be set are pixels of the image: 0-15 each, from the top left.
inline constexpr int16_t kHotSpotLimit = 15;

// A hot spot in the driver's convention: horizontal, then vertical pixel offset from
// the image's top-left pixel.
struct HotSpot {
    int16_t x = kHotSpotX;
    int16_t y = kHotSpotY;
    bool operator==(const HotSpot&) const = default;
};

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
// The hot spot belongs to the image: T hands it to the driver with the words.
struct PointerShape {
    MaskRows maskRows;
    PointerWords pointerWords{};
    int16_t hotSpotX = kHotSpotX;
    int16_t hotSpotY = kHotSpotY;

    [[nodiscard]] HotSpot ImageHotSpot() const { return {hotSpotX, hotSpotY}; }
    void SetHotSpot(HotSpot spot) {
        hotSpotX = spot.x;
        hotSpotY = spot.y;
    }

    // Fills maskRows and pointerWords from DefaultShape; no driver call.
    void LoadDefaultShape();
    // Makes the edited image the live pointer, with the image's hot spot.
    void ApplyPointerShape(PointerShapeTarget& target);
    // Makes DefaultShape the live pointer without touching maskRows.
    void RestoreDefaultPointer(PointerShapeTarget& target);
    // Starts a new blank image: every cell UNCHANGED and the hot spot back at 1, 1. The
    // live pointer is not changed.
    void ClearShape();
};

}  // namespace glyph
