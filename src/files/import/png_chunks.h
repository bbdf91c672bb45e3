// A PNG's chunks read without a decoder: the size its header declares, and the file
// without the chunks that hold neither pixels nor a rule for their colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace glyph {

// The width and height of the header chunk, or nothing when the bytes do not begin
// with a PNG signature and a whole IHDR chunk.
std::optional<std::pair<uint32_t, uint32_t>> PngDeclaredSize(std::string_view bytes);

// Whether a decoder needs the chunk of this type for the pixels: the critical chunks
// and the ancillary ones that say what a pixel's value means (transparency, gamma,
// colour space). Text, compressed text, times and private chunks are not needed.
bool PngChunkHoldsPixels(std::string_view type);

// The bytes without the chunks no pixel needs, so that a decoder never inflates the
// compressed text of a file that holds thousands of such chunks; nothing when there
// was none to leave out, and the input may be used as it is. What cannot be read as
// whole chunks is kept as it is, for the decoder to judge. skipped counts the chunks
// left out.
std::optional<std::string> PngWithoutUnneededChunks(std::string_view bytes, int& skipped);

}  // namespace glyph
