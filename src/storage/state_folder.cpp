// The state folder is opened once and checked on its descriptor, so that nobody else
// can swap it or steer a write in it through a link.
#include "storage/state_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "storage/descriptor.h"

namespace glyph {

std::filesystem::path UnsavedImagePath(std::string_view stateHome, std::string_view home) {
    std::filesystem::path base;
    if (!stateHome.empty() && stateHome.front() == '/') {
        base = std::filesystem::path(stateHome);
    } else if (!home.empty() && home.front() == '/') {
        base = std::filesystem::path(home) / ".local" / "state";
    } else {
        return {};
    }
    return base / "glyphmonger" / "unsaved.BIN";
}

std::filesystem::path KeptImagePath() {
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    const char* homeVariable = std::getenv("HOME");
    std::string home = homeVariable != nullptr ? homeVariable : "";
    // The password database's entry when HOME is unset, as the shell does.
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir) {
            home = entry->pw_dir;
        }
    }
    return UnsavedImagePath(stateHome != nullptr ? stateHome : "", home);
}

std::filesystem::path StateFolder() {
    return KeptImagePath().parent_path();
}

namespace {

std::string ErrnoReason(const std::filesystem::path& where, int error) {
    return where.string() + ": " + std::strerror(error);
}

// Makes every missing directory of dir, each with mode 0700. Links among existing
// ones are followed: where the user's state lives is the user's choice.
std::string MakeDirectories(const std::filesystem::path& dir) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : dir) {
        partial /= part;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return ErrnoReason(partial, errno);
        }
    }
    return {};
}

// Why the folder, already opened, cannot hold the image; "" when it can. The checks
// are made on the open descriptor, so the folder cannot be swapped after them.
std::string PrivateFolderRefusal(const std::filesystem::path& folder, int fd) {
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        return ErrnoReason(folder, errno);
    }
    if (!S_ISDIR(status.st_mode)) {
        return folder.string() + " is not a directory";
    }
    if (status.st_uid != geteuid()) {
        return folder.string() + " belongs to user " + std::to_string(status.st_uid) +
               ", not to you";
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        char mode[8] = {};
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
        return folder.string() + " may be written by others (mode " + mode + ")";
    }
    return {};
}

}  // namespace

std::string OpenPrivateFolder(const std::filesystem::path& folder, int& fdOut) {
    const std::filesystem::path parent = folder.parent_path();
    if (std::string error = MakeDirectories(parent); !error.empty()) {
        return error;
    }
    const OwnedDescriptor parentFd(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parentFd.get() < 0) {
        return ErrnoReason(parent, errno);
    }
    const std::string name = folder.filename().string();
    if (mkdirat(parentFd.get(), name.c_str(), 0700) != 0 && errno != EEXIST) {
        return ErrnoReason(folder, errno);
    }
    const int fd =
        openat(parentFd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        struct stat status {};
        if (fstatat(parentFd.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(status.st_mode)) {
                return folder.string() + " is a symbolic link, not a directory";
            }
            if (!S_ISDIR(status.st_mode)) {
                return folder.string() + " is not a directory";
            }
        }
        return ErrnoReason(folder, error);
    }
    OwnedDescriptor owned(fd);
    if (std::string refusal = PrivateFolderRefusal(folder, fd); !refusal.empty()) {
        return refusal;
    }
    fdOut = owned.Release();
    return {};
}


std::string OpenStateFolder(int& fdOut) {
    const std::filesystem::path folder = StateFolder();
    if (folder.empty()) {
        return "no state folder: neither XDG_STATE_HOME nor HOME names one";
    }
    return OpenPrivateFolder(folder, fdOut);
}

}  // namespace glyph
