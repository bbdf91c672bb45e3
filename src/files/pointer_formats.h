// The three pointer file formats, as the exact bytes of a file.
#pragma once

#include <string>

#include "model/mask_rows.h"

namespace glyph {

enum class PointerFormat { Binary = 1, Hexadecimal = 2, BasicData = 3 };

// 32 lines of the rows' '0'/'1' characters, CR LF after each: 576 bytes.
std::string BinaryFormat(const MaskRows& rows);
// 32 lines of "&H" and four digits: 256 bytes. Each row goes through the encoder's
// in-place trim and is stored back, which leaves rows of '0'/'1' as they were.
std::string HexadecimalFormat(MaskRows& rows);
// Three REM lines, a line of three blanks and 32 DATA lines with the rows as
// comments: 1302 bytes.
std::string BasicDataFormat(MaskRows& rows);
std::string FormatFile(PointerFormat format, MaskRows& rows);

}  // namespace glyph
