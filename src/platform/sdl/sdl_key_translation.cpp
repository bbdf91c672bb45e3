// The BIOS's view of the keyboard: ordinary keys as their character, extended keys as
// NUL and the scan code, Alt+letter and Alt+digit as the BIOS's own codes.
#include "platform/sdl/sdl_key_translation.h"

#include <array>

#include "platform/font.h"
#include "platform/key_codes.h"

namespace glyph {

namespace {

using keys::ScanCode;

// Scan codes of the letter keys, a to z, which Alt+letter delivers.
constexpr std::array<int, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

// Only the keys listed here give a code; everything else is nullopt, which sends TranslateKeyDown
// on to its character checks. Num Lock is the one modifier passed in, so Shift, Ctrl and Alt
// cannot change the result: Ctrl+Left gives the same code as Left.
std::optional<ScanCode> ExtendedScanCode(SDL_Keycode sym, bool numLock) {
    switch (sym) {
        case SDLK_UP:
            return ScanCode::Up;
        case SDLK_DOWN:
            return ScanCode::Down;
        case SDLK_LEFT:
            return ScanCode::Left;
        case SDLK_RIGHT:
            return ScanCode::Right;
        case SDLK_HOME:
            return ScanCode::Home;
        case SDLK_END:
            return ScanCode::End;
        case SDLK_PAGEUP:
            return ScanCode::PageUp;
        case SDLK_PAGEDOWN:
            return ScanCode::PageDown;
        case SDLK_INSERT:
            return ScanCode::Insert;
        case SDLK_DELETE:
            return ScanCode::Delete;
        case SDLK_F11:
            return ScanCode::F11;
        case SDLK_F12:
            return ScanCode::F12;
        default:
            break;
    }
    // Relies on F1 to F10 being consecutive both in SDL's key codes and in ScanCode: for F3 the
    // offset is 2, giving ScanCode::F1 + 2. F11 and F12 stay out of this run and have cases of
    // their own above.
    if (sym >= SDLK_F1 && sym <= SDLK_F10) {
        return static_cast<ScanCode>(static_cast<int>(ScanCode::F1) +
                                     static_cast<int>(sym - SDLK_F1));
    }
    if (!numLock) {
        // The keypad's navigation keys, with Num Lock off.
        switch (sym) {
            case SDLK_KP_8:
                return ScanCode::Up;
            case SDLK_KP_2:
                return ScanCode::Down;
            case SDLK_KP_4:
                return ScanCode::Left;
            case SDLK_KP_6:
                return ScanCode::Right;
            case SDLK_KP_7:
                return ScanCode::Home;
            case SDLK_KP_1:
                return ScanCode::End;
            case SDLK_KP_9:
                return ScanCode::PageUp;
            case SDLK_KP_3:
                return ScanCode::PageDown;
            case SDLK_KP_0:
                return ScanCode::Insert;
            case SDLK_KP_PERIOD:
                return ScanCode::Delete;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace

// The first check that matches decides, so their order is part of the behaviour. A key that
// matches none comes back without a key value; its character is left to the text input, which
// TranslateText converts.
KeyDownTranslation TranslateKeyDown(SDL_Keycode sym, Uint16 modifiers, bool repeat) {
    KeyDownTranslation result;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool numLock = (modifiers & KMOD_NUM) != 0;

    // Has to come before the plain Enter case below, or Alt+Enter would also deliver an Enter.
    // Auto-repeat is swallowed without toggling, so holding the keys down switches once.
    if (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) {
        result.toggleFullscreen = !repeat;
        result.suppressText = true;
        return result;
    }
    if (const std::optional<ScanCode> scanCode = ExtendedScanCode(sym, numLock)) {
        result.keyValue = keys::ExtendedKey(*scanCode);
        return result;
    }
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            result.keyValue = std::string(keys::kEnterKey);
            return result;
        case SDLK_ESCAPE:
            result.keyValue = std::string(keys::kEscapeKey);
            return result;
        case SDLK_BACKSPACE:
            result.keyValue = std::string(1, keys::kBackspace);
            return result;
        case SDLK_TAB:
            result.keyValue = std::string(1, keys::kTab);
            return result;
        default:
            break;
    }
    // SDL names a letter key by its lower-case code whether or not Shift is down, so this one
    // range covers both cases. Alt is tested before Ctrl, so Ctrl+Alt+letter counts as Alt+letter.
    if (sym >= SDLK_a && sym <= SDLK_z) {
        const int letter = static_cast<int>(sym - SDLK_a);
        if (alt) {
            // Scan codes follow the key positions, not the alphabet, hence the table: Alt+C is
            // letter 2 and delivers 46.
            result.keyValue = keys::ExtendedKey(
                static_cast<ScanCode>(kLetterScanCodes[static_cast<size_t>(letter)]));
            result.suppressText = true;
            return result;
        }
        if (ctrl) {
            // The BIOS gives Ctrl+Shift+Z the code of Ctrl+Z; today's desktops make it
            // redo, so it is handed on as Ctrl+Y, the other redo key.
            const bool shift = (modifiers & KMOD_SHIFT) != 0;
            if (shift && sym == SDLK_z) {
                result.keyValue = std::string(keys::kCtrlYKey);
                result.suppressText = true;
                return result;
            }
            // Ctrl+A becomes byte 1 and Ctrl+Z byte 26. The text is suppressed so that the same
            // press cannot also type its letter.
            result.keyValue = std::string(1, static_cast<char>(letter + 1));
            result.suppressText = true;
            return result;
        }
    }
    if (alt && sym >= SDLK_0 && sym <= SDLK_9) {
        // Alt+1 to Alt+9 follow each other; Alt+0 comes after Alt+9, as on the keyboard.
        const int digit = static_cast<int>(sym - SDLK_0);
        // Alt+3 gives AltOne + 2. Digit 0 would land one below AltOne by that sum, so it is chosen
        // separately.
        result.keyValue = keys::ExtendedKey(
            digit == 0 ? ScanCode::AltZero
                       : static_cast<ScanCode>(static_cast<int>(ScanCode::AltOne) + digit - 1));
        result.suppressText = true;
        return result;
    }
    if (alt || ctrl) {
        // Other Alt and Ctrl combinations have no BIOS key the program uses.
        result.suppressText = true;
    }
    return result;
}

// Decodes UTF-8 and returns code page 437 bytes, one per character kept. Characters the code page
// lacks are dropped, so the result can be empty even when the input is not.
std::string TranslateText(std::string_view utf8) {
    std::string out;
    size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        // The lead byte's high bits tell how many bytes follow, and its low bits start the code.
        // For C3 A9, one byte follows: 3 shifted left by 6, joined with 0x29, makes 0xE9.
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
        char32_t code = extra == 0   ? lead
                        : extra == 1 ? (lead & 0x1Fu)
                        : extra == 2 ? (lead & 0x0Fu)
                                     : (lead & 0x07u);
        ++at;
        // The size check ends a sequence cut short at the end of the text instead of reading past
        // it.
        for (; extra > 0 && at < utf8.size(); --extra, ++at) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[at]) & 0x3Fu);
        }
        // Control keys reach the program through TranslateKeyDown, so dropping their codes here
        // keeps them from arriving twice.
        if (code < 32 || code == 127) {
            continue;
        }
        if (code < 127) {
            out.push_back(static_cast<char>(code));
            continue;
        }
        // The matching index is itself the output byte. The search starts at 128 because a match
        // in the low entries would put a control code into the text.
        for (size_t c = 128; c < 256; ++c) {
            if (kCodePage437[c] == code) {
                out.push_back(static_cast<char>(c));
                break;
            }
        }
    }
    return out;
}

}  // namespace glyph
