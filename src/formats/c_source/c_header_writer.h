// A C header with the 32 words and the hot spot, for a DOS C program's function 9 call.
#pragma once

#include <string>
#include <vector>

#include "formats/inverted_stand_ins.h"
#include "formats/named_pointer.h"

namespace glyph {

std::string WriteCHeader(const PointerImage& image, const std::string& identifier);

// An animated pointer: every frame's words and hot spot, the frame count, the delay in
// BIOS timer ticks, and identifier_set_frame(n) for each compiler.
std::string WriteCHeaderFrames(const std::vector<PointerImage>& frames,
                               const std::string& identifier, int delay_ticks);

// Several pointers in one header, each with its own words, hot spot and function, in
// the order given; guard names the header's include guard.
std::string WriteCHeaderSet(const std::vector<NamedPointer>& pointers, const std::string& guard);

}  // namespace glyph
