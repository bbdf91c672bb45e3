// Whole-image edits that change pixels by their pens: the negative, and an outline.
#pragma once

#include "model/pointer_image.h"

namespace glyph {

// BLACK pixels become WHITE and WHITE ones BLACK; UNCHANGED and INVERTED stay, and so
// does the hot spot. Twice is the image as it was.
void SwapBlackAndWhite(PointerImage& image);

// Every UNCHANGED pixel next to a WHITE one, across an edge or a corner, becomes BLACK:
// the border that keeps a white pointer visible on a light screen. The other pixels and
// the hot spot stay; a second outline adds nothing, since no UNCHANGED pixel is left
// next to WHITE.
void OutlineWhiteInBlack(PointerImage& image);

}  // namespace glyph
