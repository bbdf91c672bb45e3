// Turning a mask row into the "&H" text and the signed word the mouse driver takes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/mask_rows.h"

namespace glyph {

// Trims blanks (code 32 only) from both ends of row in place, then returns "&H" and
// one upper-case hexadecimal digit per complete group of four characters, counted
// from the right. A '1' is a set bit; every other character counts as clear.
std::string EncodeRow(std::string& row);

// Reads an "&H" text as a 16-bit two's-complement pattern: &H8000-&HFFFF give
// -32768 to -1. A text without digits reads as 0.
int16_t RowWord(std::string_view hexText);

// Encodes row i (1-32) of the mask rows through a copy and stores the trimmed copy
// back, as every caller that encodes a stored row does; for rows of '0'/'1' this
// leaves the row as it was.
std::string EncodeMaskRow(MaskRows& rows, int i);

}  // namespace glyph
