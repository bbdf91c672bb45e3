// Temporary file, fsync, rename. A name that is not a regular file, or an existing
// file that is read-only (its owner-write bit off, as DOS's read-only attribute, even
// for root), is refused, so nothing can hang on a device or FIFO.
#include "files/safe_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "files/file_errors.h"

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

FileError WriteInPlace(const fs::path& target, std::string_view contents) {
    const int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return FileErrorFromErrno(errno, FileAction::Create);
    }
    FileError error = WriteAll(fd, contents);
    if (error == FileError::None && fsync(fd) != 0 && errno != EINVAL) {
        error = FileErrorFromErrno(errno, FileAction::Write);
    }
    if (close(fd) != 0 && error == FileError::None) {
        error = FileErrorFromErrno(errno, FileAction::Write);
    }
    return error;
}

}  // namespace

FileError WriteFileSafely(const fs::path& path, std::string_view contents) {
    fs::path target;
    FileError error = FileError::None;
    if (!ResolveLinks(path, target, error)) {
        return error;
    }

    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return FileErrorFromErrno(errno, FileAction::Create);
    }
    if (exists) {
        if (!S_ISREG(existing.st_mode) || (existing.st_mode & S_IWUSR) == 0 ||
            access(target.c_str(), W_OK) != 0) {
            return FileError::PathFileAccessError;
        }
    }

    fs::path directory = target.parent_path();
    if (directory.empty()) {
        directory = ".";
    }
    std::string temporary = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int createErrno = errno;
        if (exists && (createErrno == EACCES || createErrno == EPERM || createErrno == EROFS)) {
            // The directory takes no new file, but the file itself may be written.
            return createErrno == EROFS ? FileError::PermissionDenied : WriteInPlace(target, contents);
        }
        return FileErrorFromErrno(createErrno, FileAction::Create);
    }

    error = WriteAll(fd, contents);
    if (error == FileError::None) {
        const mode_t mode = exists ? (existing.st_mode & 07777) : NewFileMode();
        if (fchmod(fd, mode) != 0) {
            error = FileErrorFromErrno(errno, FileAction::Write);
        }
        if (exists && (existing.st_uid != geteuid() || existing.st_gid != getegid())) {
            // Keep the replaced file's owner where we may; when we may not, the file
            // becomes ours, as any editor's save would make it.
            if (fchown(fd, existing.st_uid, existing.st_gid) != 0) {
                errno = 0;
            }
        }
    }
    if (error == FileError::None && fsync(fd) != 0) {
        error = FileErrorFromErrno(errno, FileAction::Write);
    }
    if (close(fd) != 0 && error == FileError::None) {
        error = FileErrorFromErrno(errno, FileAction::Write);
    }
    if (error == FileError::None && rename(temporary.c_str(), target.c_str()) != 0) {
        error = FileErrorFromErrno(errno, FileAction::Create);
    }
    if (error != FileError::None) {
        unlink(temporary.c_str());
        return error;
    }
    // The rename itself reaches the disk only with the directory.
    const int directoryFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directoryFd >= 0) {
        fsync(directoryFd);
        close(directoryFd);
    }
    return FileError::None;
}

}  // namespace glyph
