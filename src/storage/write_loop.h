// The one loop that writes, reads and copies bytes, and the one flush of a file and of
// a folder. Each returns 0 or the errno of the failure.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace glyph {

// Writes all of bytes at offset. A write that makes no progress is a full disk
// (ENOSPC), never a reason to try again.
[[nodiscard]] int WriteAllAt(int fd, std::string_view bytes, off_t offset);

// Reads count bytes at offset; a file shorter than that is an I/O error (EIO).
[[nodiscard]] int ReadAllAt(int fd, std::string& into, size_t count, off_t offset);

// Copies the first size bytes of one file over the start of another, a piece at a
// time, so that a large file needs no room in memory.
[[nodiscard]] int CopyBytes(int from, int to, off_t size);

// fsync, where a file system that cannot sync (EINVAL) has nothing to wait for.
[[nodiscard]] int SyncFile(int fd);

// Flushes a folder's entries, so that a rename or a new name in it is on the disk. A
// folder that cannot be flushed is no error: its files are.
void SyncFolder(int folderFd);

}  // namespace glyph
