// Reading 32 pointer words pasted from any program's source: a C or Pascal array, nasm
// or MASM dw lines, or BASIC DATA lines.
#pragma once

#include <string>
#include <string_view>

#include "formats/conversion_result.h"
#include "formats/import_options.h"

namespace glyph {

// The numbers in the listing's lists ({ } in C, ( ) in Pascal, after DATA in BASIC,
// after dw in assembly), in each language's notation, comments skipped. The 16 words
// with more bits set are taken as the screen mask, as a pointer's transparent area
// makes them; when the two halves are too close to tell, options.order must say.
// Whether text has the marks of a listing in one of those languages.
bool LooksLikeWordListing(std::string_view text);

ReadResult ReadWordListing(std::string_view text, const std::string& name,
                           const ImportOptions& options);

}  // namespace glyph
