// SDL key events as the BIOS key values the program reads.
#include "platform/sdl/sdl_key_translation.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace glyph {
namespace {

// Checks how SDL key presses and typed text become the key strings the program reads: one byte for
// a character, or a NUL and a scan code for an extended key. A press can reach the program by two
// paths, key-down and text. Plain characters give no value on key-down and are left to the text
// path, while Ctrl and Alt combinations are settled on key-down and suppress the text, so that one
// press does not count twice.
std::string Ext(int scanCode) {
    // The braces build a string of exactly two characters; a literal starting with NUL would
    // convert to an empty string. Codes above 127, such as 134 for F12, keep their byte value even
    // where char is signed.
    return std::string{'\0', static_cast<char>(scanCode)};
}

TEST(SdlKeys, KeyDownTable) {
    // An empty want means the key-down yields no key; suppressText says whether text from the same
    // press is to be dropped.
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        std::optional<std::string> want;
        bool suppressText;
    };
    // Redo as today's desktops know it, Ctrl+Shift+Z, arrives as Ctrl+Y.
    const auto ctrlShift = static_cast<Uint16>(KMOD_LCTRL | KMOD_LSHIFT);
    // Keypad 8 is the up arrow, scan code 72, until Num Lock is on; then key-down gives nothing.
    // Ctrl turns a letter into its place in the alphabet: A is 1 and Z is 26, or 0x1a. Shift
    // changes that for Z, giving 0x19, but not for A. Ctrl with comma yields no key, yet its text
    // is still suppressed.
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, "\r", false},
        {SDLK_KP_ENTER, KMOD_NONE, "\r", false},
        {SDLK_ESCAPE, KMOD_NONE, "\x1b", false},
        {SDLK_BACKSPACE, KMOD_NONE, "\b", false},
        {SDLK_TAB, KMOD_NONE, "\t", false},
        {SDLK_UP, KMOD_NONE, Ext(72), false},
        {SDLK_DOWN, KMOD_NONE, Ext(80), false},
        {SDLK_LEFT, KMOD_NONE, Ext(75), false},
        {SDLK_RIGHT, KMOD_NONE, Ext(77), false},
        {SDLK_HOME, KMOD_NONE, Ext(71), false},
        {SDLK_END, KMOD_NONE, Ext(79), false},
        {SDLK_PAGEUP, KMOD_NONE, Ext(73), false},
        {SDLK_PAGEDOWN, KMOD_NONE, Ext(81), false},
        {SDLK_INSERT, KMOD_NONE, Ext(82), false},
        {SDLK_DELETE, KMOD_NONE, Ext(83), false},
        {SDLK_F1, KMOD_NONE, Ext(59), false},
        {SDLK_F10, KMOD_NONE, Ext(68), false},
        {SDLK_F11, KMOD_NONE, Ext(133), false},
        {SDLK_F12, KMOD_NONE, Ext(134), false},
        {SDLK_KP_8, KMOD_NONE, Ext(72), false},
        {SDLK_KP_8, KMOD_NUM, std::nullopt, false},
        {SDLK_a, KMOD_CTRL, "\x01", true},
        {SDLK_z, KMOD_LCTRL, "\x1a", true},
        {SDLK_q, KMOD_LALT, Ext(16), true},
        {SDLK_m, KMOD_RALT, Ext(50), true},
        {SDLK_1, KMOD_LALT, Ext(120), true},
        {SDLK_0, KMOD_LALT, Ext(129), true},
        {SDLK_a, KMOD_NONE, std::nullopt, false},
        {SDLK_a, KMOD_SHIFT, std::nullopt, false},
        {SDLK_1, KMOD_NONE, std::nullopt, false},
        {SDLK_y, KMOD_LCTRL, "\x19", true},
        {SDLK_z, ctrlShift, "\x19", true},
        {SDLK_a, ctrlShift, "\x01", true},
        // Alt with the punctuation keys gives the enhanced BIOS's codes; without Alt
        // their character comes as text.
        {SDLK_COMMA, KMOD_LALT, Ext(51), true},
        {SDLK_PERIOD, KMOD_LALT, Ext(52), true},
        {SDLK_SLASH, KMOD_LALT, Ext(53), true},
        {SDLK_SEMICOLON, KMOD_LALT, Ext(39), true},
        {SDLK_QUOTE, KMOD_LALT, Ext(40), true},
        {SDLK_BACKQUOTE, KMOD_LALT, Ext(41), true},
        {SDLK_BACKSLASH, KMOD_LALT, Ext(43), true},
        {SDLK_LEFTBRACKET, KMOD_LALT, Ext(26), true},
        {SDLK_RIGHTBRACKET, KMOD_LALT, Ext(27), true},
        {SDLK_MINUS, KMOD_LALT, Ext(130), true},
        {SDLK_EQUALS, KMOD_LALT, Ext(131), true},
        {SDLK_COMMA, KMOD_NONE, std::nullopt, false},
        {SDLK_COMMA, KMOD_LCTRL, std::nullopt, true},
    };
    for (const Case& c : cases) {
        const KeyDownTranslation got = TranslateKeyDown(c.sym, c.mod, false);
        // The modifier is printed as well, because the same key appears in several rows.
        EXPECT_EQ(got.keyValue, c.want) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
        EXPECT_EQ(got.suppressText, c.suppressText) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
        EXPECT_FALSE(got.toggleFullscreen);
    }
}

TEST(SdlKeys, AltEnterTogglesOncePerPress) {
    EXPECT_TRUE(TranslateKeyDown(SDLK_RETURN, KMOD_LALT, false).toggleFullscreen);
    // The third argument marks a repeat from a key held down, which must not toggle the screen
    // again.
    EXPECT_FALSE(TranslateKeyDown(SDLK_RETURN, KMOD_LALT, true).toggleFullscreen);
    // No key value comes with the toggle, so the program does not also see an Enter.
    EXPECT_FALSE(TranslateKeyDown(SDLK_RETURN, KMOD_LALT, false).keyValue.has_value());
}

TEST(SdlKeys, TextToCodePage437) {
    using Keys = std::vector<std::string>;
    const std::string none = keys::ExtendedKey(keys::ScanCode::NoCharacter);
    EXPECT_EQ(TranslateText("aZ 1,\""), (Keys{"a", "Z", " ", "1", ",", "\""}));
    // Two bytes of UTF-8 become a single code page 437 byte.
    EXPECT_EQ(TranslateText("\xc3\xa9"), Keys{"\x82"});  // e acute
    // The euro sign and o double acute are not in code page 437: a key the bell answers.
    EXPECT_EQ(TranslateText("\xe2\x82\xac\xc5\x91"), (Keys{none, none}));
    // Control characters in text vanish altogether instead of becoming the no-character key. Tab
    // already arrives on key-down, so passing it here would double it.
    EXPECT_EQ(TranslateText("\t\x7f"), Keys{});
}

}  // namespace
}  // namespace glyph
