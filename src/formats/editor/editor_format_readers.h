// Reading the editor's three formats back, strictly, with messages that point at the fault.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/conversion_result.h"

namespace glyph {

// Accepts exactly what the editor's load accepts. Rows the file does not reach stay
// UNCHANGED, with a warning.
ReadResult ReadBinaryPointer(std::string_view bytes, const std::string& name);
// 32 lines of "&H" and four hexadecimal digits.
ReadResult ReadHexadecimalPointer(std::string_view bytes, const std::string& name);
// Three REM lines, a blank line and 32 DATA lines whose word matches their REM row.
ReadResult ReadBasicDataPointer(std::string_view bytes, const std::string& name);

// Splits text into lines at LF, dropping a CR before it; a final line end adds no line.
// Stops after limit + 1 lines, so that a huge input costs no more than a small one.
std::vector<std::string_view> SplitLines(std::string_view bytes, size_t limit);

}  // namespace glyph
