// Choosing between the rename and the protected in-place write, and the rename itself.
#include "files/safe_file_writer.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "files/in_place_write.h"
#include "files/temporary_file.h"

namespace glyph {

namespace {

namespace fs = std::filesystem;

// Follows symbolic links by hand so that a dangling link still names where the new
// file goes.
bool ResolveLinks(fs::path path, fs::path& resolved, FileError& error) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            resolved = path;
            return true;
        }
        std::error_code code;
        const fs::path target = fs::read_symlink(path, code);
        if (code) {
            error = FileErrorFromErrno(code.value(), FileAction::Create);
            return false;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    error = FileError::BadFileName;
    return false;
}

// Writes everything or reports why not; a short write is a full disk.
FileError WriteAll(int fd, std::string_view contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t wrote = write(fd, contents.data() + done, contents.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FileErrorFromErrno(errno, FileAction::Write);
        }
        if (wrote == 0) {
            return FileError::DiskFull;
        }
        done += static_cast<size_t>(wrote);
    }
    return FileError::None;
}

mode_t NewFileMode() {
    // umask can only be read by setting it; it is put back at once.
    const mode_t mask = umask(022);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// A rename replaces the inode: other links keep the old bytes, and an ACL or any
// other extended attribute would be lost. A file system without extended attributes
// has none to lose.
bool RenameKeepsTheFile(const fs::path& target, const struct stat& existing) {
    if (existing.st_nlink != 1) {
        return false;
    }
    const ssize_t listed = listxattr(target.c_str(), nullptr, 0);
    return listed == 0 || (listed < 0 && (errno == ENOTSUP || errno == ENOSYS));
}

enum class RenameOutcome { Done, UseInPlace };

struct RenameResult {
    RenameOutcome outcome;
    FileError error;
};

// The new bytes go into a temporary file beside the target, which is flushed and only
// then renamed over it; the temporary file has no name at all where the file system
// allows, so that a kill cannot leave it behind.
RenameResult WriteByRename(const fs::path& directory, const fs::path& target,
                           const struct stat* existing, std::string_view contents) {
    const mode_t mode = existing != nullptr ? (existing->st_mode & 07777) : NewFileMode();
    TemporaryFile temporary;
    if (const int createErrno = temporary.Create(directory, 0600); createErrno != 0) {
        if (existing != nullptr && (createErrno == EACCES || createErrno == EPERM)) {
            // The directory takes no new file, but the file itself may be written.
            return {RenameOutcome::UseInPlace, FileError::None};
        }
        return {RenameOutcome::Done, FileErrorFromErrno(createErrno, FileAction::Create)};
    }
    const int fd = temporary.fd();
    if (existing != nullptr) {
        struct stat made {};
        if (fstat(fd, &made) != 0) {
            return {RenameOutcome::UseInPlace, FileError::None};
        }
        // The renamed file must keep the old one's owner and group; where we may not
        // give it them, the old inode is written instead.
        if ((made.st_uid != existing->st_uid || made.st_gid != existing->st_gid) &&
            fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            return {RenameOutcome::UseInPlace, FileError::None};
        }
    }
    FileError error = WriteAll(fd, contents);
    if (error == FileError::None && fchmod(fd, mode) != 0) {
        error = FileErrorFromErrno(errno, FileAction::Write);
    }
    if (error == FileError::None && fsync(fd) != 0) {
        error = FileErrorFromErrno(errno, FileAction::Write);
    }
    if (error != FileError::None) {
        return {RenameOutcome::Done, error};
    }
    if (const int renameErrno = temporary.RenameOver(target); renameErrno != 0) {
        // A sticky directory refuses to replace another's file by rename, where the
        // file itself may still be written.
        if (existing != nullptr && (renameErrno == EPERM || renameErrno == EACCES)) {
            return {RenameOutcome::UseInPlace, FileError::None};
        }
        return {RenameOutcome::Done, FileErrorFromErrno(renameErrno, FileAction::Create)};
    }
    // The lock is given up only now that the temporary name is gone. The bytes were
    // flushed before the rename, so what close says can change nothing now.
    static_cast<void>(temporary.Close());
    // The rename itself reaches the disk only with the directory.
    const int directoryFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd >= 0) {
        fsync(directoryFd);
        close(directoryFd);
    }
    return {RenameOutcome::Done, FileError::None};
}

}  // namespace

FileError CheckWritable(const fs::path& path, const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
        return FileError::PathFileAccessError;
    }
    if (geteuid() == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return FileError::PathFileAccessError;
    }
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno == EROFS ? FileError::PermissionDenied : FileError::PathFileAccessError;
    }
    return FileError::None;
}

SaveOutcome SaveFileSafely(const fs::path& path, std::string_view contents) {
    fs::path target;
    FileError error = FileError::None;
    if (!ResolveLinks(path, target, error)) {
        return {error, {}};
    }

    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return {FileErrorFromErrno(errno, FileAction::Create), {}};
    }
    fs::path directory = target.parent_path();
    if (directory.empty()) {
        directory = ".";
    }
    // What an earlier save that was killed left behind goes first.
    SweepStaleTemporaries(directory);
    if (exists) {
        error = CheckWritable(target, existing);
        if (error != FileError::None) {
            return {error, {}};
        }
        if (!RenameKeepsTheFile(target, existing)) {
            return WriteInPlaceProtected(target, contents);
        }
    }

    const RenameResult result =
        WriteByRename(directory, target, exists ? &existing : nullptr, contents);
    if (result.outcome == RenameOutcome::UseInPlace) {
        return WriteInPlaceProtected(target, contents);
    }
    return {result.error, {}};
}

FileError WriteFileSafely(const fs::path& path, std::string_view contents) {
    return SaveFileSafely(path, contents).error;
}

}  // namespace glyph
