// The browser's keyboard events as the key values a PC's BIOS delivers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/physical_keys.h"

namespace glyph {

// What a keydown event says: KeyboardEvent.code names the key's place on the
// keyboard, KeyboardEvent.key the character (or key name) the layout gives it.
struct DomKeyDown {
    std::string_view code;
    std::string_view key;
    bool alt = false;
    bool ctrl = false;
    bool meta = false;
    bool shift = false;
    bool numLock = false;
    bool repeat = false;
};

struct DomKeyResult {
    std::vector<std::string> keyValues;  // in the order the program reads them
    bool toggleFullscreen = false;
};

// The physical key of an event. Letters follow the layout's character where it is a
// letter, as the desktop build's keycodes do; the other keys follow their place.
KeyPress DomKeyPress(const DomKeyDown& event);

// A browser has no separate text event: the character of a printable key is its
// KeyboardEvent.key, taken when the key has no BIOS value of its own.
DomKeyResult TranslateDomKeyDown(const DomKeyDown& event);

}  // namespace glyph
