// A rename replaces the whole file at one instant: before it the old bytes, after it
// the new ones, whatever stops the program in between.
#include "storage/durable_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/write_loop.h"

namespace glyph {

mode_t NewFileMode() {
    // umask can only be read by setting it; it is put back at once.
    const mode_t mask = umask(022);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

namespace {

// A file system that keeps no modes (FAT) answers one of these: the file keeps the
// mode the file system gives every file, which is no error.
bool ModesNotKeptHere(int error) {
    return error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

}  // namespace

PreparedReplacement::Route PreparedReplacement::Prepare(int folderFd, std::string name,
                                                        std::string_view bytes, mode_t mode,
                                                        const struct stat* existing,
                                                        int& error) {
    name_ = std::move(name);
    existed_ = existing != nullptr;
    error = file_.Create(folderFd, 0600);
    if (error != 0) {
        // The folder takes no new file, but the file itself may be written.
        return existed_ && (error == EACCES || error == EPERM) ? Route::InPlace : Route::Failed;
    }
    const int fd = file_.fd();
    if (existed_) {
        struct stat made {};
        if (fstat(fd, &made) != 0) {
            error = errno;
            return Route::Failed;
        }
        // The renamed file must keep the old one's owner and group; where we may not
        // give it them, the old file is written in place instead.
        if ((made.st_uid != existing->st_uid || made.st_gid != existing->st_gid) &&
            fchown(fd, existing->st_uid, existing->st_gid) != 0) {
            return Route::InPlace;
        }
    }
    error = WriteAllAt(fd, bytes, 0);
    if (error == 0 && fchmod(fd, mode) != 0 && !ModesNotKeptHere(errno)) {
        error = errno;
    }
    if (error == 0) {
        error = SyncFile(fd);
    }
    // A set names each of its files before the first rename, so that a kill between
    // two renames leaves every new file whole under a name the next sweep knows.
    if (error == 0) {
        error = file_.Name();
    }
    return error == 0 ? Route::Ready : Route::Failed;
}

int PreparedReplacement::Commit() {
    if (const int failed = file_.RenameOver(name_); failed != 0) {
        return failed;
    }
    // The bytes were flushed before the rename, so what close says changes nothing.
    static_cast<void>(file_.Close());
    return 0;
}

bool PreparedReplacement::CommitNeedsInPlace(int error) const {
    return existed_ && (error == EPERM || error == EACCES);
}

PreparedReplacement::Route ReplaceInFolder(int folderFd, const std::string& name,
                                           std::string_view bytes, mode_t mode,
                                           const struct stat* existing, int& error,
                                           bool* failedAtRename) {
    PreparedReplacement replacement;
    const PreparedReplacement::Route route =
        replacement.Prepare(folderFd, name, bytes, mode, existing, error);
    if (route != PreparedReplacement::Route::Ready) {
        return route;
    }
    error = replacement.Commit();
    if (failedAtRename != nullptr) {
        *failedAtRename = error != 0;
    }
    if (error != 0) {
        return replacement.CommitNeedsInPlace(error) ? PreparedReplacement::Route::InPlace
                                                     : PreparedReplacement::Route::Failed;
    }
    // The rename itself reaches the disk only with the folder.
    SyncFolder(folderFd);
    return PreparedReplacement::Route::Ready;
}

int ReplaceWithLink(int folderFd, const std::string& name, const std::string& target) {
    std::string temporary;
    if (const int failed = MakeTemporaryLink(folderFd, target, temporary); failed != 0) {
        return failed;
    }
    if (renameat(folderFd, temporary.c_str(), folderFd, name.c_str()) != 0) {
        const int failed = errno;
        unlinkat(folderFd, temporary.c_str(), 0);
        return failed;
    }
    SyncFolder(folderFd);
    return 0;
}

}  // namespace glyph
