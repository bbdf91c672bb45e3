// Key values as a PC's BIOS delivers them: an ordinary key is its character, an
// extended key is NUL followed by its scan code. Every part of the program names
// keys through this file.
#pragma once

#include <string>
#include <string_view>

namespace glyph::keys {

inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
// Ctrl+letter gives the letter's place in the alphabet.
inline constexpr char kCtrlY = 25;
inline constexpr char kCtrlZ = 26;

// As key values, for comparing with what the keyboard delivers.
inline constexpr std::string_view kEnterKey = "\r";
inline constexpr std::string_view kEscapeKey = "\x1b";
inline constexpr std::string_view kCtrlCKey = "\x03";
inline constexpr std::string_view kCtrlVKey = "\x16";
inline constexpr std::string_view kCtrlYKey = "\x19";
inline constexpr std::string_view kCtrlZKey = "\x1a";

// The scan codes of the extended keys the program knows.
enum class ScanCode : unsigned char {
    // A typed character that code page 437 lacks: a key, so that the line entry can
    // ring the bell for it, that no BIOS key and no command has.
    NoCharacter = 0,
    F1 = 59,
    F10 = 68,
    Home = 71,
    Up = 72,
    PageUp = 73,
    Left = 75,
    Right = 77,
    End = 79,
    Down = 80,
    PageDown = 81,
    Insert = 82,
    Delete = 83,
    AltOne = 120,  // Alt+1 to Alt+9 are 120-128
    AltZero = 129,
    F11 = 133,
    F12 = 134,
};

inline std::string ExtendedKey(ScanCode code) {
    return std::string{'\0', static_cast<char>(code)};
}

inline bool IsExtended(std::string_view key) {
    return key.size() == 2 && key[0] == '\0';
}

inline bool IsExtendedKey(std::string_view key, ScanCode code) {
    return IsExtended(key) &&
           static_cast<unsigned char>(key[1]) == static_cast<unsigned char>(code);
}

// The scan code of an extended key value.
inline ScanCode ScanCodeOf(std::string_view extendedKey) {
    return static_cast<ScanCode>(static_cast<unsigned char>(extendedKey[1]));
}

}  // namespace glyph::keys
