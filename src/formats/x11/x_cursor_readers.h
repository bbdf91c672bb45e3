// Reading the X Window System's cursor formats: an X bitmap pair and an Xcursor file.
#pragma once

#include <string>
#include <string_view>

#include "formats/conversion_result.h"
#include "formats/import_options.h"

namespace glyph {

// An X bitmap, with the mask the options hold: UNCHANGED where the mask is clear, BLACK
// where the bitmap is set, WHITE elsewhere, as xsetroot draws the pair.
ReadResult ReadXBitmap(std::string_view bytes, const std::string& name,
                       const ImportOptions& options);
// The 16 x 16 image of an Xcursor file (or the one the options choose), thresholded
// to the pens with every pixel that is not exactly one counted.
ReadResult ReadXcursor(std::string_view bytes, const std::string& name,
                       const ImportOptions& options);

}  // namespace glyph
