// The other systems' 16 x 16 two-plane pointers: a classic Mac CURS resource, an
// Atari GEM mouse form and an Amiga SetPointer sprite, read into the four pens; the
// bit rules are shared with glyphconv's writers of the same formats.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/conversion_result.h"
#include "formats/import_options.h"

namespace glyph {

// A CURS resource is 68 bytes: 16 data words, 16 mask words, the hot spot as v, h;
// words big-endian, bit 15 the leftmost pixel.
inline constexpr size_t kMacCursorBytes = 68;
// An MFORM is 37 words: x and y hot, planes (1), foreground and background colour,
// 16 mask words, 16 data words.
inline constexpr size_t kGemMouseFormBytes = 74;
// The desktop's colours 0 and 1, which a one-plane form's mask and data are drawn in.
inline constexpr uint32_t kGemWhite = 0;
inline constexpr uint32_t kGemBlack = 1;

struct DataMask {
    bool data = false;
    bool mask = false;
};

// The Mac's rule: mask 1 draws the pixel (data 1 black, 0 white); mask 0 leaves the
// screen, inverted where data is 1. All four pens.
Pen MacPen(DataMask bits);
DataMask MacBits(Pen pen);

// GEM draws the mask in its colour (written as white), then the data in its colour
// (black) over it: three pens, no INVERTED.
DataMask GemBits(Pen pen);  // the pen must not be INVERTED

// An Amiga sprite pixel is a colour 0-3 from its two planes: 0 transparent, and with
// the Workbench pointer's palette 2 black and 3 white. Colour 1 (a third colour) has
// no pen and is read as BLACK, approximated.
inline constexpr int kAmigaBlack = 2;
inline constexpr int kAmigaWhite = 3;

ReadResult ReadMacCursor(std::string_view bytes, const std::string& name, const ImportOptions&);
ReadResult ReadGemMouseForm(std::string_view bytes, const std::string& name, const ImportOptions&);
// The C source glyphconv writes: the _XOFFSET and _YOFFSET defines (the negated hot
// spot) and the first { ... } list, which must be the 36 words of a 16-line sprite.
ReadResult ReadAmigaPointer(std::string_view text, const std::string& name, const ImportOptions&);

}  // namespace glyph
