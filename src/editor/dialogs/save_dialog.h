// The S command: choose a format, type a name, write the file.
#pragma once

#include <filesystem>
#include <optional>

#include "editor/dialogs/dialog_context.h"

namespace glyph {

// Never redraws the editor screen; the caller does. A failed write shows its message
// in the panel, sounds the bell, waits for a key and returns as a cancel does.
struct SavedFile {
    std::filesystem::path path;
    // The hot spot the file holds: the hexadecimal format has no place for one, so its
    // readers take 1, 1.
    HotSpot hotSpot;
};

// Returns the file written, or nothing when nothing was.
std::optional<SavedFile> SaveDialog(DialogContext& context);

}  // namespace glyph
