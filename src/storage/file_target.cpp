// The kernel opens the name (following links by its own rules), and the folder of what
// it opened is taken from /proc, so no link is ever read and followed by hand.
#include "storage/file_target.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>

namespace glyph {

namespace fs = std::filesystem;

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the folder and checks that name in it is the opened file.
int TakeFolderOf(const fs::path& where, int openedFd, FileTarget& target) {
    target.folderPath = where.parent_path();
    target.name = where.filename().string();
    if (target.name.empty() || target.name == "." || target.name == "..") {
        return EINVAL;
    }
    const fs::path folder = target.folderPath.empty() ? fs::path(".") : target.folderPath;
    target.folder = OwnedDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!target.folder.valid()) {
        return errno;
    }
    if (openedFd < 0) {
        return 0;
    }
    if (fstat(openedFd, &target.info) != 0) {
        return errno;
    }
    struct stat named {};
    if (fstatat(target.folder.get(), target.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno;
    }
    // The file moved between the open and the look: nothing is written.
    return SameFile(named, target.info) ? 0 : EAGAIN;
}

// Where the kernel says an open descriptor's file is.
int OpenedPath(int fd, fs::path& where) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    char buffer[PATH_MAX] = {};
    const ssize_t length = readlink(self.c_str(), buffer, sizeof buffer - 1);
    if (length < 0) {
        return errno;
    }
    where = fs::path(std::string(buffer, static_cast<size_t>(length)));
    return 0;
}

int ResolveOpened(const fs::path& path, const OwnedDescriptor& opened, FileTarget& target) {
    struct stat named {};
    if (lstat(path.c_str(), &named) != 0) {
        return errno;
    }
    fs::path where = path;
    if (S_ISLNK(named.st_mode)) {
        if (const int failed = OpenedPath(opened.get(), where); failed != 0) {
            return failed;
        }
    }
    target.exists = true;
    return TakeFolderOf(where, opened.get(), target);
}

}  // namespace

int ResolveTarget(const fs::path& path, FileTarget& target) {
    // Two tries: a file that appears or goes between the looks is looked at again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const OwnedDescriptor opened(open(path.c_str(), O_PATH | O_CLOEXEC));
        if (opened.valid()) {
            const int failed = ResolveOpened(path, opened, target);
            if (failed != EAGAIN && failed != ENOENT) {
                return failed;
            }
            continue;
        }
        if (errno != ENOENT) {
            return errno;
        }
        struct stat named {};
        if (lstat(path.c_str(), &named) != 0) {
            if (errno != ENOENT) {
                return errno;
            }
            target.exists = false;
            return TakeFolderOf(path, -1, target);
        }
        if (!S_ISLNK(named.st_mode)) {
            continue;
        }
        // A dangling link: the kernel makes its target, by the rules it has for
        // following this link, and the save then replaces that empty file.
        const OwnedDescriptor made(
            open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
        if (!made.valid()) {
            return errno;
        }
        target.madeEmpty = true;
        const int failed = ResolveOpened(path, made, target);
        if (failed != 0) {
            RemoveMadeEmpty(target);
        }
        return failed;
    }
    return EAGAIN;
}

void RemoveMadeEmpty(const FileTarget& target) {
    struct stat now {};
    if (!target.madeEmpty || !target.folder.valid() ||
        fstatat(target.folder.get(), target.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
        return;
    }
    if (SameFile(now, target.info) && now.st_size == 0) {
        unlinkat(target.folder.get(), target.name.c_str(), 0);
    }
}

}  // namespace glyph
