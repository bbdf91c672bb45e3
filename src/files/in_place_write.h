// Replacing a file's bytes through its own inode, keeping the old bytes until the new
// ones are on the disk.
#pragma once

#include <filesystem>
#include <string_view>

#include "files/file_errors.h"

namespace glyph {

// Writes contents over the regular file at path without truncating it first: the
// old bytes that the new ones cover are kept in memory, the room for a longer file is
// reserved before anything is written, and the old length is cut only once the new
// bytes are flushed. Any failure puts the old bytes and length back before it is
// reported. Links, owner, group, permissions, ACLs and extended attributes stay, as
// the inode is the same.
FileError WriteInPlaceProtected(const std::filesystem::path& path, std::string_view contents);

}  // namespace glyph
