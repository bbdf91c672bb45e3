// What one pass of the main loop read: the key, the pointer, the buttons.
#pragma once

#include <string>

#include "editor/grid_geometry.h"
#include "platform/mouse_layer.h"

namespace glyph {

// The button a pass acts on. Left wins when both are down.
enum class ButtonPress { None, Left, Right };

// The pointer as the mouse driver reported it once, in screen pixels.
struct PointerReading {
    int x = 0;
    int y = 0;
    bool leftDown = false;
    bool rightDown = false;

    [[nodiscard]] GridCell Cell() const { return GridGeometry::CellAt(x, y); }
    [[nodiscard]] ButtonPress Buttons() const {
        if (leftDown) {
            return ButtonPress::Left;
        }
        return rightDown ? ButtonPress::Right : ButtonPress::None;
    }
};

// Asks the driver for the position, then the left button, then the right one; the
// driver's -1/0 answers become booleans here.
PointerReading PollPointer(MouseLayer& mouse);

// Built once at the start of a pass and handed to whatever the pass runs, so that
// every part of one pass sees the same key and the same pointer.
struct PassInput {
    // The key as delivered, letters upper-cased; empty when none was waiting.
    std::string keyText;
    // The key exactly as delivered, so that a command can tell E from Shift+E.
    std::string typedKey;
    // False for the repeats of a held key.
    bool freshPress = true;
    PointerReading pointer;

    [[nodiscard]] GridCell Cell() const { return pointer.Cell(); }
    [[nodiscard]] ButtonPress Buttons() const { return pointer.Buttons(); }
};

}  // namespace glyph
