// Pictures of a pointer: a PNG of the pointer itself, and a proof sheet over backgrounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/inverted_stand_ins.h"

namespace glyph {

// An RGBA PNG, each pixel scale x scale: UNCHANGED transparent, WHITE and BLACK opaque,
// INVERTED (left only by InvertPolicy::Keep) opaque magenta, with the hot spot and the
// scale in a note the PNG reader takes back. Empty with a reason set when libpng fails.
std::string PointerPng(const PointerImage& image, int scale, std::string& error);

// Any straight-alpha RGBA picture of width x height pixels as a PNG.
std::string RgbaPng(const std::vector<uint8_t>& pixels, int width, int height, std::string& error);

// The pointer over black, white, mid-grey, a checkerboard and each of the 16 palette
// colours, drawn as the mouse driver draws it (AND with the screen mask, XOR with the
// cursor mask), so that INVERTED pixels show where they vanish.
std::string ProofSheetPng(const PointerImage& image, std::string& error);

}  // namespace glyph
