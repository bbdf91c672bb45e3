// The user's private state folder, where the kept image and the copies of old bytes
// of files in folders that take none wait.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace glyph {

// $XDG_STATE_HOME/glyphmonger/unsaved.BIN, or ~/.local/state/glyphmonger/unsaved.BIN
// when XDG_STATE_HOME is unset, empty or relative (as the base directory rules say).
// Empty when neither gives an absolute directory.
std::filesystem::path UnsavedImagePath(std::string_view stateHome, std::string_view home);
// UnsavedImagePath from this process's environment: XDG_STATE_HOME, and HOME or, when
// HOME is unset, the password database's home as the shell takes it.
std::filesystem::path KeptImagePath();
// The user's state folder, where the kept image goes (KeptImagePath's folder); empty
// when none is named.
std::filesystem::path StateFolder();

// Opens folder as a private one: made with mode 0700 when missing (and so are the
// missing folders above it, whose links are followed: where the state lives is the
// user's choice), refused when it is a symbolic link, not a directory, owned by
// someone else or writable by others, since whoever may write into it could steer
// what is written there. Returns "" with fdOut open on it (the caller closes it),
// else the reason.
[[nodiscard]] std::string OpenPrivateFolder(const std::filesystem::path& folder, int& fdOut);
// OpenPrivateFolder of StateFolder().
[[nodiscard]] std::string OpenStateFolder(int& fdOut);

}  // namespace glyph
