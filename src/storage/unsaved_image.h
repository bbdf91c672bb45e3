// Keeping the image the user would otherwise lose when the editor ends unsaved.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "storage/state_folder.h"

namespace glyph {

// Writes the kept image's bytes to path, so that a reader sees the image before or the
// new one, never half of one. Returns "" on success, else a short reason.
//
// An absolute path names a file in a state folder, which must be the user's alone
// (OpenPrivateFolder). The file is written fresh, mode 0600, and renamed over the
// name, so a link planted at the name is replaced, never followed.
// A relative path names a file in the working folder, written as a save is (the web
// page keeps its image beside the user's files, in a folder only the page reaches).
[[nodiscard]] std::string KeepUnsavedImage(const std::filesystem::path& path,
                                           std::string_view bytes);

}  // namespace glyph
