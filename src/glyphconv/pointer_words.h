// The 32 words of a pointer as the mouse driver's function 9 takes them, for the
// writers of program source: screen mask first, bit 15 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/pointer_image.h"

namespace glyph {

inline std::array<uint16_t, 32> DriverWords(const PointerImage& glyph) {
    std::array<uint16_t, 32> words{};
    for (int i = 1; i <= kMaskRowCount; ++i) {
        words[static_cast<size_t>(i - 1)] = glyph.MaskRow(i);
    }
    return words;
}

// A word as four upper-case hexadecimal digits after prefix: "&H9FFF", "$9FFF".
inline std::string HexWord(const char* prefix, uint16_t word) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%s%04X", prefix, static_cast<unsigned>(word));
    return text.data();
}

}  // namespace glyph
