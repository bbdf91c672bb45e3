// KeyboardEvent.code names follow the UI Events code table ("KeyA", "Digit1",
// "Numpad8", "ArrowUp"); KeyboardEvent.key is one character or a key's name.
#include "platform/web/dom_keys.h"

#include <array>
#include <utility>

namespace glyph {

namespace {

constexpr std::array<std::pair<std::string_view, PhysicalKey>, 16> kNamedCodes = {{
    {"ArrowUp", PhysicalKey::Up},
    {"ArrowDown", PhysicalKey::Down},
    {"ArrowLeft", PhysicalKey::Left},
    {"ArrowRight", PhysicalKey::Right},
    {"Home", PhysicalKey::Home},
    {"End", PhysicalKey::End},
    {"PageUp", PhysicalKey::PageUp},
    {"PageDown", PhysicalKey::PageDown},
    {"Insert", PhysicalKey::Insert},
    {"Delete", PhysicalKey::Delete},
    {"NumpadDecimal", PhysicalKey::KeypadPeriod},
    {"Enter", PhysicalKey::Enter},
    {"NumpadEnter", PhysicalKey::KeypadEnter},
    {"Escape", PhysicalKey::Escape},
    {"Backspace", PhysicalKey::Backspace},
    {"Tab", PhysicalKey::Tab},
}};

// The number after a prefix, as in "F12" or "Numpad7", when it lies in [low, high].
bool NumberAfter(std::string_view code, std::string_view prefix, int low, int high, int& number) {
    if (!code.starts_with(prefix) || code.size() == prefix.size() ||
        code.size() > prefix.size() + 2) {
        return false;
    }
    int value = 0;
    for (char c : code.substr(prefix.size())) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value < low || value > high) {
        return false;
    }
    number = value;
    return true;
}

// The number of characters in a UTF-8 string, counting lead bytes.
size_t CodePoints(std::string_view utf8) {
    size_t count = 0;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) {
            ++count;
        }
    }
    return count;
}

// Windows reports AltGr as Ctrl and Alt together. A key that then gives a character
// other than a letter or digit of its own place was AltGr making that character
// ("@" on a German Q): the character is what the user typed.
bool IsAltGrCharacter(const DomKeyDown& event) {
    if (!event.ctrl || !event.alt || CodePoints(event.key) != 1) {
        return false;
    }
    const char c = event.key[0];
    const bool asciiLetterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return !asciiLetterOrDigit && static_cast<unsigned char>(c) >= 32;
}

}  // namespace

KeyPress DomKeyPress(const DomKeyDown& event) {
    KeyPress press;
    press.alt = event.alt;
    press.ctrl = event.ctrl;
    press.shift = event.shift;
    press.numLock = event.numLock;
    press.repeat = event.repeat;
    for (const auto& [name, key] : kNamedCodes) {
        if (event.code == name) {
            press.key = key;
            return press;
        }
    }
    // The punctuation keys by their place, in kAltPunctuation's order.
    constexpr std::array<std::string_view, kAltPunctuation.size()> kPunctuationCodes = {
        "Minus",     "Equal",     "BracketLeft", "BracketRight", "Semicolon", "Quote",
        "Backquote", "Backslash", "Comma",       "Period",       "Slash",
    };
    for (size_t at = 0; at < kPunctuationCodes.size(); ++at) {
        if (event.code == kPunctuationCodes[at]) {
            press.key = PhysicalKey::Punctuation;
            press.index = static_cast<int>(at);
            return press;
        }
    }
    int number = 0;
    if (NumberAfter(event.code, "F", 1, 12, number)) {
        press.key = PhysicalKey::Function;
    } else if (NumberAfter(event.code, "Numpad", 0, 9, number)) {
        press.key = PhysicalKey::KeypadDigit;
    } else if (NumberAfter(event.code, "Digit", 0, 9, number)) {
        press.key = PhysicalKey::Digit;
    } else if (event.key.size() == 1 && ((event.key[0] >= 'a' && event.key[0] <= 'z') ||
                                         (event.key[0] >= 'A' && event.key[0] <= 'Z'))) {
        press.key = PhysicalKey::Letter;
        number = (event.key[0] | 0x20) - 'a';
    } else if (event.code.size() == 4 && event.code.starts_with("Key") && event.code[3] >= 'A' &&
               event.code[3] <= 'Z') {
        // Alt on some layouts turns a letter into another character; the key's place
        // still says which letter it is.
        press.key = PhysicalKey::Letter;
        number = event.code[3] - 'A';
    }
    press.index = number;
    return press;
}

DomKeyResult TranslateDomKeyDown(const DomKeyDown& event) {
    DomKeyResult result;
    if (event.meta) {
        // The system's and the browser's own shortcuts.
        return result;
    }
    if (IsAltGrCharacter(event)) {
        result.keyValues = TranslateText(event.key);
        return result;
    }
    const KeyDownTranslation translation = TranslateKeyPress(DomKeyPress(event));
    result.toggleFullscreen = translation.toggleFullscreen;
    if (translation.keyValue) {
        result.keyValues.push_back(*translation.keyValue);
    } else if (!translation.suppressText && CodePoints(event.key) == 1) {
        for (std::string& value : TranslateText(event.key)) {
            result.keyValues.push_back(std::move(value));
        }
    }
    return result;
}

}  // namespace glyph
