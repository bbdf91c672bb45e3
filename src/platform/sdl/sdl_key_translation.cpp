// SDL's key codes as the physical keys the BIOS translation knows. SDL names letters
// and digits by the layout's character, so Ctrl and Alt follow the printed keycaps.
#include "platform/sdl/sdl_key_translation.h"

namespace glyph {

namespace {

KeyPress PressOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_UP:
            return {PhysicalKey::Up};
        case SDLK_DOWN:
            return {PhysicalKey::Down};
        case SDLK_LEFT:
            return {PhysicalKey::Left};
        case SDLK_RIGHT:
            return {PhysicalKey::Right};
        case SDLK_HOME:
            return {PhysicalKey::Home};
        case SDLK_END:
            return {PhysicalKey::End};
        case SDLK_PAGEUP:
            return {PhysicalKey::PageUp};
        case SDLK_PAGEDOWN:
            return {PhysicalKey::PageDown};
        case SDLK_INSERT:
            return {PhysicalKey::Insert};
        case SDLK_DELETE:
            return {PhysicalKey::Delete};
        case SDLK_F11:
            return {PhysicalKey::Function, 11};
        case SDLK_F12:
            return {PhysicalKey::Function, 12};
        case SDLK_KP_0:
            return {PhysicalKey::KeypadDigit, 0};
        case SDLK_KP_PERIOD:
            return {PhysicalKey::KeypadPeriod};
        case SDLK_RETURN:
            return {PhysicalKey::Enter};
        case SDLK_KP_ENTER:
            return {PhysicalKey::KeypadEnter};
        case SDLK_ESCAPE:
            return {PhysicalKey::Escape};
        case SDLK_BACKSPACE:
            return {PhysicalKey::Backspace};
        case SDLK_TAB:
            return {PhysicalKey::Tab};
        default:
            break;
    }
    // SDL names these keys by the character they type, which is their keycap's on a US
    // layout.
    constexpr std::string_view kPunctuationKeys = kAltPunctuation;
    if (sym > 0 && sym < 128) {
        if (const size_t at = kPunctuationKeys.find(static_cast<char>(sym));
            at != std::string_view::npos) {
            return {PhysicalKey::Punctuation, static_cast<int>(at)};
        }
    }
    // SDL numbers F1-F10, KP_1-KP_9, a-z and 0-9 consecutively.
    if (sym >= SDLK_F1 && sym <= SDLK_F10) {
        return {PhysicalKey::Function, 1 + static_cast<int>(sym - SDLK_F1)};
    }
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
        return {PhysicalKey::KeypadDigit, 1 + static_cast<int>(sym - SDLK_KP_1)};
    }
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return {PhysicalKey::Letter, static_cast<int>(sym - SDLK_a)};
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return {PhysicalKey::Digit, static_cast<int>(sym - SDLK_0)};
    }
    return {};
}

}  // namespace

KeyDownTranslation TranslateKeyDown(SDL_Keycode sym, Uint16 modifiers, bool repeat) {
    KeyPress press = PressOf(sym);
    press.alt = (modifiers & KMOD_ALT) != 0;
    press.ctrl = (modifiers & KMOD_CTRL) != 0;
    press.shift = (modifiers & KMOD_SHIFT) != 0;
    press.numLock = (modifiers & KMOD_NUM) != 0;
    press.repeat = repeat;
    return TranslateKeyPress(press);
}

}  // namespace glyph
