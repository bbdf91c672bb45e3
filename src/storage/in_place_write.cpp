// The protected in-place write: lock, copy the old bytes beside the file, pwrite over
// them, truncate last, put everything back on any failure.
#include "storage/in_place_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "storage/descriptor.h"
#include "storage/state_folder.h"
#include "storage/temporary_file.h"
#include "storage/write_loop.h"

namespace glyph {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBackupSuffix = ".glyphmonger-old";
constexpr int kBackupAttempts = 9;
constexpr size_t kNameMax = 255;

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

// The copy of the old bytes, open so that they can be put back, and its name.
struct Backup {
    TemporaryFile file;
    fs::path name;
};

// Copies the old bytes into the open copy and flushes them; 0 or the errno.
int FillCopy(int fd, const struct stat& info, Backup& backup) {
    // The copy belongs to the file's owner, where the owner can be given, and only the
    // owner may read it: it holds the file's bytes, and the file's mode bits alone do
    // not say who may read them (an access list can shut out a user they let in).
    static_cast<void>(fchown(backup.file.fd(), info.st_uid, info.st_gid));
    const int failed = CopyBytes(fd, backup.file.fd(), info.st_size);
    return failed != 0 ? failed : SyncFile(backup.file.fd());
}

// Makes the copy in the open folder: the old bytes into a new file, flushed, and only
// then given the first free of the names nameOf gives, so that the name never holds
// less than the whole old file. 0, EEXIST when every name is taken, or the errno.
template <typename NameOf>
int MakeCopyIn(int folderFd, int fd, const struct stat& info, NameOf nameOf, Backup& backup) {
    if (const int failed = backup.file.Create(folderFd, 0600); failed != 0) {
        return failed;
    }
    if (const int failed = FillCopy(fd, info, backup); failed != 0) {
        return failed;
    }
    for (int attempt = 1; attempt <= kBackupAttempts; ++attempt) {
        const fs::path name = nameOf(attempt);
        if (name.empty()) {
            return ENOENT;
        }
        const int failed = backup.file.LinkAs(name.filename().string());
        if (failed == 0) {
            backup.name = name;
            SyncFolder(folderFd);
            return 0;
        }
        if (failed != EEXIST) {
            return failed;
        }
    }
    return EEXIST;
}

// The copy beside the file or, when its folder takes no new file, in the user's state
// folder, once that is checked to be the user's alone. A copy that cannot be made in
// either refuses the save: without it a kill in the middle would leave the file mixed.
int MakeBackup(const FileTarget& target, int fd, const struct stat& info, Backup& backup) {
    const fs::path path = target.Path();
    const int failed = MakeCopyIn(target.folder.get(), fd, info,
                                  [&](int attempt) { return BackupName(path, attempt); }, backup);
    if (failed != EACCES && failed != EPERM && failed != EROFS) {
        return failed;
    }
    int folderFd = -1;
    if (!OpenStateFolder(folderFd).empty()) {
        return failed;
    }
    const OwnedDescriptor stateFolder(folderFd);
    SweepStaleTemporaries(stateFolder.get());
    static_cast<void>(backup.file.Close());
    backup.name.clear();
    return MakeCopyIn(stateFolder.get(), fd, info,
                      [&](int attempt) { return StateBackupName(path, attempt); }, backup);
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
        if (const int failed = SyncFile(fd); failed != 0) {
            return failed;
        }
    }
    return 0;
}

// Puts every old byte and the old length back from the copy; 0 once that is on the
// disk.
int Restore(int fd, const Backup& backup, off_t oldSize) {
    int failed = CopyBytes(backup.file.fd(), fd, oldSize);
    if (failed == 0 && ftruncate(fd, oldSize) != 0) {
        failed = errno;
    }
    return failed != 0 ? failed : SyncFile(fd);
}

}  // namespace

// Once the new bytes are down, the copies of older bytes are done with: this save's,
// and those that a killed save of the same name left, which stood for the bytes that
// save was replacing.
void RemoveCopiesOfOldBytes(const fs::path& path) {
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
        const OwnedDescriptor folder(open(
            (path.parent_path().empty() ? fs::path(".") : path.parent_path()).c_str(),
            O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        SyncFolder(folder.get());
    }
}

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

int CopyOldBytes(const FileTarget& target, fs::path& copyName) {
    const OwnedDescriptor file(openat(target.folder.get(), target.name.c_str(),
                                      O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    struct stat info {};
    if (!file.valid() || fstat(file.get(), &info) != 0) {
        return errno;
    }
    Backup backup;
    if (const int failed = MakeBackup(target, file.get(), info, backup); failed != 0) {
        return failed;
    }
    copyName = backup.name;
    return 0;
}

SaveOutcome WriteInPlaceProtected(const FileTarget& target, std::string_view contents) {
    // No O_TRUNC: until the new bytes are flushed, the old ones are what the file holds.
    const OwnedDescriptor file(openat(target.folder.get(), target.name.c_str(),
                                      O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (!file.valid()) {
        return {FileErrorFromErrno(errno, FileAction::Create), {}};
    }
    const int fd = file.get();
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_ino != target.info.st_ino ||
        info.st_dev != target.info.st_dev) {
        return {FileError::PathFileAccessError, {}};
    }
    if (const int failed = Lock(fd); failed != 0) {
        // Another program holds the file: a lock violation, as on a shared DOS disk.
        return {failed == EWOULDBLOCK ? FileError::PermissionDenied
                                      : FileErrorFromErrno(failed, FileAction::Write),
                {}};
    }
    // The size may have changed while another save held the lock.
    if (fstat(fd, &info) != 0) {
        return {FileErrorFromErrno(errno, FileAction::Write), {}};
    }
    Backup backup;
    if (const int failed = MakeBackup(target, fd, info, backup); failed != 0) {
        // The file has not been touched.
        return {failed == EEXIST ? FileError::TooManyFiles
                                 : FileErrorFromErrno(failed, FileAction::Write),
                {}};
    }
    const fs::path path = target.Path();
    SaveOutcome outcome;
    if (const int failed = Replace(fd, contents, info.st_size); failed != 0) {
        outcome.error = FileErrorFromErrno(failed, FileAction::Write);
        if (Restore(fd, backup, info.st_size) != 0) {
            // The file may now hold neither; the whole old file stays in the copy.
            outcome.oldBytesKeptIn = backup.name;
            return outcome;
        }
        unlink(backup.name.c_str());
        return outcome;
    }
    RemoveCopiesOfOldBytes(path);
    return outcome;
}

}  // namespace glyph
