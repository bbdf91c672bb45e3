// A mask row as the file formats write it: sixteen '0'/'1' characters, and the "&H"
// text and signed word the hexadecimal and Basic Data formats take from that text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/pointer_image.h"

namespace glyph {

// Sixteen characters, '1' for a set bit, the leftmost for bit 15.
std::string MaskRowText(uint16_t bits);
// The row of sixteen '0'/'1' characters; nothing for any other text.
std::optional<uint16_t> MaskRowBits(std::string_view text);

// Returns "&H" and one upper-case hexadecimal digit per complete group of four
// characters of row, counted from the right, once blanks (code 32 only) are trimmed
// from both ends. A '1' is a set bit; every other character counts as clear. The row
// itself is only read.
std::string EncodeRow(std::string_view row);

// Reads an "&H" text as a 16-bit two's-complement pattern: &H8000-&HFFFF give
// -32768 to -1. A text without digits reads as 0.
int16_t RowWord(std::string_view hexText);

// Encodes mask row i (1-32) of the image through its text, as the formats write it.
std::string EncodeMaskRow(const PointerImage& image, int i);

}  // namespace glyph
