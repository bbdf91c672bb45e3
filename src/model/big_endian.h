// Big-endian integers in byte sequences, as PNG chunks, the classic Mac's resources and
// the Atari's mouse forms hold them: one reader and one writer for all of them, beside
// the little-endian ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace glyph {

// bytes is any indexable sequence of char or uint8_t; the caller has checked the range.
template <typename Bytes>
uint32_t GetBig16(const Bytes& bytes, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1]));
}

template <typename Bytes>
uint32_t GetBig32(const Bytes& bytes, size_t at) {
    return GetBig16(bytes, at) << 16 | GetBig16(bytes, at + 2);
}

inline void PutBig16(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

inline void PutBig32(std::string& out, uint32_t value) {
    PutBig16(out, value >> 16);
    PutBig16(out, value & 0xFFFF);
}

}  // namespace glyph
