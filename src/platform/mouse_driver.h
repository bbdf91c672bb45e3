// The mouse driver services the program uses, one method per driver function.
#pragma once

#include <cstdint>

#include "model/pointer_image.h"

namespace glyph {

struct PositionAndButtons {
    uint16_t buttons = 0;  // bit 0 left, bit 1 right, set while held
    int16_t x = 0;
    int16_t y = 0;
};

// Exactly the driver functions 0, 1, 2, 3, 4 and 9; nothing else of the driver is
// reachable from the program.
class MouseDriver {
  public:
    virtual ~MouseDriver() = default;
    // Function 0: 0 when no driver is present, non-zero when present.
    virtual int16_t ResetAndReadStatus() = 0;
    // Function 1.
    virtual void ShowPointer() = 0;
    // Function 2.
    virtual void HidePointer() = 0;
    // Function 3.
    virtual PositionAndButtons ReadPositionAndButtons() = 0;
    // Function 4.
    virtual void SetPointerPosition(int16_t x, int16_t y) = 0;
    // Function 9: 16 screen-mask words followed by 16 cursor-mask words.
    virtual void SetGraphicsPointerShape(int16_t hotSpotX, int16_t hotSpotY,
                                         const PointerWords& words) = 0;
};

}  // namespace glyph
