// The pointer as C source for SDL's SDL_CreateCursor.
#pragma once

#include <string>

#include "formats/inverted_stand_ins.h"

namespace glyph {

// identifier_data and identifier_mask, the hot spot and identifier_create_cursor().
// SDL's data and mask bits hold all four pens: 0 0 transparent, 0 1 white, 1 1 black
// and 1 0 inverted where the system can invert (black elsewhere).
std::string WriteSdlCursor(const PointerImage& image, const std::string& identifier,
                           const std::string& sourceName);

}  // namespace glyph
