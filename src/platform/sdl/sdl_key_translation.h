// Turning SDL keyboard events into the key values a PC's BIOS delivers.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace glyph {

struct KeyDownTranslation {
    // The key value to queue, or nothing when the key's character comes through the
    // text event that follows (printable keys: shift and layout respected there).
    std::optional<std::string> keyValue;
    // True when SDL may follow this key with a text event that must not become a
    // second key (Alt+letter, Ctrl+letter).
    bool suppressText = false;
    // Alt+Enter: fullscreen, acted on once per press.
    bool toggleFullscreen = false;
};

KeyDownTranslation TranslateKeyDown(SDL_Keycode sym, Uint16 modifiers, bool repeat);

// The code page 437 characters of a text event; characters that code page 437 lacks
// are dropped.
std::string TranslateText(std::string_view utf8);

}  // namespace glyph
