// Saving a file so that a failure never destroys what was there before.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/file_errors.h"

namespace glyph {

// Writes contents to path through a new temporary file in the same directory, flushed
// and renamed over the name; through a symbolic link the link's target is replaced.
// A replaced file keeps its permission bits. Returns FileError::None or the error; on an
// error any existing file is as it was and no temporary file is left.
FileError WriteFileSafely(const std::filesystem::path& path, std::string_view contents);

}  // namespace glyph
