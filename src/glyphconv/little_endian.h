// Little-endian integers in byte strings, as Windows and X cursor files hold them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glyph {

inline void Put16(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

inline void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

inline uint32_t Get16(std::string_view in, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(in[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(in[at + 1])) << 8;
}

inline uint32_t Get32(std::string_view in, size_t at) {
    return Get16(in, at) | Get16(in, at + 2) << 16;
}

}  // namespace glyph
