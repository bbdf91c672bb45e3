// What glyphconv --help prints.
#pragma once

#include <string>

namespace glyph {

std::string UsageText();

}  // namespace glyph
