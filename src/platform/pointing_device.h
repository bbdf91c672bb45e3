// What the mouse driver needs of the real (or scripted) mouse.
#pragma once

namespace glyph {

struct PointerSample {
    int x = 0;  // screen pixels; may lie outside the screen (the driver clamps)
    int y = 0;
    bool left = false;
    bool right = false;
};

class PointingDevice {
  public:
    virtual ~PointingDevice() = default;
    // Position and buttons at the moment of the call. A press whose release came
    // before this reading still reads as held once, so no click is lost.
    virtual PointerSample Sample() = 0;
    // Where the pointer is now, for drawing it; does not consume clicks.
    [[nodiscard]] virtual PointerSample Peek() const = 0;
    // Moves the system pointer (driver function 4).
    virtual void MoveTo(int x, int y) = 0;
};

}  // namespace glyph
