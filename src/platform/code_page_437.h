// Between UTF-8, the system's text, and code page 437, the screen's and the
// keyboard's character set: one decoder and one reverse lookup for every place that
// crosses (typed text, file names, the font's Unicode table).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace glyph {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character at text[at], advancing at past it. A byte that begins no well-formed
// sequence (a stray continuation byte, a cut or overlong sequence, a surrogate) gives
// kReplacementCharacter and only that byte is skipped.
char32_t NextUtf8Character(std::string_view text, size_t& at);

void AppendUtf8(std::string& out, char32_t code);

// The code page 437 byte (1-255) whose glyph is the character, the lowest where two
// show the same; nothing when code page 437 lacks it.
std::optional<unsigned char> Cp437ByteOf(char32_t code);

}  // namespace glyph
