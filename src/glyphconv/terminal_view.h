// The pointer drawn in a terminal, one character a pixel, with a legend of the pens.
#pragma once

#include <string>

#include "formats/inverted_stand_ins.h"

namespace glyph {

std::string TerminalView(const PointerImage& image, const std::string& name);

}  // namespace glyph
