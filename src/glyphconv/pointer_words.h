// The 32 words of a pointer as the mouse driver's function 9 takes them, for the
// writers of program source: screen mask first, bit 15 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "files/import/pointer_glyph.h"
#include "model/row_encoding.h"

namespace glyph {

inline std::array<uint16_t, 32> DriverWords(const PointerGlyph& glyph) {
    std::array<uint16_t, 32> words{};
    for (int i = 1; i <= 32; ++i) {
        std::string row = glyph.maskRows.Row(i);
        words[static_cast<size_t>(i - 1)] = static_cast<uint16_t>(RowWord(EncodeRow(row)));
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
