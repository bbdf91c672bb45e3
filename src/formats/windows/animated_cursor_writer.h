// A Windows animated cursor (.ani): a RIFF file of Windows cursors shown in turn.
#pragma once

#include <string>
#include <vector>

#include "formats/inverted_stand_ins.h"

namespace glyph {

// Each frame as the .cur glyphconv writes (16 and 32 pixels, all four pens), shown for
// delay_ms rounded to Windows's 1/60 s steps (at least one).
std::string WriteAnimatedCursor(const std::vector<PointerImage>& frames, int delay_ms);

}  // namespace glyph
