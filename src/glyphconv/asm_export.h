// A nasm source fragment with the 32 words and the hot spot, for a DOS assembly program.
#pragma once

#include <string>

#include "files/import/pointer_glyph.h"

namespace glyph {

// The fragment defines IDENTIFIER_HOT_X and IDENTIFIER_HOT_Y with equ and labels the
// words identifier_shape; its first comment names sourceName, the file it was made from.
std::string WriteNasmSource(const PointerGlyph& glyph, const std::string& identifier,
                            const std::string& sourceName);

}  // namespace glyph
