// The BIOS's view of the keyboard: ordinary keys as their character, extended keys as
// NUL and the scan code, Alt+letter and Alt+digit as the BIOS's own codes.
#include "platform/physical_keys.h"

#include <array>

#include "platform/font.h"

namespace glyph {

namespace {

std::string Extended(int scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}

// Scan codes of the letter keys, a to z, which Alt+letter delivers.
constexpr std::array<int, 26> kLetterScanCodes = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,
};

// The keypad's navigation keys with Num Lock off, 0 to 9: Ins, End, Down, PgDn, Left,
// (5 has none), Right, Home, Up, PgUp.
constexpr std::array<int, 10> kKeypadScanCodes = {82, 79, 80, 81, 75, 0, 77, 71, 72, 73};

std::optional<int> ExtendedScanCode(const KeyPress& press) {
    switch (press.key) {
        case PhysicalKey::Up:
            return 72;
        case PhysicalKey::Down:
            return 80;
        case PhysicalKey::Left:
            return 75;
        case PhysicalKey::Right:
            return 77;
        case PhysicalKey::Home:
            return 71;
        case PhysicalKey::End:
            return 79;
        case PhysicalKey::PageUp:
            return 73;
        case PhysicalKey::PageDown:
            return 81;
        case PhysicalKey::Insert:
            return 82;
        case PhysicalKey::Delete:
            return 83;
        case PhysicalKey::Function:
            if (press.index >= 1 && press.index <= 10) {
                return 58 + press.index;
            }
            if (press.index == 11 || press.index == 12) {
                return 122 + press.index;
            }
            return std::nullopt;
        case PhysicalKey::KeypadDigit:
            if (!press.numLock && press.index >= 0 && press.index <= 9 &&
                kKeypadScanCodes[static_cast<size_t>(press.index)] != 0) {
                return kKeypadScanCodes[static_cast<size_t>(press.index)];
            }
            return std::nullopt;
        case PhysicalKey::KeypadPeriod:
            if (!press.numLock) {
                return 83;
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
    if (const std::optional<int> scanCode = ExtendedScanCode(press)) {
        result.keyValue = Extended(*scanCode);
        return result;
    }
    switch (press.key) {
        case PhysicalKey::Enter:
        case PhysicalKey::KeypadEnter:
            result.keyValue = "\r";
            return result;
        case PhysicalKey::Escape:
            result.keyValue = "\x1b";
            return result;
        case PhysicalKey::Backspace:
            result.keyValue = "\b";
            return result;
        case PhysicalKey::Tab:
            result.keyValue = "\t";
            return result;
        default:
            break;
    }
    if (press.key == PhysicalKey::Letter && press.index >= 0 && press.index < 26) {
        if (press.alt) {
            result.keyValue = Extended(kLetterScanCodes[static_cast<size_t>(press.index)]);
            result.suppressText = true;
            return result;
        }
        if (press.ctrl) {
            result.keyValue = std::string(1, static_cast<char>(press.index + 1));
            result.suppressText = true;
            return result;
        }
    }
    if (press.alt && press.key == PhysicalKey::Digit && press.index >= 0 && press.index <= 9) {
        // Alt+1 is 120 ... Alt+9 128, Alt+0 129.
        result.keyValue = Extended(press.index == 0 ? 129 : 119 + press.index);
        result.suppressText = true;
        return result;
    }
    if (press.alt || press.ctrl) {
        // Other Alt and Ctrl combinations have no BIOS key the program uses.
        result.suppressText = true;
    }
    return result;
}

std::string TranslateText(std::string_view utf8) {
    std::string out;
    size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
        char32_t code = extra == 0   ? lead
                        : extra == 1 ? (lead & 0x1Fu)
                        : extra == 2 ? (lead & 0x0Fu)
                                     : (lead & 0x07u);
        ++at;
        for (; extra > 0 && at < utf8.size(); --extra, ++at) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[at]) & 0x3Fu);
        }
        if (code < 32 || code == 127) {
            continue;
        }
        if (code < 127) {
            out.push_back(static_cast<char>(code));
            continue;
        }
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
