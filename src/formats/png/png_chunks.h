// A PNG's chunks read without a decoder: the size its header declares, and the file
// without the chunks that hold neither pixels nor a rule for their colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace glyph {

// What every PNG file begins with.
inline constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// A four-byte big-endian number of a chunk, at byte `at`.
uint32_t PngNumber(std::string_view bytes, size_t at);

// The whole chunk (length, type, data, CRC) that begins at byte `at`, or nothing when
// fewer bytes are left than it says it holds.
std::optional<std::string_view> PngChunkAt(std::string_view bytes, size_t at);

// The width and height of the header chunk, or nothing when the bytes do not begin
// with a PNG signature and a whole IHDR chunk.
std::optional<std::pair<uint32_t, uint32_t>> PngDeclaredSize(std::string_view bytes);

// Whether a decoder needs the chunk of this type for the pixels: the critical chunks
// and the ancillary ones that say what a pixel's value means (transparency, gamma,
// colour space). Text, compressed text, times and private chunks are not needed.
bool PngChunkHoldsPixels(std::string_view type);

// The most compressed pixel data (IDAT bytes) the picture the header declares can need:
// its rows with their filter bytes, and an eighth more, as much as any compressor adds
// to data it cannot shrink; nothing without a whole header of a known colour type. A
// stream can be padded without end with blocks that hold nothing, and a decoder's time
// grows with every one.
std::optional<uint64_t> PngMostPixelData(std::string_view bytes);

// A picture's pixels come in a few dozen chunks, a thousand for a large one written in
// small pieces; a decoder's cost grows with their number, so more are refused.
inline constexpr int kMostPngChunks = 65536;

struct NeededPngChunks {
    // The file without the chunks no pixel needs; nothing when none was left out, and the
    // input may be used as it is.
    std::optional<std::string> bytes;
    int needed = 0;               // whole chunks handed on
    int unneeded = 0;             // chunks left out
    uint64_t pixelDataBytes = 0;  // in the IDAT chunks
    // A chunk before IEND that says it holds more than the file has left: its type (as a
    // message may show it) and the length it gives. A decoder would reserve that length
    // before finding the file short, so such a file is never handed on.
    std::optional<std::string> cutChunk;
    uint32_t cutLength = 0;
};

// Leaves out the chunks no pixel needs, so that a decoder never inflates the compressed
// text of a file that holds thousands of such chunks. What cannot be read as whole
// chunks is kept as it is, for the decoder to judge.
NeededPngChunks PngWithoutUnneededChunks(std::string_view bytes);

}  // namespace glyph
