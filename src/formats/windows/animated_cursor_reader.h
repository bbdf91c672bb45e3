// Reading a Windows animated cursor (.ani) as the pointer it shows first.
#pragma once

#include <string>
#include <string_view>

#include "formats/conversion_result.h"
#include "formats/import_options.h"

namespace glyph {

// Whether bytes begin as a Windows animated cursor does: a RIFF file of form "ACON".
bool LooksLikeAnimatedCursor(std::string_view bytes);

// An animated cursor is a RIFF "ACON" file whose frames are whole .cur files in a
// LIST "fram". The frame shown first (the first step of its "seq " chunk, or else the
// first frame) is read as ReadWindowsCursor reads a .cur, with the same options; a file
// of more frames says it took that one.
ReadResult ReadAnimatedCursor(std::string_view bytes, const std::string& name,
                              const ImportOptions& options);

}  // namespace glyph
