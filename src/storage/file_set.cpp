// The set's new files are all on the disk before the first name changes, and each old
// file has a whole copy beside it before its name changes.
#include "storage/file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "storage/durable_replace.h"
#include "storage/file_target.h"
#include "storage/in_place_write.h"
#include "storage/safe_file_writer.h"
#include "storage/write_loop.h"

namespace glyph {

namespace {

// Replaces several files as a unit, carrying one Member per file through successive passes over
// the whole set. The first pass resolves each name and prepares its new bytes, the second copies
// the old bytes, the third renames, and the last two flush the folders and drop the copies. A
// failed rename sends the already renamed members through PutBack, which relies on what the
// earlier passes stored in the Member.
struct Member {
    FileTarget target;
    PreparedReplacement replacement;
    // Stays empty when there were no old bytes to copy; PutBack takes that to mean the name was
    // new.
    std::filesystem::path copy;
    // Where a link the file replaces led, so that a failed set can put it back.
    std::string linkWas;
    bool committed = false;
};

FileSetOutcome Refused(int error, size_t index) {
    return {FileSetOutcome::Result::Refused, FileErrorFromErrno(error, FileAction::Create), index};
}

// Puts the old bytes of a renamed member back from its copy, with the old mode.
void PutBack(Member& member) {
    // Tested before the copy, since a member that replaced a link has no copy and would otherwise
    // be unlinked below.
    if (!member.linkWas.empty()) {
        static_cast<void>(
            ReplaceWithLink(member.target.folder.get(), member.target.name, member.linkWas));
        return;
    }
    if (member.copy.empty()) {
        unlinkat(member.target.folder.get(), member.target.name.c_str(), 0);
        return;
    }
    const OwnedDescriptor copy(open(member.copy.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    std::string bytes;
    if (!copy.valid() ||
        ReadAllAt(copy.get(), bytes, static_cast<size_t>(member.target.info.st_size), 0) != 0) {
        return;
    }
    int error = 0;
    // The copy goes only once the old bytes have the name again; on any other result it stays on
    // the disk.
    if (ReplaceInFolder(member.target.folder.get(), member.target.name, bytes,
                        member.target.info.st_mode & 07777, &member.target.info,
                        error) == PreparedReplacement::Route::Ready) {
        RemoveCopiesOfOldBytes(member.target.Path());
    }
}

}  // namespace

FileSetOutcome ReplaceFileSet(const std::vector<FileToReplace>& files) {
    std::vector<std::unique_ptr<Member>> members;
    for (size_t i = 0; i < files.size(); ++i) {
        auto member = std::make_unique<Member>();
        FileTarget& target = member->target;
        struct stat named {};
        // lstat looks at the name itself, so a plain file goes on to ResolveTarget even with
        // replacesLink set. This branch leaves target.exists false, which skips the writability
        // check, the hard link count and the copy.
        if (files[i].replacesLink && lstat(files[i].path.c_str(), &named) == 0 &&
            S_ISLNK(named.st_mode)) {
            // The link's folder takes the file in the link's place.
            const std::filesystem::path parent = files[i].path.parent_path().empty()
                                                     ? std::filesystem::path(".")
                                                     : files[i].path.parent_path();
            target.folder = OwnedDescriptor(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (!target.folder.valid()) {
                return Refused(errno, i);
            }
            target.folderPath = files[i].path.parent_path();
            target.name = files[i].path.filename().string();
            std::error_code code;
            member->linkWas = std::filesystem::read_symlink(files[i].path, code).string();
        } else if (const int failed = ResolveTarget(files[i].path, target); failed != 0) {
            return Refused(failed, i);
        }
        // A file ResolveTarget has just made through a dangling link counts as new: it has no
        // bytes to copy, and its 0600 mode must not pass to the saved file.
        const bool existed = target.exists && !target.madeEmpty;
        if (target.exists) {
            if (const FileError error = CheckWritable(target.folder.get(), target.name, target.info);
                error != FileError::None) {
                RemoveMadeEmpty(target);
                return {FileSetOutcome::Result::Refused, error, i};
            }
        }
        if (existed && target.info.st_nlink != 1) {
            return {FileSetOutcome::Result::NeedsInPlace, FileError::None, i};
        }
        SweepStaleTemporaries(target.folder.get());
        int error = 0;
        const mode_t mode = existed ? (target.info.st_mode & 07777) : NewFileMode();
        switch (member->replacement.Prepare(target.folder.get(), target.name, files[i].bytes, mode,
                                            existed ? &target.info : nullptr, error)) {
            case PreparedReplacement::Route::Ready:
                break;
            case PreparedReplacement::Route::InPlace:
                RemoveMadeEmpty(target);
                return {FileSetOutcome::Result::NeedsInPlace, FileError::None, i};
            case PreparedReplacement::Route::Failed:
                RemoveMadeEmpty(target);
                return Refused(error, i);
        }
        members.push_back(std::move(member));
    }
    // Every old file gets its whole copy before the first rename.
    for (size_t i = 0; i < members.size(); ++i) {
        Member& member = *members[i];
        if (member.target.exists && !member.target.madeEmpty) {
            if (const int failed = CopyOldBytes(member.target, member.copy); failed != 0) {
                for (auto& done : members) {
                    // CopyOldBytes sets the path only on success, so the member that failed and
                    // those after it are passed over.
                    if (!done->copy.empty()) {
                        unlink(done->copy.c_str());
                    }
                }
                // CopyOldBytes returns EEXIST when every copy name is taken; the errno table has
                // no row for it and would report a device I/O error.
                return failed == EEXIST ? FileSetOutcome{FileSetOutcome::Result::Refused,
                                                         FileError::TooManyFiles, i}
                                        : Refused(failed, i);
            }
        }
    }
    for (size_t i = 0; i < members.size(); ++i) {
        Member& member = *members[i];
        if (const int failed = member.replacement.Commit(); failed != 0) {
            for (auto& done : members) {
                // If index 1 of three fails, member 0 is put back, while 1 and 2 still have their
                // old files under their names and lose only their copies.
                if (done->committed) {
                    PutBack(*done);
                } else if (!done->copy.empty()) {
                    unlink(done->copy.c_str());
                }
                RemoveMadeEmpty(done->target);
            }
            return Refused(failed, i);
        }
        member.committed = true;
    }
    // The folders are flushed before any copy is removed; otherwise a power cut could leave some
    // names new and some old with the copies already gone.
    for (auto& member : members) {
        SyncFolder(member->target.folder.get());
    }
    // The whole set is new: the copies of its old bytes are done with.
    for (auto& member : members) {
        RemoveCopiesOfOldBytes(member->target.Path());
    }
    return {};
}

}  // namespace glyph
