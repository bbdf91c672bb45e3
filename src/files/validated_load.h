// Loading a binary-format pointer file, checked in full before any row changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "files/file_errors.h"
#include "files/item_reader.h"
#include "model/mask_rows.h"
#include "model/pointer_shape.h"

namespace glyph {

enum class LoadOutcome { Loaded, Rejected, Failed };

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Rejected;
    FileError error = FileError::None;  // why, when Failed
    int rowsLoaded = 0;                 // rows 1 to rowsLoaded were replaced when Loaded
    // The file's hot spot when Loaded: its hot-spot line, or 1, 1 without one.
    HotSpot hotSpot;
};

// Reads items until the end of the data. Each of the first 32 must hold at least 16
// characters, the first 16 of them '0' or '1'; later items are read and ignored, except
// that a 33rd item that is a hot-spot line gives the file's hot spot. Only
// when every item passed are rows 1 to k stored; a file of k < 32 items leaves the
// other rows as they were. Memory stays the same whatever the file's size.
[[nodiscard]] LoadResult LoadBinaryPointer(ByteSource& source, MaskRows& rows);

// A pointer file is at most a few kilobytes; a file larger than this is refused,
// before it is read and again if it grows while it is read.
inline constexpr uint64_t kLoadSizeLimit = 16 * 1024 * 1024;

// Opens a name for the load. Anything but a regular file is refused (75), so that
// nothing can hang on a FIFO or a device; so is a file of more than limit bytes
// (FileTooLarge), with no row changed.
[[nodiscard]] LoadResult LoadBinaryPointerFile(const std::filesystem::path& path, MaskRows& rows,
                                               uint64_t limit = kLoadSizeLimit);

}  // namespace glyph
