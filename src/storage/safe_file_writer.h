// Saving a file so that a failure never destroys what was there before.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "storage/file_errors.h"
#include "storage/in_place_write.h"

namespace glyph {

// Writes contents to path; through a symbolic link the link's target is written and
// the link stays, the link followed by the kernel's own rules for this user (any error
// on the way refuses the save). A new name, or a file that renaming would leave the same file (one
// link, the saver's owner and group, no extended attribute or ACL), gets a temporary
// file beside it, flushed and renamed over the name. Any other existing file, or one
// in a directory that takes no new file, is written in place through
// WriteInPlaceProtected. Names that are not regular files, and files the user may not
// write, are refused. Returns FileError::None or the error; on an error the old file
// holds its old bytes and no temporary file is left. Temporary files that a killed
// save left in the directory are removed first.
[[nodiscard]] FileError WriteFileSafely(const std::filesystem::path& path,
                                        std::string_view contents);

// The same, also naming where a failed in-place write that could not put the old bytes
// back left them, so that the message can say so.
[[nodiscard]] SaveOutcome SaveFileSafely(const std::filesystem::path& path,
                                         std::string_view contents);

// Whether an existing file may be written: by what the user may really do, and for
// root, whose access ignores the mode, only when some write bit is set, as a file with
// DOS's read-only attribute was refused to everyone.
FileError CheckWritable(const std::filesystem::path& path, const struct stat& info);
// The same for name in an open folder.
FileError CheckWritable(int folderFd, const std::string& name, const struct stat& info);

}  // namespace glyph
