// L and the start file: every frame of an animated file, and its rate.
#pragma once

#include <filesystem>
#include <optional>

#include "model/animation.h"
#include "model/pointer_image.h"

namespace glyph {

// Whether NAME1.BIN brings NAME2.BIN and so on beside it as its frames. The start file
// does, since naming it is asking for it; L does not, because L of a binary file is the
// classic load, whose screen stays the same whatever else the folder holds.
enum class NumberedFiles { Read, Ignored };

// The frames of the file at path when it is an animation of two or more that the
// editor reads exactly: a file whose format holds frames (a Windows animated cursor,
// an animated Xcursor, glyphconv's animated C header), or (with NumberedFiles::Read)
// NAME1.BIN with NAME2.BIN and so on beside it. first is the image the classic load
// made of path, the first of the numbered binary files. Nothing for a file of one
// image, which stays the one frame it always was; rate_ms is the rate for files that
// hold none.
[[nodiscard]] std::optional<Animation> ReadAnimationFile(const std::filesystem::path& path,
                                                         const PointerImage& first, int rate_ms,
                                                         NumberedFiles numbered);

// Whether the name ends .BIN, in any case: W writes it as numbered binary files.
[[nodiscard]] bool HasBinaryExtension(const std::filesystem::path& path);
// The numbered file NAMEn.BIN of NAME1.BIN, keeping its case, or nothing when path is
// no first numbered binary file.
[[nodiscard]] std::optional<std::filesystem::path> NumberedBinaryFile(
    const std::filesystem::path& first, size_t number);

}  // namespace glyph
