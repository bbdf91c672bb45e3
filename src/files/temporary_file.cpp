// Unnamed temporary files where the file system has them, locked named ones where it
// does not, and the sweep of the named ones a killed save left.
#include "files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

namespace glyph {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = ".glyphmonger-";
constexpr size_t kRandomLength = 6;
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Six letters or digits, as mkstemp makes them; the clock and the process id stand in
// where /dev/urandom cannot be read.
std::string RandomName() {
    unsigned char bytes[kRandomLength] = {};
    const int source = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    const bool gotRandom =
        source >= 0 && read(source, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes);
    if (source >= 0) {
        close(source);
    }
    if (!gotRandom) {
        struct timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        uint64_t mixed =
            static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(getpid()) << 16);
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(mixed);
            mixed = mixed * 6364136223846793005ULL + 1442695040888963407ULL;
            mixed ^= mixed >> 29;
        }
    }
    std::string name(kPrefix);
    for (unsigned char byte : bytes) {
        name += kLetters[byte % kLetters.size()];
    }
    return name;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Links an unnamed file's descriptor to a name: through /proc, which any user may do
// for a file they made, or, without /proc, by the descriptor itself.
int LinkDescriptor(int fd, const fs::path& target) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    if (errno != ENOENT || access("/proc/self/fd", F_OK) == 0) {
        return errno;
    }
    return linkat(fd, "", AT_FDCWD, target.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// Gives a named file a second name without replacing one; where the file system has
// no hard links (FAT), a rename after looking, which the caller's lock on the saved
// file makes safe against our own saves.
int MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) {
        return errno;
    }
    struct stat existing {};
    if (lstat(to.c_str(), &existing) == 0) {
        return EEXIST;
    }
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool IsTemporaryName(const std::string& name) {
    if (name.size() != kPrefix.size() + kRandomLength || !name.starts_with(kPrefix)) {
        return false;
    }
    for (size_t i = kPrefix.size(); i < name.size(); ++i) {
        if (kLetters.find(name[i]) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

TemporaryFile::~TemporaryFile() {
    // The name goes while the lock is still held, so no sweep can mistake it.
    if (!temporaryName_.empty()) {
        unlink(temporaryName_.c_str());
    }
    if (fd_ >= 0) {
        close(fd_);
    }
}

int TemporaryFile::Create(const fs::path& directory, mode_t mode) {
    directory_ = directory;
    const int unnamed = open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    struct stat made {};
    if (unnamed >= 0 && fstat(unnamed, &made) == 0 && S_ISREG(made.st_mode)) {
        fd_ = unnamed;
        flock(fd_, LOCK_EX | LOCK_NB);
        return 0;
    }
    if (unnamed >= 0) {
        // A system that ignores the flag opens the directory itself.
        close(unnamed);
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // Older kernels answer EISDIR, file systems without unnamed files EOPNOTSUPP.
        return errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = (directory / (std::string(kPrefix) + "XXXXXX")).string();
        const int fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            return errno;
        }
        // Between the create and the lock a sweep may take the file; it then removes
        // the name, and another one is made.
        struct stat opened {};
        struct stat named {};
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0 &&
            lstat(name.c_str(), &named) == 0 && SameFile(opened, named)) {
            fchmod(fd, mode);
            fd_ = fd;
            temporaryName_ = name;
            return 0;
        }
        close(fd);
    }
    return EEXIST;
}

int TemporaryFile::GiveTemporaryName() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path name = directory_ / RandomName();
        const int failed = LinkDescriptor(fd_, name);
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

int TemporaryFile::LinkAs(const fs::path& target) {
    const int failed = temporaryName_.empty() ? LinkDescriptor(fd_, target)
                                              : MoveWithoutReplacing(temporaryName_, target);
    if (failed == 0) {
        temporaryName_.clear();
    }
    return failed;
}

int TemporaryFile::RenameOver(const fs::path& target) {
    if (temporaryName_.empty()) {
        if (const int failed = GiveTemporaryName(); failed != 0) {
            return failed;
        }
    }
    if (rename(temporaryName_.c_str(), target.c_str()) != 0) {
        return errno;
    }
    temporaryName_.clear();
    return 0;
}

int TemporaryFile::Close() {
    if (!temporaryName_.empty()) {
        unlink(temporaryName_.c_str());
        temporaryName_.clear();
    }
    const int fd = fd_;
    fd_ = -1;
    return fd >= 0 && close(fd) != 0 && errno != EINTR ? errno : 0;
}

void SweepStaleTemporaries(const fs::path& directory) {
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr) {
        return;
    }
    const int directoryFd = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryName(name)) {
            continue;
        }
        const int fd = openat(directoryFd, name.c_str(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        struct stat named {};
        // A save holds its temporary file's lock until the name is gone; a lock that
        // can be taken belongs to a save that ended without removing it.
        if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(directoryFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(opened, named)) {
            unlinkat(directoryFd, name.c_str(), 0);
        }
        close(fd);
    }
    closedir(listing);
}

}  // namespace glyph
