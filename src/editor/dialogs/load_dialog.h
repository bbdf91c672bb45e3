// The L command: list the directory, pick a file, load it if it passes the check.
#pragma once

#include <filesystem>
#include <optional>

#include "editor/dialogs/dialog_context.h"

namespace glyph {

// Hides the pointer itself and shows it again on every way out. The caller redraws
// the editor screen afterwards. Returns the file loaded, or nothing when no row changed.
std::optional<std::filesystem::path> LoadDialog(DialogContext& context);

}  // namespace glyph
