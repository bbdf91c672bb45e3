// What the editor's load makes of a file that is not in its binary format: the other
// formats glyphconv reads are loaded when they are exactly a 16 x 16 pointer.
#pragma once

#include <filesystem>
#include <string>

#include "model/pointer_image.h"

namespace glyph {

enum class ImportOutcome {
    Loaded,          // the whole image replaced, hot spot included
    NotAPointer,     // no format this program reads, or a damaged one: the bell
    NeedsGlyphconv,  // a pointer that would have to be approximated or cut
};

struct ImportedLoad {
    ImportOutcome outcome = ImportOutcome::NotAPointer;
    std::string reason;  // for NeedsGlyphconv: a line of at most 26 characters
};

// Reads path through glyphconv's readers, with its X bitmap mask from beside it; the
// image changes only when the file is read exactly, and then takes the file's hot spot
// (1, 1 for a format without one).
[[nodiscard]] ImportedLoad LoadImportedPointer(const std::filesystem::path& path,
                                               PointerImage& image);

}  // namespace glyph
