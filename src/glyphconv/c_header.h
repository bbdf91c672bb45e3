// A C header with the 32 words and the hot spot, for a DOS C program's function 9 call.
#pragma once

#include <string>
#include <string_view>

#include "glyphconv/conversion_result.h"

namespace glyph {

std::string WriteCHeader(const PointerGlyph& glyph, const std::string& identifier);
// Reads back a header written by WriteCHeader: the two hot-spot defines and the 32 words.
ReadResult ReadCHeader(std::string_view text, const std::string& name);

}  // namespace glyph
