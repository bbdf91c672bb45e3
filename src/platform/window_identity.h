// What every window of the program shows the desktop about itself, whichever window
// system draws it: its class and its icon's picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/pointer_image.h"

namespace glyph {

// The name every window of the program carries as its X class (WM_CLASS), the same
// as the desktop entry's StartupWMClass.
inline constexpr const char* kWindowClass = "glyphmonger";

// The 32 mask rows of the icon picture, screen mask first, bit 15 the leftmost pixel,
// from the pointer file that the installed icons are made from. Generated at build time.
extern const std::array<uint16_t, kMaskRowCount> kWindowIconRows;

// The icon's pixel for one pen, as ARGB: WHITE white, BLACK and INVERTED black,
// UNCHANGED transparent, as glyphconv draws a PNG.
uint32_t IconPixelOf(Pen pen);

// The icon picture, each pixel a square of `scale` pixels: side x side ARGB pixels,
// row by row, side = 16 x scale.
std::vector<uint32_t> IconPixels(int scale);

}  // namespace glyph
