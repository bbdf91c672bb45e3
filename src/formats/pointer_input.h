// Reading a pointer file whole, but never more than any pointer file can be.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace glyph {

// The largest input any reader takes, glyphconv's and the editor's load alike: every
// pointer file, of every format, is far smaller, and a bound keeps peak memory the same
// whatever is handed in.
inline constexpr size_t kInputLimitBytes = 16 * 1024 * 1024;

// The bytes of the regular file at path, or nothing with error set ("NAME: what is
// wrong"). Plain system calls, not streams: the browser build carries this code, and
// streams would be a third of its size.
[[nodiscard]] std::optional<std::string> ReadBoundedFile(const std::string& path,
                                                         std::string& error);

// What ReadBoundedFile says of input beyond the bound.
std::string InputLimitMessage(const std::string& name);

// The mask file beside an X bitmap: NAME_mask, NAMEmsk or NAMEMask with the bitmap's
// own extension, the first that exists; nothing when none does.
std::optional<std::string> FindXBitmapMask(const std::string& path);

}  // namespace glyph
