// Little-endian integers in byte sequences, as DOS directory records, console fonts and
// Windows and X cursor files hold them: one reader and one writer for all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace glyph {

// bytes is any indexable sequence of char or uint8_t (std::string_view, std::string,
// std::vector<uint8_t>, std::array<uint8_t, N>); the caller has checked the range.
template <typename Bytes>
uint32_t Get16(const Bytes& bytes, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
}

template <typename Bytes>
uint32_t Get32(const Bytes& bytes, size_t at) {
    return Get16(bytes, at) | Get16(bytes, at + 2) << 16;
}

inline void Put16(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

inline void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace glyph
