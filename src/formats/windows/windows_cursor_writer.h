// Windows cursor files: one-bit images whose AND and XOR masks are the pointer's planes.
#pragma once

#include <string>

#include "formats/inverted_stand_ins.h"

namespace glyph {

// A .cur with two images, 16 x 16 and 32 x 32 (each pixel doubled, hot spot doubled).
// The AND mask is the screen mask and the XOR mask the cursor mask, so all four pens
// keep their meaning.
std::string WriteWindowsCursor(const PointerImage& image);

}  // namespace glyph
