// pwrite and pread at explicit offsets, so that one loop serves new files, the
// in-place write and the copies of old bytes alike.
#include "storage/write_loop.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace glyph {

namespace {
// Bounds the memory a copy takes whatever the file's size: 150 KiB goes as pieces of 64, 64 and 22
// KiB.
constexpr size_t kCopyChunk = 64 * 1024;
}  // namespace

int WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote =
            pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (wrote < 0) {
            // A signal came before any byte was written, so done still stands and the same range
            // is asked for again.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A result of 0 sets no errno, so the code is named here; returning errno could hand back
        // a stale value, even 0, which callers take for success.
        if (wrote == 0) {
            return ENOSPC;
        }
        // A short write is no failure: if 4 of 10 bytes went out, the next turn writes the other
        // 6, from 4 further on in both the buffer and the file.
        done += static_cast<size_t>(wrote);
    }
    return 0;
}

int ReadAllAt(int fd, std::string& into, size_t count, off_t offset) {
    into.resize(count);
    size_t done = 0;
    while (done < count) {
        const ssize_t got =
            pread(fd, into.data() + done, count - done, offset + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return EIO;
        }
        done += static_cast<size_t>(got);
    }
    return 0;
}

int CopyBytes(int from, int to, off_t size) {
    std::string piece;
    for (off_t offset = 0; offset < size;) {
        const auto count = static_cast<size_t>(std::min<off_t>(size - offset, kCopyChunk));
        // ReadAllAt sizes piece to exactly count, so the write below sends no leftover bytes when
        // the last piece is shorter than the one before.
        if (const int failed = ReadAllAt(from, piece, count, offset); failed != 0) {
            return failed;
        }
        if (const int failed = WriteAllAt(to, piece, offset); failed != 0) {
            return failed;
        }
        offset += static_cast<off_t>(count);
    }
    return 0;
}

int SyncFile(int fd) {
    return fsync(fd) != 0 && errno != EINVAL ? errno : 0;
}

void SyncFolder(int folderFd) {
    if (folderFd >= 0) {
        fsync(folderFd);
    }
}

}  // namespace glyph
