// Loading a binary-format pointer file, checked in full before any row changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "formats/editor/item_reader.h"
#include "formats/pointer_input.h"
#include "model/pointer_image.h"
#include "storage/file_errors.h"

namespace glyph {

enum class LoadOutcome { Loaded, Rejected, Failed };

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Rejected;
    FileError error = FileError::None;  // why, when Failed
    int rowsLoaded = 0;                 // rows 1 to rowsLoaded were replaced when Loaded
};

// Reads items until the end of the data. Each of the first 32 must hold at least 16
// characters, the first 16 of them '0' or '1'; later items are read and ignored, except
// that a 33rd item that is a hot-spot line gives the file's hot spot. Only
// when every item passed are mask rows 1 to k stored, and the image's hot spot set to
// the file's (1, 1 without a hot-spot line); a file of k < 32 items leaves the other
// rows as they were. Memory stays the same whatever the file's size.
[[nodiscard]] LoadResult LoadBinaryPointer(ByteSource& source, PointerImage& image);

// A pointer file is at most a few kilobytes; a file larger than every reader's bound
// (kInputLimitBytes) is refused, before it is read and again if it grows while it is read.

// Opens a name for the load. Anything but a regular file is refused (75), so that
// nothing can hang on a FIFO or a device; so is a file of more than limit bytes
// (FileTooLarge), with no row changed.
[[nodiscard]] LoadResult LoadBinaryPointerFile(const std::filesystem::path& path,
                                               PointerImage& image,
                                               uint64_t limit = kInputLimitBytes);

}  // namespace glyph
