// Scaling a picture larger than 16 x 16 down to a pointer, when the options ask for it.
#pragma once

#include "formats/raster/pointer_raster.h"

namespace glyph {

// The picture scaled by one factor on both axes so that its larger side is 16 pixels,
// by area: each new pixel weighs the pens of the pixels it covers (fractions at its
// edges). It is UNCHANGED when at least half its area is; otherwise INVERTED when that
// is at least half of the rest, else WHITE or BLACK, whichever covers more. A new
// pixel is exact only when it covers one pen alone and only exact pixels; the hot spot
// is scaled with the picture.
PointerRaster FitToPointer(const PointerRaster& raster);

}  // namespace glyph
