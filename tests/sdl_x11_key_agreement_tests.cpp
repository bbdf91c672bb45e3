// The two window backends give the program the same key values for the same keys:
// the X keyboard's symbols through the X11 backend's translation, SDL's key codes
// through SDL's, with every modifier a key can come with.
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <string>

#include "platform/sdl/sdl_key_translation.h"
#include "platform/x11/x11_image.h"
#include "platform/x11/x11_key_translation.h"

namespace glyph {
namespace {

// Puts each key of a table through both backends' translations under six modifier states, as a
// first press and as a repeat, and requires the same key value and the same two flags from both.
// The X side is built up as a KeyPress, the symbol first and the modifier flags after it, while
// the SDL side takes the key code, a modifier mask and the repeat flag as arguments. Modifiers
// therefore holds one state in both forms. A second, separate test checks how PixelOf packs a
// colour into the channel masks of an X visual.
struct Modifiers {
    const char* name;
    Uint16 sdl;
    bool alt;
    bool ctrl;
    bool shift;
    bool numLock;
};

// Makes a key value printable and comparable, since it may hold control bytes: "\r" becomes "13 ".
// A missing value becomes "(text)" while an empty string stays empty, so the two never compare as
// equal.
std::string Shown(const std::optional<std::string>& value) {
    if (!value) {
        return "(text)";
    }
    std::string shown;
    for (const char c : *value) {
        shown += std::to_string(static_cast<unsigned char>(c)) + " ";
    }
    return shown;
}

TEST(KeyAgreement, X11KeysTranslateAsSdlKeys) {
    struct Case {
        xkb_keysym_t x11;
        SDL_Keycode sdl;
    };
    // The keypad's keys are given as X names them with Num Lock off, the way the
    // keymap's first level has them; SDL names them by place.
    const Case cases[] = {
        {XKB_KEY_Return, SDLK_RETURN},
        {XKB_KEY_KP_Enter, SDLK_KP_ENTER},
        {XKB_KEY_Escape, SDLK_ESCAPE},
        {XKB_KEY_BackSpace, SDLK_BACKSPACE},
        {XKB_KEY_Tab, SDLK_TAB},
        {XKB_KEY_Up, SDLK_UP},
        {XKB_KEY_Down, SDLK_DOWN},
        {XKB_KEY_Left, SDLK_LEFT},
        {XKB_KEY_Right, SDLK_RIGHT},
        {XKB_KEY_Home, SDLK_HOME},
        {XKB_KEY_End, SDLK_END},
        {XKB_KEY_Prior, SDLK_PAGEUP},
        {XKB_KEY_Next, SDLK_PAGEDOWN},
        {XKB_KEY_Insert, SDLK_INSERT},
        {XKB_KEY_Delete, SDLK_DELETE},
        {XKB_KEY_F1, SDLK_F1},
        {XKB_KEY_F10, SDLK_F10},
        {XKB_KEY_F11, SDLK_F11},
        {XKB_KEY_F12, SDLK_F12},
        {XKB_KEY_KP_Insert, SDLK_KP_0},
        {XKB_KEY_KP_End, SDLK_KP_1},
        {XKB_KEY_KP_Begin, SDLK_KP_5},
        {XKB_KEY_KP_Prior, SDLK_KP_9},
        {XKB_KEY_KP_Delete, SDLK_KP_PERIOD},
        {XKB_KEY_KP_7, SDLK_KP_7},
        {XKB_KEY_a, SDLK_a},
        {XKB_KEY_q, SDLK_q},
        {XKB_KEY_z, SDLK_z},
        {XKB_KEY_0, SDLK_0},
        {XKB_KEY_9, SDLK_9},
        {XKB_KEY_minus, SDLK_MINUS},
        {XKB_KEY_equal, SDLK_EQUALS},
        {XKB_KEY_bracketleft, SDLK_LEFTBRACKET},
        {XKB_KEY_semicolon, SDLK_SEMICOLON},
        {XKB_KEY_apostrophe, SDLK_QUOTE},
        {XKB_KEY_grave, SDLK_BACKQUOTE},
        {XKB_KEY_backslash, SDLK_BACKSLASH},
        {XKB_KEY_comma, SDLK_COMMA},
        {XKB_KEY_period, SDLK_PERIOD},
        {XKB_KEY_slash, SDLK_SLASH},
        {XKB_KEY_space, SDLK_SPACE},
        {XKB_KEY_udiaeresis, SDLK_UNKNOWN},
    };
    // Each row says the same thing twice, as an SDL mask and as four flags. A new row must keep
    // the two in step, or the backends will seem to disagree when only the table does.
    const Modifiers modifiers[] = {
        {"none", KMOD_NONE, false, false, false, false},
        {"Shift", KMOD_LSHIFT, false, false, true, false},
        {"Ctrl", KMOD_LCTRL, false, true, false, false},
        {"Alt", KMOD_LALT, true, false, false, false},
        {"Ctrl+Shift", static_cast<Uint16>(KMOD_LCTRL | KMOD_LSHIFT), false, true, true, false},
        {"Num Lock", KMOD_NUM, false, false, false, true},
    };
    for (const Case& key : cases) {
        for (const Modifiers& with : modifiers) {
            for (const bool repeat : {false, true}) {
                // The press is made anew for each combination and all five flags are assigned, so
                // nothing carries over from the combination before.
                KeyPress press = PressOfSymbol(key.x11);
                press.alt = with.alt;
                press.ctrl = with.ctrl;
                press.shift = with.shift;
                press.numLock = with.numLock;
                press.repeat = repeat;
                const KeyDownTranslation x11 = TranslateKeyPress(press);
                const KeyDownTranslation sdl = TranslateKeyDown(key.sdl, with.sdl, repeat);
                const std::string row = "X symbol 0x" + std::to_string(key.x11) + " with " +
                                        with.name + (repeat ? ", repeated" : "");
                EXPECT_EQ(Shown(x11.keyValue), Shown(sdl.keyValue)) << row;
                EXPECT_EQ(x11.suppressText, sdl.suppressText) << row;
                EXPECT_EQ(x11.toggleFullscreen, sdl.toggleFullscreen) << row;
            }
        }
    }
}

TEST(X11Pixels, PaletteColoursFollowTheVisualsMasks) {
    struct Case {
        // The masks stand in the order red, green, blue, while rgb is always 0xRRGGBB. A visual
        // with swapped masks changes only the wanted pixel.
        PixelFormat format;
        uint32_t rgb;
        uint32_t want;
    };
    // A channel narrower than 8 bits keeps its top bits: red 0xAA is 10101010, its top five bits
    // are 10101 or 21, and 21 shifted up by 11 is 0xA800. A wider channel is filled from the top
    // with zeros below: 0xFF becomes 0x3FC in ten bits, which at bit 20 is 0x3FC00000.
    const Case cases[] = {
        {{0xFF0000, 0x00FF00, 0x0000FF}, 0x55FFFF, 0x55FFFF},
        {{0x0000FF, 0x00FF00, 0xFF0000}, 0xAA5500, 0x0055AA},  // BGR
        {{0xF800, 0x07E0, 0x001F}, 0xFFFFFF, 0xFFFF},          // 16 bits, 5-6-5
        {{0xF800, 0x07E0, 0x001F}, 0xAA0000, 0xA800},
        {{0x3FF00000, 0x000FFC00, 0x000003FF}, 0xFF0000, 0x3FC00000},  // 10 bits a channel
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PixelOf(c.format, c.rgb), c.want) << std::hex << "colour " << c.rgb;
    }
}

}  // namespace
}  // namespace glyph
