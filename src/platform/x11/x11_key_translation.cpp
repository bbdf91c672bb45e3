// The X keyboard's symbols as the physical keys the BIOS translation knows.
#include "platform/x11/x11_key_translation.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <array>
#include <string_view>

namespace glyph {

namespace {

// Turns one X symbol into the key press the rest of the program works with, keeping no state. A
// table of NamedKey pairs is searched first; after it come ranges of consecutive symbols, where
// the offset from the first gives the key's number, and last the ASCII punctuation. A symbol that
// fits nowhere gives a default KeyPress. Modifiers are not set here; the keyboard code adds them
// to the result.
struct NamedKey {
    xkb_keysym_t symbol;
    KeyPress press;
};

// The keypad's first level is its Num Lock off meaning (KP_Home for 7); both levels
// name the same key, which the BIOS translation reads with the Num Lock state.
constexpr std::array kNamedKeys{
    NamedKey{XKB_KEY_Up, {PhysicalKey::Up}},
    NamedKey{XKB_KEY_Down, {PhysicalKey::Down}},
    NamedKey{XKB_KEY_Left, {PhysicalKey::Left}},
    NamedKey{XKB_KEY_Right, {PhysicalKey::Right}},
    NamedKey{XKB_KEY_Home, {PhysicalKey::Home}},
    NamedKey{XKB_KEY_End, {PhysicalKey::End}},
    NamedKey{XKB_KEY_Prior, {PhysicalKey::PageUp}},
    NamedKey{XKB_KEY_Next, {PhysicalKey::PageDown}},
    NamedKey{XKB_KEY_Insert, {PhysicalKey::Insert}},
    NamedKey{XKB_KEY_Delete, {PhysicalKey::Delete}},
    NamedKey{XKB_KEY_Return, {PhysicalKey::Enter}},
    NamedKey{XKB_KEY_KP_Enter, {PhysicalKey::KeypadEnter}},
    NamedKey{XKB_KEY_Escape, {PhysicalKey::Escape}},
    NamedKey{XKB_KEY_BackSpace, {PhysicalKey::Backspace}},
    NamedKey{XKB_KEY_Tab, {PhysicalKey::Tab}},
    NamedKey{XKB_KEY_ISO_Left_Tab, {PhysicalKey::Tab}},
    NamedKey{XKB_KEY_KP_Insert, {PhysicalKey::KeypadDigit, 0}},
    NamedKey{XKB_KEY_KP_End, {PhysicalKey::KeypadDigit, 1}},
    NamedKey{XKB_KEY_KP_Down, {PhysicalKey::KeypadDigit, 2}},
    NamedKey{XKB_KEY_KP_Next, {PhysicalKey::KeypadDigit, 3}},
    NamedKey{XKB_KEY_KP_Left, {PhysicalKey::KeypadDigit, 4}},
    NamedKey{XKB_KEY_KP_Begin, {PhysicalKey::KeypadDigit, 5}},
    NamedKey{XKB_KEY_KP_Right, {PhysicalKey::KeypadDigit, 6}},
    NamedKey{XKB_KEY_KP_Home, {PhysicalKey::KeypadDigit, 7}},
    NamedKey{XKB_KEY_KP_Up, {PhysicalKey::KeypadDigit, 8}},
    NamedKey{XKB_KEY_KP_Prior, {PhysicalKey::KeypadDigit, 9}},
    NamedKey{XKB_KEY_KP_Delete, {PhysicalKey::KeypadPeriod}},
    NamedKey{XKB_KEY_KP_Decimal, {PhysicalKey::KeypadPeriod}},
};

}  // namespace

// The symbol must be the unshifted one: a capital letter misses the letter range below.
KeyPress PressOfSymbol(xkb_keysym_t symbol) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.symbol == symbol) {
            return named.press;
        }
    }
    if (symbol >= XKB_KEY_F1 && symbol <= XKB_KEY_F12) {
        // Function keys count from 1: F5 lies 4 past F1 and gives 5.
        return {PhysicalKey::Function, 1 + static_cast<int>(symbol - XKB_KEY_F1)};
    }
    // These are the keypad's symbols with Num Lock on; KP_7 gives digit 7, just as KP_Home does
    // through the table.
    if (symbol >= XKB_KEY_KP_0 && symbol <= XKB_KEY_KP_9) {
        return {PhysicalKey::KeypadDigit, static_cast<int>(symbol - XKB_KEY_KP_0)};
    }
    // Below 128 the X symbols are the ASCII characters the keys type.
    if (symbol >= XKB_KEY_a && symbol <= XKB_KEY_z) {
        // Letters count from 0, so `c` gives 2.
        return {PhysicalKey::Letter, static_cast<int>(symbol - XKB_KEY_a)};
    }
    if (symbol >= XKB_KEY_0 && symbol <= XKB_KEY_9) {
        return {PhysicalKey::Digit, static_cast<int>(symbol - XKB_KEY_0)};
    }
    // The lower bound keeps out NoSymbol, which is 0. The upper one keeps the cast to char from
    // cutting a larger symbol down to an unrelated character.
    if (symbol > 0 && symbol < 128) {
        if (const size_t at = kAltPunctuation.find(static_cast<char>(symbol));
            at != std::string_view::npos) {
            // The number is the position in kAltPunctuation, so reordering that string renumbers
            // these keys.
            return {PhysicalKey::Punctuation, static_cast<int>(at)};
        }
    }
    // A key such as é (0xE9) ends here; X11Keyboard::Press still reads its text separately.
    return {};
}

}  // namespace glyph
