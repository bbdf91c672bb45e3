// Turning a mask row into the "&H" text and the signed word the mouse driver takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glyph {

// Trims blanks (code 32 only) from both ends of row in place, then returns "&H" and
// one upper-case hexadecimal digit per complete group of four characters, counted
// from the right. A '1' is a set bit; every other character counts as clear.
std::string EncodeRow(std::string& row);

// Reads an "&H" text as a 16-bit two's-complement pattern: &H8000-&HFFFF give
// -32768 to -1. A text without digits reads as 0.
int16_t RowWord(std::string_view hexText);

}  // namespace glyph
