// The protected in-place write: pwrite over the old bytes, truncate last, restore on
// any failure.
#include "files/in_place_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace glyph {

namespace {

// Writes all of bytes at offset; 0 or the errno of the failure. A write that makes no
// progress is a full disk.
int WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote =
            pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (wrote == 0) {
            return ENOSPC;
        }
        done += static_cast<size_t>(wrote);
    }
    return 0;
}

// Reads count bytes from the start; 0 or the errno of the failure (a file that is
// shorter than its size said is an I/O error).
int ReadAllAt(int fd, std::string& into, size_t count) {
    into.assign(count, '\0');
    size_t done = 0;
    while (done < count) {
        const ssize_t got = pread(fd, into.data() + done, count - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return EIO;
        }
        done += static_cast<size_t>(got);
    }
    return 0;
}

// Puts back the covered old bytes and the old length. Rewriting bytes inside the old
// length needs no new room, so this succeeds where the new bytes did not fit.
void Restore(int fd, std::string_view oldHead, off_t oldSize) {
    WriteAllAt(fd, oldHead, 0);
    if (ftruncate(fd, oldSize) != 0) {
        errno = 0;
    }
    fsync(fd);
}

int Replace(int fd, std::string_view contents, off_t oldSize) {
    const auto newSize = static_cast<off_t>(contents.size());
    if (newSize > oldSize && fallocate(fd, 0, 0, newSize) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
        return errno;
    }
    if (const int failed = WriteAllAt(fd, contents, 0); failed != 0) {
        return failed;
    }
    if (fdatasync(fd) != 0 && errno != EINVAL) {
        return errno;
    }
    if (newSize < oldSize) {
        if (ftruncate(fd, newSize) != 0) {
            return errno;
        }
        if (fsync(fd) != 0 && errno != EINVAL) {
            return errno;
        }
    }
    return 0;
}

}  // namespace

FileError WriteInPlaceProtected(const std::filesystem::path& path, std::string_view contents) {
    // No O_TRUNC: until the new bytes are flushed, the old ones are what the file holds.
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return FileErrorFromErrno(errno, FileAction::Create);
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return FileError::PathFileAccessError;
    }
    std::string oldHead;
    const size_t covered = std::min(static_cast<size_t>(info.st_size), contents.size());
    if (const int failed = ReadAllAt(fd, oldHead, covered); failed != 0) {
        close(fd);
        return FileErrorFromErrno(failed, FileAction::Write);
    }
    int failed = Replace(fd, contents, info.st_size);
    if (failed != 0) {
        Restore(fd, oldHead, info.st_size);
    }
    if (close(fd) != 0 && failed == 0 && errno != EINTR) {
        failed = errno;
    }
    return failed == 0 ? FileError::None : FileErrorFromErrno(failed, FileAction::Write);
}

}  // namespace glyph
