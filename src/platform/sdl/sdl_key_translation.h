// Turning SDL keyboard events into the key values a PC's BIOS delivers.
#pragma once

#include <SDL.h>

#include "platform/physical_keys.h"

namespace glyph {

KeyDownTranslation TranslateKeyDown(SDL_Keycode sym, Uint16 modifiers, bool repeat);

}  // namespace glyph
