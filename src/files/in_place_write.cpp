// The protected in-place write: lock, copy the old bytes beside the file, pwrite over
// them, truncate last, put everything back on any failure.
#include "files/in_place_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "files/temporary_file.h"
#include "files/unsaved_image.h"

namespace glyph {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBackupSuffix = ".glyphmonger-old";
constexpr int kBackupAttempts = 9;
constexpr size_t kNameMax = 255;
constexpr size_t kCopyChunk = 64 * 1024;

// A mark of a whole name ("~" and its FNV-1a hash), for copies whose names would
// otherwise be alike.
std::string MarkOf(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    char mark[10] = {};
    std::snprintf(mark, sizeof mark, "~%08x", static_cast<unsigned>(hash));
    return mark;
}

std::string CopySuffix(int attempt) {
    std::string suffix(kBackupSuffix);
    if (attempt > 1) {
        suffix += "-" + std::to_string(attempt);
    }
    return suffix;
}

// name followed by suffix, the name cut at the start of a UTF-8 character where both
// would pass the file system's limit.
std::string FittedName(std::string name, const std::string& suffix) {
    if (name.size() + suffix.size() > kNameMax) {
        size_t keep = kNameMax - suffix.size();
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
            --keep;
        }
        name.resize(keep);
    }
    return name + suffix;
}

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

