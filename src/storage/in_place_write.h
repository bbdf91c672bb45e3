// Replacing a file's bytes through its own inode, with a copy of the old bytes beside
// it until the new ones are on the disk.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "storage/file_errors.h"
#include "storage/file_target.h"

namespace glyph {

// What a save did: the error, and where a failure that could not put the old bytes
// back into the file left them (empty when it did not).
struct SaveOutcome {
    FileError error = FileError::None;
    std::filesystem::path oldBytesKeptIn;
};

// Where the old bytes of path wait during an in-place write: "NAME.glyphmonger-old",
// then "-2" to "-9" after it while a killed save's copy is still there. No DOS 8.3 name
// looks like it, and one that exists is never written over. Empty past the ninth.
std::filesystem::path BackupName(const std::filesystem::path& path, int attempt);

// Where the old bytes wait when the file's directory takes no new file: the user's own
// state folder, under the file's name and a mark made from its whole path (so that
// files of one name in different folders do not share a copy). Empty without a state
// folder, or past the ninth attempt.
std::filesystem::path StateBackupName(const std::filesystem::path& path, int attempt);

// Removes the copies of path's old bytes, beside it and in the state folder: once a
// save of path has its new bytes down, whichever way it went, they stood for bytes
// that are gone.
void RemoveCopiesOfOldBytes(const std::filesystem::path& path);

// The copies of path's old bytes that saves left, beside it or in the state folder: a
// save killed in the middle leaves its copy; the next good save of path removes it.
std::vector<std::filesystem::path> CopiesOfOldBytes(const std::filesystem::path& path);

// Makes a whole copy of target's bytes under its first free copy name (beside it, or
// in the state folder when its folder takes no new file), flushed; 0 with copyName
// set, EEXIST when all nine names are taken, or the errno.
[[nodiscard]] int CopyOldBytes(const FileTarget& target, std::filesystem::path& copyName);

// Writes contents over the regular file target without truncating it first. The file
// is locked against our other saves for the whole write. A whole copy of the old bytes
// is written beside the file and flushed before its first byte changes, and removed
// once the new bytes are flushed, so that a kill at any instant leaves the old bytes
// whole in the file or beside it, or the new bytes whole in the file; the copies that
// killed saves of the same name left are removed with it. In a folder that takes no
// new file the copy goes to the state folder; where it can be made in neither, the
// save is refused and the file left alone. Any failure puts the old bytes and length
// back before it is reported; where even that fails, the copy stays and the outcome
// names it. Links, owner, group, permissions, ACLs and extended attributes stay, as
// the inode is the same.
[[nodiscard]] SaveOutcome WriteInPlaceProtected(const FileTarget& target,
                                                std::string_view contents);

}  // namespace glyph
