// Choosing between the durable replace and the protected in-place write for one file.
#include "storage/safe_file_writer.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "storage/durable_replace.h"
#include "storage/file_target.h"
#include "storage/in_place_write.h"

namespace glyph {

namespace {

namespace fs = std::filesystem;

// A rename replaces the inode: other links keep the old bytes, and an ACL or any
// other extended attribute would be lost. A file system without extended attributes
// has none to lose.
bool RenameKeepsTheFile(const FileTarget& target) {
    if (target.info.st_nlink != 1) {
        return false;
    }
    // By name: the target is the file the kernel opened, in a folder checked to hold
    // it, and the name is not a link.
    const ssize_t listed = listxattr(target.Path().c_str(), nullptr, 0);
    return listed == 0 || (listed < 0 && (errno == ENOTSUP || errno == ENOSYS));
}

FileError WriteResolved(FileTarget& target, std::string_view contents, SaveOutcome& outcome) {
    // A file made empty through a dangling link is new: it gets a new file's mode.
    const bool existed = target.exists && !target.madeEmpty;
    if (target.exists) {
        if (const FileError error = CheckWritable(target.folder.get(), target.name, target.info);
            error != FileError::None) {
            return error;
        }
    }
    // What an earlier save that was killed left behind goes first.
    SweepStaleTemporaries(target.folder.get());
    if (existed && !RenameKeepsTheFile(target)) {
        outcome = WriteInPlaceProtected(target, contents);
        return outcome.error;
    }
    int error = 0;
    const mode_t mode = existed ? (target.info.st_mode & 07777) : NewFileMode();
    switch (ReplaceInFolder(target.folder.get(), target.name, contents, mode,
                            existed ? &target.info : nullptr, error)) {
        case PreparedReplacement::Route::Ready:
            return FileError::None;
        case PreparedReplacement::Route::InPlace:
            outcome = WriteInPlaceProtected(target, contents);
            return outcome.error;
        case PreparedReplacement::Route::Failed:
            break;
    }
    return FileErrorFromErrno(error, FileAction::Create);
}

}  // namespace

FileError CheckWritable(int folderFd, const std::string& name, const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
        return FileError::PathFileAccessError;
    }
    if (geteuid() == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return FileError::PathFileAccessError;
    }
    if (faccessat(folderFd, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == EROFS ? FileError::PermissionDenied : FileError::PathFileAccessError;
    }
    return FileError::None;
}

FileError CheckWritable(const fs::path& path, const struct stat& info) {
    return CheckWritable(AT_FDCWD, path.string(), info);
}

SaveOutcome SaveFileSafely(const fs::path& path, std::string_view contents) {
    FileTarget target;
    if (const int failed = ResolveTarget(path, target); failed != 0) {
        return {FileErrorFromErrno(failed, FileAction::Create), {}};
    }
    SaveOutcome outcome;
    outcome.error = WriteResolved(target, contents, outcome);
    if (outcome.error == FileError::None) {
        // Whichever way the new bytes went down, the copies of older ones are done with.
        RemoveCopiesOfOldBytes(target.Path());
    } else {
        RemoveMadeEmpty(target);
    }
    return outcome;
}

FileError WriteFileSafely(const fs::path& path, std::string_view contents) {
    return SaveFileSafely(path, contents).error;
}

}  // namespace glyph
