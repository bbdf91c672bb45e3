// The X keyboard's symbols as the physical keys the BIOS translation knows.
#pragma once

#include <xkbcommon/xkbcommon.h>

#include "platform/physical_keys.h"

namespace glyph {

// The physical key whose first-level symbol (the one it types without Shift) is
// `symbol`: letters and digits by the layout's character, so that Ctrl and Alt follow
// the printed keycaps, as the SDL window's keys do. The keypad's keys are named by
// place, with Num Lock off or on.
KeyPress PressOfSymbol(xkb_keysym_t symbol);

}  // namespace glyph
