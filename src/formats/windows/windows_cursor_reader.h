// Reading Windows cursors and icons of every depth, PNG-compressed entries too.
#pragma once

#include <string>
#include <string_view>

#include "formats/conversion_result.h"
#include "formats/import_options.h"

namespace glyph {

// Reads a .cur (or .ico, which has no hot spot): the 16 x 16 image, or the one the
// options choose and the window they name. The AND mask is the screen mask and the
// XOR image the cursor mask, so all four pens keep their meaning.
ReadResult ReadWindowsCursor(std::string_view bytes, const std::string& name,
                             const ImportOptions& options);

}  // namespace glyph
