// Reading a C header of 32 pointer words and a hot spot, as glyphconv writes one.
#pragma once

#include <string>
#include <string_view>

#include "formats/conversion_result.h"

namespace glyph {

// The NAME_HOT_X and NAME_HOT_Y defines and the first { ... } list, which must hold 32
// words of 16 bits; comments and strings are skipped as a compiler skips them. An
// animation's header (NAME_FRAME_COUNT, NAME_hot_x, NAME_hot_y, NAME_frames) gives its
// first frame, with a warning when it has more.
ReadResult ReadCHeader(std::string_view text, const std::string& name);

// Whether text looks like an animation's header, as glyphconv writes one: a
// NAME_FRAME_COUNT define and a NAME_frames[N][32] table.
bool IsAnimatedCHeader(std::string_view text);

}  // namespace glyph