// Reads count bytes at offset into into; 0 or the errno of the failure (a file that
// is shorter than its size said is an I/O error).
int ReadAllAt(int fd, std::string& into, size_t count, off_t offset) {
    into.resize(count);
    size_t done = 0;
    while (done < count) {
        const ssize_t got =
            pread(fd, into.data() + done, count - done, offset + static_cast<off_t>(done));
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

// Copies the first size bytes of one file over the start of another, a piece at a
// time, so that a large file needs no room in memory.
int CopyBytes(int from, int to, off_t size) {
    std::string piece;
    for (off_t offset = 0; offset < size;) {
        const auto count = static_cast<size_t>(std::min<off_t>(size - offset, kCopyChunk));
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

// fsync, where a file system that cannot sync (EINVAL) has nothing to wait for.
int Sync(int fd) {
    return fsync(fd) != 0 && errno != EINVAL ? errno : 0;
}

void SyncDirectory(const fs::path& directory) {
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Takes the file's lock, waiting a few seconds for another save of the same file; a
// file system without locks is written unlocked, as before locks existed.
int Lock(int fd) {
    constexpr int kTries = 300;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return 0;
        }
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) {
            return 0;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return errno;
        }
        const struct timespec pause = {0, 10'000'000};
        nanosleep(&pause, nullptr);
    }
    return EWOULDBLOCK;
}

fs::path DirectoryOf(const fs::path& path) {
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// The copy of the old bytes beside the file, open so that they can be put back.
struct Backup {
    TemporaryFile file;
    fs::path name;  // empty when there is none
};

enum class BackupResult { Made, DirectoryClosed, Failed };

// Copies the old bytes into the open copy and flushes them; 0 or the errno.
int FillCopy(int fd, const struct stat& info, Backup& backup) {
    // The copy belongs to the file's owner, where the owner can be given, and only the
    // owner may read it: it holds the file's bytes, and the file's mode bits alone do
    // not say who may read them (an access list can shut out a user they let in).
    if (fchown(backup.file.fd(), info.st_uid, info.st_gid) != 0) {
        errno = 0;
    }
    const int failed = CopyBytes(fd, backup.file.fd(), info.st_size);
    return failed != 0 ? failed : Sync(backup.file.fd());
}

// The copy for a file whose directory takes no new file, in the user's state folder,
// once it is checked to be the user's alone (0700, not a link), so that nobody else can
// reach the copy or steer it elsewhere. Without a state folder the old bytes stay in
// memory only: a failure can still put them back, a kill cannot be guarded against.
BackupResult MakeBackupInStateFolder(int fd, const struct stat& info, const fs::path& path,
                                     Backup& backup, int& failed) {
    int folderFd = -1;
    if (!OpenStateFolder(folderFd).empty()) {
        return BackupResult::DirectoryClosed;
    }
    close(folderFd);
    const fs::path folder = StateFolder();
    failed = backup.file.Create(folder, 0600);
    if (failed == 0) {
        failed = FillCopy(fd, info, backup);
    }
    for (int attempt = 1; failed == 0 && attempt <= kBackupAttempts; ++attempt) {
        const fs::path name = StateBackupName(path, attempt);
        const int linked = name.empty() ? ENOENT : backup.file.LinkAs(name);
        if (linked == 0) {
            backup.name = name;
            SyncDirectory(folder);
            return BackupResult::Made;
        }
        if (linked != EEXIST) {
            break;
        }
    }
    // The state folder would not take it either: the old bytes stay in memory.
    return BackupResult::DirectoryClosed;
}

// Copies the old bytes into a new file, flushes it and only then gives it its name, so
// that the name never holds less than the whole old file.
BackupResult MakeBackup(int fd, const struct stat& info, const fs::path& path, Backup& backup,
                        int& failed) {
    const fs::path directory = DirectoryOf(path);
    failed = backup.file.Create(directory, 0600);
    if (failed == EACCES || failed == EPERM || failed == EROFS) {
        return MakeBackupInStateFolder(fd, info, path, backup, failed);
    }
    if (failed != 0) {
        return BackupResult::Failed;
    }
    failed = FillCopy(fd, info, backup);
    if (failed != 0) {
        return BackupResult::Failed;
    }
    for (int attempt = 1; attempt <= kBackupAttempts; ++attempt) {
        const fs::path name = BackupName(path, attempt);
        failed = backup.file.LinkAs(name);
        if (failed == 0) {
            backup.name = name;
            SyncDirectory(directory);
            return BackupResult::Made;
        }
        if (failed != EEXIST) {
            return BackupResult::Failed;
        }
    }
    return BackupResult::Failed;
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
        if (const int failed = Sync(fd); failed != 0) {
            return failed;
        }
    }
    return 0;
}

// Puts every old byte and the old length back, from the copy beside the file or, where
// there is none, from memory; 0 once that is on the disk.
int Restore(int fd, const Backup& backup, const std::string& oldBytes, off_t oldSize) {
    int failed = backup.name.empty() ? WriteAllAt(fd, oldBytes, 0)
                                     : CopyBytes(backup.file.fd(), fd, oldSize);
    if (failed == 0 && ftruncate(fd, oldSize) != 0) {
        failed = errno;
    }
    return failed != 0 ? failed : Sync(fd);
}

// Once the new bytes are down, the copies of older bytes are done with: this save's,
// and those that a killed save of the same name left, which stood for the bytes that
// save was replacing.
void RemoveBackups(const fs::path& path) {
    bool removed = false;
    for (int attempt = 1; attempt <= kBackupAttempts; ++attempt) {
        const fs::path name = BackupName(path, attempt);
        struct stat info {};
        if (lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            removed = unlink(name.c_str()) == 0 || removed;
        }
        // A copy the state folder holds for a directory that took none.
        const fs::path kept = StateBackupName(path, attempt);
        if (!kept.empty() && lstat(kept.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            unlink(kept.c_str());
        }
    }
    if (removed) {
        SyncDirectory(DirectoryOf(path));
    }
}

}  // namespace

fs::path StateBackupName(const fs::path& path, int attempt) {
    const fs::path folder = StateFolder();
    std::error_code code;
    const fs::path whole = fs::weakly_canonical(fs::absolute(path, code), code);
    if (folder.empty() || code || attempt < 1 || attempt > kBackupAttempts) {
        return {};
    }
    // The file's name with the whole path's mark before the suffix.
    return folder /
           FittedName(path.filename().string(), MarkOf(whole.string()) + CopySuffix(attempt));
}

std::vector<fs::path> CopiesOfOldBytes(const fs::path& path) {
    std::vector<fs::path> found;
    for (int attempt = 1; attempt <= kBackupAttempts; ++attempt) {
        for (const fs::path& name : {BackupName(path, attempt), StateBackupName(path, attempt)}) {
            struct stat info {};
            if (!name.empty() && lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
                found.push_back(name);
            }
        }
    }
    return found;
}

fs::path BackupName(const fs::path& path, int attempt) {
    if (attempt < 1 || attempt > kBackupAttempts) {
        return {};
    }
    const std::string name = path.filename().string();
    std::string suffix = CopySuffix(attempt);
    if (name.size() + suffix.size() > kNameMax) {
        // Two long names that share their first bytes must not share a copy, or the save
        // of one would remove the other's: the cut name carries a mark of the whole.
        suffix = MarkOf(name) + suffix;
    }
    return path.parent_path() / FittedName(name, suffix);
}

SaveOutcome WriteInPlaceProtected(const fs::path& path, std::string_view contents) {
    // No O_TRUNC: until the new bytes are flushed, the old ones are what the file holds.
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return {FileErrorFromErrno(errno, FileAction::Create), {}};
    }
    auto finish = [fd](SaveOutcome outcome) {
        // Closing the file also gives up its lock.
        close(fd);
        return outcome;
    };
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return finish({FileError::PathFileAccessError, {}});
    }
    if (const int failed = Lock(fd); failed != 0) {
        // Another program holds the file: a lock violation, as on a shared DOS disk.
        return finish({failed == EWOULDBLOCK ? FileError::PermissionDenied
                                             : FileErrorFromErrno(failed, FileAction::Write),
                       {}});
    }
    // The size may have changed while another save held the lock.
    if (fstat(fd, &info) != 0) {
        return finish({FileErrorFromErrno(errno, FileAction::Write), {}});
    }

    Backup backup;
    std::string oldBytes;
    int failed = 0;
    switch (MakeBackup(fd, info, path, backup, failed)) {
        case BackupResult::Made:
            break;
        case BackupResult::DirectoryClosed:
            failed = ReadAllAt(fd, oldBytes, static_cast<size_t>(info.st_size), 0);
            if (failed != 0) {
                return finish({FileErrorFromErrno(failed, FileAction::Write), {}});
            }
            break;
        case BackupResult::Failed:
            // The file has not been touched.
            return finish({failed == EEXIST ? FileError::TooManyFiles
                                            : FileErrorFromErrno(failed, FileAction::Write),
                           {}});
    }

    failed = Replace(fd, contents, info.st_size);
    SaveOutcome outcome;
    if (failed != 0) {
        outcome.error = FileErrorFromErrno(failed, FileAction::Write);
        if (Restore(fd, backup, oldBytes, info.st_size) != 0) {
            // The file may now hold neither; the whole old file stays beside it.
            outcome.oldBytesKeptIn = backup.name;
            return finish(outcome);
        }
    }
    if (outcome.error == FileError::None) {
        RemoveBackups(path);
    } else if (!backup.name.empty()) {
        unlink(backup.name.c_str());
        SyncDirectory(DirectoryOf(path));
    }
    return finish(outcome);
}

}  // namespace glyph
