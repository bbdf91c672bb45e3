// The X Window System's cursor formats: an X bitmap pair and an Xcursor file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/inverted_stand_ins.h"

namespace glyph {

struct XBitmapPair {
    std::string source;  // NAME.xbm: 1 where the pointer is black
    std::string mask;    // NAME_mask.xbm: 1 where the pointer is drawn at all
};

// For `xsetroot -cursor NAME.xbm NAME_mask.xbm`: black foreground, white background.
// The image must hold no INVERTED pixel (see WithoutInverted).
XBitmapPair WriteXBitmapPair(const PointerImage& image, const std::string& identifier);
// An Xcursor file with images of nominal sizes 16 and 32. No INVERTED pixels.
std::string WriteXcursor(const PointerImage& image);
// An animated Xcursor file: every frame at nominal sizes 16 and 32, each shown for
// delay_ms. No INVERTED pixels.
std::string WriteXcursorFrames(const std::vector<PointerImage>& frames, uint32_t delay_ms);

}  // namespace glyph
