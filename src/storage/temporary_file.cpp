// Unnamed temporary files where the file system has them, locked named ones where it
// does not, and the sweep of the named ones a killed save left.
#include "storage/temporary_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace glyph {

namespace {

constexpr std::string_view kMark = ".glyphmonger=";
// A named temporary of a file system without locks is taken for a dead save's only
// when it is this old: no save takes an hour.
constexpr time_t kUnlockedAge = 3600;
// A temporary link lives for one rename; one this old was left by a dead run.
constexpr time_t kLinkAge = 60;

std::string SlotName(int slot) {
    char digits[4] = {};
    std::snprintf(digits, sizeof digits, "%02d", slot);
    return std::string(kMark) + digits;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A file system that has no locks answers one of these: its files are used unlocked.
bool NoLocksHere(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// Links an unnamed file's descriptor to a name: through /proc, which any user may do
// for a file they made, or, without /proc, by the descriptor itself.
int LinkDescriptor(int fd, int folderFd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    if (errno != ENOENT || access("/proc/self/fd", F_OK) == 0) {
        return errno;
    }
    return linkat(fd, "", folderFd, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// Gives a named file a second name without replacing one; where the file system has
// no hard links (FAT), a rename after looking.
int MoveWithoutReplacing(int folderFd, const std::string& from, const std::string& to) {
    if (linkat(folderFd, from.c_str(), folderFd, to.c_str(), 0) == 0) {
        unlinkat(folderFd, from.c_str(), 0);
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS) {
        return errno;
    }
    struct stat existing {};
    if (fstatat(folderFd, to.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        return EEXIST;
    }
    if (errno != ENOENT) {
        return errno;
    }
    return renameat(folderFd, from.c_str(), folderFd, to.c_str()) == 0 ? 0 : errno;
}

// The first slot tried differs between processes, so that saves running side by side
// rarely meet.
int FirstSlot() {
    return static_cast<int>(static_cast<unsigned>(getpid()) % kTemporarySlots);
}

}  // namespace

bool IsTemporaryName(std::string_view name) {
    for (int slot = 0; slot < kTemporarySlots; ++slot) {
        if (name == SlotName(slot)) {
            return true;
        }
    }
    return false;
}

TemporaryFile::~TemporaryFile() {
    static_cast<void>(Close());
}

int TemporaryFile::Create(int folderFd, mode_t mode) {
    folder_ = OwnedDescriptor(fcntl(folderFd, F_DUPFD_CLOEXEC, 0));
    if (!folder_.valid()) {
        return errno;
    }
    OwnedDescriptor unnamed(openat(folderFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
    struct stat made {};
    if (unnamed.valid() && fstat(unnamed.get(), &made) == 0 && S_ISREG(made.st_mode)) {
        file_ = std::move(unnamed);
        // No sweep can see a file without a name; the lock guards the moment it has one.
        flock(file_.get(), LOCK_EX | LOCK_NB);
        return 0;
    }
    // A system that ignores the flag opens the folder itself; older kernels answer
    // EISDIR, file systems without unnamed files EOPNOTSUPP.
    if (!unnamed.valid() && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL &&
        errno != ENOSYS) {
        return errno;
    }
    unnamed.CloseNow();
    const int first = FirstSlot();
    for (int step = 0; step < kTemporarySlots; ++step) {
        const std::string name = SlotName((first + step) % kTemporarySlots);
        OwnedDescriptor fd(
            openat(folderFd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!fd.valid()) {
            if (errno == EEXIST) {
                continue;
            }
            return errno;
        }
        if (flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && !NoLocksHere(errno)) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                // A sweep took the file between its making and the lock; the sweep
                // removes the name.
                continue;
            }
            unlinkat(folderFd, name.c_str(), 0);
            return error;
        }
        // A sweep may have removed the name before the lock, and another save made it
        // again: the name must still be this file.
        struct stat opened {};
        struct stat named {};
        if (fstat(fd.get(), &opened) != 0 ||
            fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            unlinkat(folderFd, name.c_str(), 0);
            return error;
        }
        if (!SameFile(opened, named)) {
            continue;
        }
        file_ = std::move(fd);
        temporaryName_ = name;
        return 0;
    }
    return EEXIST;
}

int TemporaryFile::Name() {
    if (!temporaryName_.empty()) {
        return 0;
    }
    const int first = FirstSlot();
    for (int step = 0; step < kTemporarySlots; ++step) {
        const std::string name = SlotName((first + step) % kTemporarySlots);
        const int failed = LinkDescriptor(file_.get(), folder_.get(), name);
        if (failed == 0) {
            temporaryName_ = name;
            return 0;
        }
        if (failed != EEXIST) {
            return failed;
        }
    }
    return EEXIST;
}

int TemporaryFile::LinkAs(const std::string& name) {
    const int failed = temporaryName_.empty()
                           ? LinkDescriptor(file_.get(), folder_.get(), name)
                           : MoveWithoutReplacing(folder_.get(), temporaryName_, name);
    if (failed == 0) {
        temporaryName_.clear();
    }
    return failed;
}

int TemporaryFile::RenameOver(const std::string& name) {
    if (const int failed = Name(); failed != 0) {
        return failed;
    }
    if (renameat(folder_.get(), temporaryName_.c_str(), folder_.get(), name.c_str()) != 0) {
        return errno;
    }
    temporaryName_.clear();
    return 0;
}

int TemporaryFile::Close() {
    if (!temporaryName_.empty()) {
        unlinkat(folder_.get(), temporaryName_.c_str(), 0);
        temporaryName_.clear();
    }
    const bool open = file_.valid();
    return open && file_.CloseNow() != 0 && errno != EINTR ? errno : 0;
}

int MakeTemporaryLink(int folderFd, const std::string& target, std::string& name) {
    const int first = FirstSlot();
    for (int step = 0; step < kTemporarySlots; ++step) {
        name = SlotName((first + step) % kTemporarySlots);
        if (symlinkat(target.c_str(), folderFd, name.c_str()) == 0) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

void SweepStaleTemporaries(int folderFd) {
    const uid_t me = geteuid();
    const time_t now = time(nullptr);
    for (int slot = 0; slot < kTemporarySlots; ++slot) {
        const std::string name = SlotName(slot);
        struct stat link {};
        if (fstatat(folderFd, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (S_ISLNK(link.st_mode)) {
            if (link.st_uid == me && now - link.st_mtime > kLinkAge) {
                unlinkat(folderFd, name.c_str(), 0);
            }
            continue;
        }
        const OwnedDescriptor fd(openat(folderFd, name.c_str(),
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat opened {};
        if (!fd.valid() || fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_uid != me || opened.st_nlink != 1) {
            continue;
        }
        // A save holds its temporary's lock until the name is gone; a lock that can be
        // taken belongs to a save that ended without removing it.
        bool stale = flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
        if (!stale && NoLocksHere(errno)) {
            stale = now - opened.st_mtime > kUnlockedAge;
        }
        struct stat named {};
        if (stale && fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(opened, named)) {
            unlinkat(folderFd, name.c_str(), 0);
        }
    }
}

}  // namespace glyph
