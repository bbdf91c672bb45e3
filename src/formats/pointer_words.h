// A pointer's words as the writers of program source spell them; the words themselves
// are the image's mask rows (PointerImage::MaskRows), screen mask first.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/pointer_image.h"

namespace glyph {

// A word as four upper-case hexadecimal digits after prefix: "&H9FFF", "$9FFF".
inline std::string HexWord(const char* prefix, uint16_t word) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%s%04X", prefix, static_cast<unsigned>(word));
    return text.data();
}

}  // namespace glyph
