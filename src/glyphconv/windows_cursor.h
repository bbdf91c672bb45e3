// Windows cursor files: one-bit images whose AND and XOR masks are the pointer's planes.
#pragma once

#include <string>
#include <string_view>

#include "glyphconv/conversion_result.h"
#include "glyphconv/import_options.h"

namespace glyph {

// A .cur with two images, 16 x 16 and 32 x 32 (each pixel doubled, hot spot doubled).
// The AND mask is the screen mask and the XOR mask the cursor mask, so all four pens
// keep their meaning.
std::string WriteWindowsCursor(const PointerGlyph& glyph);
// Reads a .cur (or .ico, which has no hot spot): the 16 x 16 image, or the one the
// options choose and the window they name.
ReadResult ReadWindowsCursor(std::string_view bytes, const std::string& name,
                             const ImportOptions& options);

}  // namespace glyph
