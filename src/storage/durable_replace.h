// The one durable replace: a temporary file in the open folder, written, flushed,
// renamed over the name, and the folder flushed.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "storage/temporary_file.h"

namespace glyph {

// The mode a new file gets: 0666 less the umask.
[[nodiscard]] mode_t NewFileMode();

// A file's new bytes written and flushed beside its name, ready to replace it. A set
// of files prepares every member before the first one replaces anything.
class PreparedReplacement {
  public:
    // What Prepare found: the bytes are ready, the folder takes no new file (or the
    // new file could not be given the old one's owner), so the old file must be
    // written in place, or an error.
    enum class Route { Ready, InPlace, Failed };

    // Writes bytes into a temporary file in the folder with the given mode and, when
    // existing is given, the old file's owner and group. Where the file system cannot
    // set a mode (FAT), the file keeps the one it has. error is the errno on Failed.
    Route Prepare(int folderFd, std::string name, std::string_view bytes, mode_t mode,
                  const struct stat* existing, int& error);
    // Renames the prepared file over its name; 0 or the errno. The caller flushes the
    // folder once all of a set is renamed.
    [[nodiscard]] int Commit();
    // Whether a failed Commit means the old file must be written in place (a sticky
    // folder refuses to replace another user's file by rename).
    [[nodiscard]] bool CommitNeedsInPlace(int error) const;

  private:
    TemporaryFile file_;
    std::string name_;
    bool existed_ = false;
};

// Prepare and Commit of one file, with the folder flushed after the rename. Returns InPlace or Failed (with error)
// as Prepare does, and Ready once the new file has the name; failedAtRename, when
// given, says whether a failure came from the rename (what stands at the name) rather
// than from the new file.
PreparedReplacement::Route ReplaceInFolder(int folderFd, const std::string& name,
                                           std::string_view bytes, mode_t mode,
                                           const struct stat* existing, int& error,
                                           bool* failedAtRename = nullptr);

// Makes name in the open folder a symbolic link to target in one step, replacing what
// stood there: the new link is made under a temporary name and renamed over it, so
// that the name is never missing. 0 or the errno.
[[nodiscard]] int ReplaceWithLink(int folderFd, const std::string& name, const std::string& target);

}  // namespace glyph
