// The BIOS's view of the keyboard: ordinary keys as their character, extended keys as
// NUL and the scan code, Alt+letter and Alt+digit as the BIOS's own codes.
#include "platform/physical_keys.h"

#include <array>

#include "platform/code_page_437.h"
#include "platform/key_codes.h"

namespace glyph {

namespace {

using keys::ScanCode;

// Scan codes of the letter keys, a to z, which Alt+letter delivers.
constexpr std::array<int, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

// The enhanced keyboard BIOS's codes for Alt with the punctuation keys, in the order of
// kAltPunctuation: Alt+- and Alt+= come after Alt+0, the others are their keys' scan codes.
constexpr std::array<int, kAltPunctuation.size()> kAltPunctuationScanCodes = {
    130, 131, 26, 27, 39, 40, 41, 43, 51, 52, 53,
};

// The keypad's navigation keys with Num Lock off, 0 to 9; 5 has none.
constexpr std::array<std::optional<ScanCode>, 10> kKeypadScanCodes = {
    ScanCode::Insert, ScanCode::End,   ScanCode::Down, ScanCode::PageDown, ScanCode::Left,
    std::nullopt,     ScanCode::Right, ScanCode::Home, ScanCode::Up,       ScanCode::PageUp,
};

std::optional<ScanCode> ExtendedScanCode(const KeyPress& press) {
    switch (press.key) {
        case PhysicalKey::Up:
            return ScanCode::Up;
        case PhysicalKey::Down:
            return ScanCode::Down;
        case PhysicalKey::Left:
            return ScanCode::Left;
        case PhysicalKey::Right:
            return ScanCode::Right;
        case PhysicalKey::Home:
            return ScanCode::Home;
        case PhysicalKey::End:
            return ScanCode::End;
        case PhysicalKey::PageUp:
            return ScanCode::PageUp;
        case PhysicalKey::PageDown:
            return ScanCode::PageDown;
        case PhysicalKey::Insert:
            return ScanCode::Insert;
        case PhysicalKey::Delete:
            return ScanCode::Delete;
        case PhysicalKey::Function:
            // F1 to F10 follow each other; F11 and F12 came later and lie elsewhere.
            if (press.index >= 1 && press.index <= 10) {
                return static_cast<ScanCode>(static_cast<int>(ScanCode::F1) + press.index - 1);
            }
            if (press.index == 11) {
                return ScanCode::F11;
            }
            if (press.index == 12) {
                return ScanCode::F12;
            }
            return std::nullopt;
        case PhysicalKey::KeypadDigit:
            if (!press.numLock && press.index >= 0 && press.index <= 9) {
                return kKeypadScanCodes[static_cast<size_t>(press.index)];
            }
            return std::nullopt;
        case PhysicalKey::KeypadPeriod:
            if (!press.numLock) {
                return ScanCode::Delete;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

KeyDownTranslation TranslateKeyPress(const KeyPress& press) {
    KeyDownTranslation result;
    const bool enter = press.key == PhysicalKey::Enter || press.key == PhysicalKey::KeypadEnter;
    if (press.alt && enter) {
        result.toggleFullscreen = !press.repeat;
        result.suppressText = true;
        return result;
    }
    if (const std::optional<ScanCode> scanCode = ExtendedScanCode(press)) {
        result.keyValue = keys::ExtendedKey(*scanCode);
        return result;
    }
    switch (press.key) {
        case PhysicalKey::Enter:
        case PhysicalKey::KeypadEnter:
            result.keyValue = std::string(keys::kEnterKey);
            return result;
        case PhysicalKey::Escape:
            result.keyValue = std::string(keys::kEscapeKey);
            return result;
        case PhysicalKey::Backspace:
            result.keyValue = std::string(1, keys::kBackspace);
            return result;
        case PhysicalKey::Tab:
            result.keyValue = std::string(1, keys::kTab);
            return result;
        default:
            break;
    }
    if (press.key == PhysicalKey::Letter && press.index >= 0 && press.index < 26) {
        if (press.alt) {
            result.keyValue = keys::ExtendedKey(
                static_cast<ScanCode>(kLetterScanCodes[static_cast<size_t>(press.index)]));
            result.suppressText = true;
            return result;
        }
        if (press.ctrl) {
            // The BIOS gives Ctrl+Shift+Z the code of Ctrl+Z; today's desktops make it
            // redo, so it is handed on as Ctrl+Y, the other redo key.
            constexpr int kZ = 25;
            result.keyValue = press.shift && press.index == kZ
                                  ? std::string(keys::kCtrlYKey)
                                  : std::string(1, static_cast<char>(press.index + 1));
            result.suppressText = true;
            return result;
        }
    }
    if (press.alt && press.key == PhysicalKey::Digit && press.index >= 0 && press.index <= 9) {
        // Alt+1 to Alt+9 follow each other; Alt+0 comes after Alt+9, as on the keyboard.
        result.keyValue = keys::ExtendedKey(
            press.index == 0
                ? ScanCode::AltZero
                : static_cast<ScanCode>(static_cast<int>(ScanCode::AltOne) + press.index - 1));
        result.suppressText = true;
        return result;
    }
    if (press.alt && press.key == PhysicalKey::Punctuation && press.index >= 0 &&
        press.index < static_cast<int>(kAltPunctuationScanCodes.size())) {
        result.keyValue = keys::ExtendedKey(
            static_cast<ScanCode>(kAltPunctuationScanCodes[static_cast<size_t>(press.index)]));
        result.suppressText = true;
        return result;
    }
    if (press.alt || press.ctrl) {
        // Other Alt and Ctrl combinations have no BIOS key the program uses.
        result.suppressText = true;
    }
    return result;
}

std::vector<std::string> TranslateText(std::string_view utf8) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < utf8.size()) {
        const char32_t code = NextUtf8Character(utf8, at);
        if (code < 32 || code == 127) {
            continue;
        }
        if (code < 127) {
            out.emplace_back(1, static_cast<char>(code));
            continue;
        }
        // Only the characters above ASCII: typing never gives the control codes,
        // whatever their glyphs show.
        if (const std::optional<unsigned char> byte = Cp437ByteOf(code); byte && *byte >= 128) {
            out.emplace_back(1, static_cast<char>(*byte));
        } else {
            out.push_back(keys::ExtendedKey(keys::ScanCode::NoCharacter));
        }
    }
    return out;
}

}  // namespace glyph
