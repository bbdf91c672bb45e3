// What the editor's load makes of a file that is not in its binary format: the other
// formats glyphconv reads are loaded when they are exactly a 16 x 16 pointer.
#pragma once

#include <filesystem>
#include <string>

#include "model/mask_rows.h"

namespace glyph {

enum class ImportOutcome {
    Loaded,          // all 32 rows replaced
    NotAPointer,     // no format this program reads, or a damaged one: the bell
    NeedsGlyphconv,  // a pointer that would have to be approximated or cut
};

struct ImportedLoad {
    ImportOutcome outcome = ImportOutcome::NotAPointer;
    std::string reason;  // for NeedsGlyphconv: a line of at most 26 characters
    int hotSpotX = 1;    // when Loaded: the file's, or 1, 1 for a format without one
    int hotSpotY = 1;
};

// Reads path through glyphconv's readers, with its X bitmap mask from beside it; the
// rows change only when the file is read exactly.
[[nodiscard]] ImportedLoad LoadImportedPointer(const std::filesystem::path& path, MaskRows& rows);

}  // namespace glyph
