// The whole-shape operations: default, try out, restore, clear.
#pragma once

#include "model/pointer_image.h"

namespace glyph {

// Whatever makes a shape the live pointer. The model computes the words; the mouse
// layer implements this by hiding the pointer, setting the shape and showing it.
class PointerShapeTarget {
  public:
    virtual ~PointerShapeTarget() = default;
    virtual void InstallPointerShape(HotSpot hotSpot, const PointerWords& words) = 0;
};

// The edited image and the words last handed to the driver. The two are not kept in
// step: painting, clearing and loading change the image alone until the next T or R.
// The hot spot belongs to the image: T hands it to the driver with the words.
struct PointerShape {
    PointerImage image;
    PointerWords pointerWords{};

    // Fills the image's pixels and pointerWords from DefaultShape; no driver call.
    void LoadDefaultShape();
    // Makes the edited image the live pointer, with the image's hot spot.
    void ApplyPointerShape(PointerShapeTarget& target);
    // Makes DefaultShape the live pointer without touching the image.
    void RestoreDefaultPointer(PointerShapeTarget& target);
    // Starts a new blank image: every pixel UNCHANGED and the hot spot back at 1, 1. The
    // live pointer is not changed.
    void ClearShape();
};

}  // namespace glyph
