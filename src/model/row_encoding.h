// Turning a mask row into the "&H" text and the signed word the mouse driver takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/mask_rows.h"

namespace glyph {

// Returns "&H" and one upper-case hexadecimal digit per complete group of four
// characters of row, counted from the right, once blanks (code 32 only) are trimmed
// from both ends. A '1' is a set bit; every other character counts as clear. The row
// itself is only read.
std::string EncodeRow(std::string_view row);

// Reads an "&H" text as a 16-bit two's-complement pattern: &H8000-&HFFFF give
// -32768 to -1. A text without digits reads as 0.
int16_t RowWord(std::string_view hexText);

// Encodes row i (1-32) of the mask rows.
std::string EncodeMaskRow(const MaskRows& rows, int i);

}  // namespace glyph
