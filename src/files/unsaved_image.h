// Keeping the image the user would otherwise lose when the editor ends unsaved.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/pointer_image.h"

namespace glyph {

// $XDG_STATE_HOME/glyphmonger/unsaved.BIN, or ~/.local/state/glyphmonger/unsaved.BIN
// when XDG_STATE_HOME is unset, empty or relative (as the base directory rules say).
// Empty when neither gives an absolute directory.
std::filesystem::path UnsavedImagePath(std::string_view stateHome, std::string_view home);

// Writes the image in the binary format (its hot-spot line too, when the hot spot is
// not 1, 1) to path, so that a reader sees the image before or the new one, never
// half of one. Returns "" on success, else a short reason.
//
// An absolute path names a file in a state folder, which must be the user's alone:
// the folder is made with mode 0700 when it is missing (and so are the missing
// folders above it), and it is refused when it is a symbolic link, not a directory,
// owned by someone else or writable by others, since whoever may write into it could
// have the image written where they chose. The file itself is written fresh and
// renamed over the name, so a link planted at the name is replaced, never followed.
// A relative path names a file in the working folder, written as a save is (the web
// page keeps its image beside the user's files, in a folder only the page reaches).
// UnsavedImagePath from this process's environment: XDG_STATE_HOME, and HOME or, when
// HOME is unset, the password database's home as the shell takes it.
std::filesystem::path KeptImagePath();
// The user's state folder, where the kept image goes (KeptImagePath's folder); empty
// when none is named.
std::filesystem::path StateFolder();
// Opens the state folder as the kept image's is opened: made 0700 when missing, and
// refused for the same reasons. Returns "" with fdOut open on it (the caller closes
// it), else the reason.
[[nodiscard]] std::string OpenStateFolder(int& fdOut);

[[nodiscard]] std::string KeepUnsavedImage(const std::filesystem::path& path,
                                           const PointerImage& image);

}  // namespace glyph
