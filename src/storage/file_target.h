// Where a save goes, found the way the kernel finds it for this user.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "storage/descriptor.h"

namespace glyph {

// The file a name leads to, as an open folder and a name in it. A symbolic link is
// followed by the kernel, with every rule it applies to this user (a link another user
// planted in a sticky folder is refused where the kernel refuses it), and the folder
// and name are those of what it opened, checked to be the same file.
struct FileTarget {
    OwnedDescriptor folder;
    // The folder as it is named; empty for the working folder, so that names the user
    // sees are as short as those they typed.
    std::filesystem::path folderPath;
    std::string name;
    bool exists = false;
    struct stat info {};
    // The file did not exist and was made empty through a dangling link, so that the
    // kernel's rules were applied; a failed save removes it again.
    bool madeEmpty = false;

    [[nodiscard]] std::filesystem::path Path() const { return folderPath / name; }
};

// Finds the target of path; 0 or the errno that refuses the save. Any error while
// following a link refuses it: the link is never replaced by a file.
[[nodiscard]] int ResolveTarget(const std::filesystem::path& path, FileTarget& target);

// Removes the file a failed save made through a dangling link, when the name still
// holds that empty file.
void RemoveMadeEmpty(const FileTarget& target);

}  // namespace glyph
