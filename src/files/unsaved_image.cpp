// The unsaved image is written through descriptors of a folder checked to be the
// user's own, so that nobody else can steer the write through a link.
#include "files/unsaved_image.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "files/file_errors.h"
#include "files/safe_file_writer.h"
#include "formats/editor/pointer_formats.h"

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

// A descriptor closed when it goes out of scope.
class OwnedDescriptor {
  public:
    explicit OwnedDescriptor(int fd) : fd_(fd) {}
    ~OwnedDescriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }
    // Hands the descriptor over, no longer closed here.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now, reporting what close() says: a delayed write error shows there.
    int CloseNow() {
        const int result = close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_ = -1;
};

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

// Opens folder, making it when it is missing; the open refuses a symbolic link in the
// folder's place instead of following it. The parent is the user's choice and is
// followed.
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

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A name beside the kept file that no other writer uses: the process, the moment and
// a try count.
std::string TemporaryName(const std::string& name, int attempt) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char suffix[48] = {};
    std::snprintf(suffix, sizeof suffix, ".%ld-%lx-%d", static_cast<long>(getpid()),
                  static_cast<unsigned long>(now.tv_nsec), attempt);
    return name + suffix;
}

// Removes the temporaries that a process killed while keeping its image left beside
// name: those whose writer no longer runs. The folder is the user's own, so nothing in
// it that looks like one of ours is anyone else's.
void RemoveStaleTemporaries(int folderFd, const std::string& name) {
    const int listFd = dup(folderFd);
    if (listFd < 0) {
        return;
    }
    DIR* listing = fdopendir(listFd);
    if (listing == nullptr) {
        close(listFd);
        return;
    }
    const std::string prefix = name + ".";
    while (const dirent* entry = readdir(listing)) {
        const std::string_view entryName(entry->d_name);
        if (!entryName.starts_with(prefix)) {
            continue;
        }
        long writer = 0;
        if (std::sscanf(entry->d_name + prefix.size(), "%ld-", &writer) != 1 || writer <= 0) {
            continue;
        }
        if (kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH) {
            unlinkat(folderFd, entry->d_name, 0);
        }
    }
    closedir(listing);
}

// Writes bytes to a fresh file in the folder and renames it over name, flushed to disk
// first. A link, a hard link or any other file at name is replaced, not written into.
std::string ReplaceInFolder(int folderFd, const std::filesystem::path& folder,
                            const std::string& name, std::string_view bytes) {
    RemoveStaleTemporaries(folderFd, name);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(name, attempt);
        fd = openat(folderFd, temporary.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            return std::string(ErrorMessage(FileErrorFromErrno(errno, FileAction::Create)));
        }
    }
    if (fd < 0) {
        return ErrnoReason(folder, EEXIST);
    }
    OwnedDescriptor file(fd);
    int error = 0;
    if (!WriteAll(fd, bytes) || fsync(fd) != 0) {
        error = errno;
    }
    if (file.CloseNow() != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && renameat(folderFd, temporary.c_str(), folderFd, name.c_str()) != 0) {
        const int renameError = errno;
        unlinkat(folderFd, temporary.c_str(), 0);
        return ErrnoReason(folder / name, renameError);
    }
    if (error != 0) {
        unlinkat(folderFd, temporary.c_str(), 0);
        return std::string(ErrorMessage(FileErrorFromErrno(error, FileAction::Write)));
    }
    // The rename itself is on disk once the folder is.
    fsync(folderFd);
    return {};
}

}  // namespace

std::string KeepUnsavedImage(const std::filesystem::path& path, const PointerImage& image) {
    if (path.empty()) {
        return "no home directory to keep it in";
    }
    const std::string bytes = BinaryFormat(image);
    if (path.is_relative()) {
        const FileError error = WriteFileSafely(path, bytes);
        return error == FileError::None ? std::string() : std::string(ErrorMessage(error));
    }
    int folderFd = -1;
    if (std::string refusal = OpenPrivateFolder(path.parent_path(), folderFd); !refusal.empty()) {
        return refusal;
    }
    const OwnedDescriptor folder(folderFd);
    return ReplaceInFolder(folder.get(), path.parent_path(), path.filename().string(), bytes);
}

std::string OpenStateFolder(int& fdOut) {
    const std::filesystem::path folder = StateFolder();
    if (folder.empty()) {
        return "no state folder: neither XDG_STATE_HOME nor HOME names one";
    }
    return OpenPrivateFolder(folder, fdOut);
}

}  // namespace glyph
