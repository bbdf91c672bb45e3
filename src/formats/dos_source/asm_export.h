// A nasm source fragment with the 32 words and the hot spot, for a DOS assembly program.
#pragma once

#include <string>
#include <vector>

#include "formats/inverted_stand_ins.h"

namespace glyph {

// The fragment defines IDENTIFIER_HOT_X and IDENTIFIER_HOT_Y with equ and labels the
// words identifier_shape; its first comment names sourceName, the file it was made from.
std::string WriteNasmSource(const PointerImage& image, const std::string& identifier,
                            const std::string& sourceName);

// An animated pointer: IDENTIFIER_FRAME_COUNT and IDENTIFIER_DELAY_TICKS (BIOS timer
// ticks), identifier_hot (x, y of each frame) and identifier_frames (32 words each),
// with a loop in its comment that steps the frames on the timer tick.
std::string WriteNasmFrames(const std::vector<PointerImage>& frames, const std::string& identifier,
                            int delay_ticks);

}  // namespace glyph
