// The three pointer file formats, as the exact bytes of a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/pointer_image.h"

namespace glyph {

// A hot spot other than 1, 1 is kept on one line of its own behind the rows:
// "HOTSPOT x y", decimal, horizontal first. It has no comma or quote and fits the 16
// characters the item reader keeps, so a loader that reads 32 items and ignores the
// rest (as the editor's load always has) takes it as one item and passes over it. An
// image whose hot spot is 1, 1 gets no such line, so its file is as it always was.
std::string HotSpotLine(HotSpot hotSpot);
// The hot spot of a HotSpotLine, each value 0-15; nothing for any other text.
std::optional<HotSpot> ParseHotSpotLine(std::string_view line);

// 32 lines of the mask rows' '0'/'1' characters, CR LF after each: 576 bytes; then the
// hot-spot line when the hot spot is not 1, 1.
std::string BinaryFormat(const PointerImage& image);
// 32 lines of "&H" and four digits: 256 bytes. Its readers take exactly 32 items, so
// this format never holds a hot spot.
std::string HexadecimalFormat(const PointerImage& image);
// Three REM lines, a line of three blanks and 32 DATA lines with the rows as
// comments: 1302 bytes; then "REM " and the hot-spot line when the hot spot is not
// 1, 1, which a BASIC program passes over.
std::string BasicDataFormat(const PointerImage& image);
// The BASIC comment that carries the hot spot in the Basic Data format.
inline constexpr std::string_view kBasicHotSpotPrefix = "REM ";

}  // namespace glyph
