// Keys as the hardware names them, and the key values a PC's BIOS delivers for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyph {

// The keys whose BIOS value does not depend on the character they type. Printable
// keys other than letters and digits are Other: their character arrives as text.
enum class PhysicalKey {
    Other,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    Function,     // index 1 to 12
    KeypadDigit,  // index 0 to 9
    KeypadPeriod,
    Enter,
    KeypadEnter,
    Escape,
    Backspace,
    Tab,
    Letter,  // index 0 to 25, a to z
    Digit,   // index 0 to 9, the main row's
    // The punctuation keys of the main block that Alt gives BIOS codes for, by their
    // place on a US keyboard; index into kAltPunctuation's order: - = [ ] ; ' ` \ , . /
    Punctuation,
};

// The punctuation keys' US keycaps, in the order of PhysicalKey::Punctuation's index.
inline constexpr std::string_view kAltPunctuation = "-=[];'`\\,./";

struct KeyPress {
    PhysicalKey key = PhysicalKey::Other;
    int index = 0;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool numLock = false;
    bool repeat = false;
};

struct KeyDownTranslation {
    // The key value to queue, or nothing when the key's character comes through the
    // text that follows (printable keys: shift and layout respected there).
    std::optional<std::string> keyValue;
    // True when the host may follow this key with text that must not become a second
    // key (Alt+letter, Ctrl+letter).
    bool suppressText = false;
    // Alt+Enter: fullscreen, acted on once per press.
    bool toggleFullscreen = false;
};

KeyDownTranslation TranslateKeyPress(const KeyPress& press);

// The key values of typed text, one per character: its code page 437 byte, or for a
// character that code page 437 lacks the key kNoCharacter, which no command uses and
// the line entry answers with the bell. Control characters give nothing.
std::vector<std::string> TranslateText(std::string_view utf8);

}  // namespace glyph
