// Loading a binary-format pointer file, checked in full before any row changes.
#pragma once

#include <filesystem>
#include <string>

#include "files/file_errors.h"
#include "files/item_reader.h"
#include "model/mask_rows.h"

namespace glyph {

enum class LoadOutcome { Loaded, Rejected, Failed };

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Rejected;
    FileError error = FileError::None;  // why, when Failed
    int rowsLoaded = 0;  // rows 1 to rowsLoaded were replaced when Loaded
};

// Reads items until the end of the data. Each of the first 32 must hold at least 16
// characters, the first 16 of them '0' or '1'; later items are read and ignored. Only
// when every item passed are rows 1 to k stored; a file of k < 32 items leaves the
// other rows as they were. Memory stays the same whatever the file's size.
LoadResult LoadBinaryPointer(ByteSource& source, MaskRows& rows);

// Opens a name for the load. Anything but a regular file is refused (75), so that
// nothing can hang on a FIFO or a device.
LoadResult LoadBinaryPointerFile(const std::filesystem::path& path, MaskRows& rows);

}  // namespace glyph
