// The program's thin layer over the mouse driver, with its visibility flag.
#pragma once

#include <cstdint>

#include "model/pointer_shape.h"
#include "platform/mouse_driver.h"

namespace glyph {

class MouseLayer final : public PointerShapeTarget {
  public:
    explicit MouseLayer(MouseDriver& driver) : driver_(driver) {}

    // -1 when a driver is present, 0 when not. Leaves the pointer hidden, in the
    // middle of the driver's range.
    int16_t MouseReset();
    // Reach the driver only when the visibility really changes, so callers need not count.
    void MouseShow();
    void MouseHide();
    // Vertical first, then horizontal, in the driver's pixels.
    void MouseState(int16_t& vertical, int16_t& horizontal);
    int16_t LeftButton();
    int16_t RightButton();
    void MouseSetShape(int16_t hotSpotX, int16_t hotSpotY, const PointerWords& words);
    // Hides the pointer, hands the driver the shape and shows the pointer again.
    void InstallPointerShape(HotSpot hotSpot, const PointerWords& words) override;

    int16_t pointerVisible = 0;

  private:
    MouseDriver& driver_;
};

}  // namespace glyph
