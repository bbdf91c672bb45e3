// Reading the pointer once for a pass.
#include "editor/pass_input.h"

namespace glyph {

PointerReading PollPointer(MouseLayer& mouse) {
    int16_t vertical = 0;
    int16_t horizontal = 0;
    mouse.MouseState(vertical, horizontal);
    PointerReading reading{.x = horizontal, .y = vertical};
    reading.leftDown = mouse.LeftButton() != 0;
    reading.rightDown = mouse.RightButton() != 0;
    return reading;
}

}  // namespace glyph
