// Keeping the image the user would otherwise lose when the editor ends unsaved.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/mask_rows.h"
#include "model/pointer_shape.h"

namespace glyph {

// $XDG_STATE_HOME/glyphmonger/unsaved.BIN, or ~/.local/state/glyphmonger/unsaved.BIN
// when XDG_STATE_HOME is unset, empty or relative (as the base directory rules say).
// Empty when neither gives an absolute directory.
std::filesystem::path UnsavedImagePath(std::string_view stateHome, std::string_view home);

// Writes the image in the binary format (its hot-spot line too, when the hot spot is
// not 1, 1) to path through the careful save, so a reader never sees half a file; the
// missing directories are made private to the user. Returns "" on success, else a
// short reason.
std::string KeepUnsavedImage(const std::filesystem::path& path, const MaskRows& rows,
                             HotSpot hotSpot);

}  // namespace glyph
