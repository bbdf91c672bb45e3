// A self-contained DOS program (.COM) that shows the pointer, for a try on DOS with
// no assembler: mode 12h over stripes of the 16 colours, moved with the mouse, Esc ends.
#pragma once

#include <string>

#include "formats/inverted_stand_ins.h"

namespace glyph {

std::string WriteDosProgram(const PointerImage& image);

}  // namespace glyph
