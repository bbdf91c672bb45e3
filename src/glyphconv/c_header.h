// A C header with the 32 words and the hot spot, for a DOS C program's function 9 call.
#pragma once

#include <string>

#include "files/import/pointer_glyph.h"

namespace glyph {

std::string WriteCHeader(const PointerGlyph& glyph, const std::string& identifier);

}  // namespace glyph
