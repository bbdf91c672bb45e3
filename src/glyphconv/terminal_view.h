// The pointer drawn in a terminal, one character a pixel, with a legend of the pens.
#pragma once

#include <string>

#include "files/import/pointer_glyph.h"

namespace glyph {

std::string TerminalView(const PointerGlyph& glyph, const std::string& name);

}  // namespace glyph
