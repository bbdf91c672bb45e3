// The one kind of temporary file: made in an open folder, unnamed where the file
// system allows, else under one of a few fixed names that only this program makes.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "storage/descriptor.h"

namespace glyph {

// A new file in a folder, open for writing and, where the file system has locks,
// locked for its whole life. Where the file system allows it has no name until it is
// given one, so a kill leaves nothing; elsewhere, and for the moment before a rename,
// it is named ".glyphmonger=NN" (NN one of kTemporarySlots numbers). The "=" is a
// character the editor's save never accepts in a name, so no file the user saved can
// look like one, and the sweep needs to look at those few names only.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file in the open folder (which it keeps a descriptor of) with the
    // given mode; 0 or the errno of the failure. Nothing is left behind on a failure.
    [[nodiscard]] int Create(int folderFd, mode_t mode);
    [[nodiscard]] int fd() const { return file_.get(); }

    // Gives the file the name in its folder, which must not exist yet; 0, EEXIST when
    // it does, or the errno of another failure. The file is then no longer temporary.
    [[nodiscard]] int LinkAs(const std::string& name);
    // Makes the file the name in its folder, replacing what the name held; 0 or the
    // errno. The caller flushes the folder.
    [[nodiscard]] int RenameOver(const std::string& name);
    // Gives an unnamed file its temporary name (a no-op for a named one); 0 or the
    // errno. A set of files is named before the first of them replaces anything.
    [[nodiscard]] int Name();
    // Closes the file; 0 or the errno of a failed close. A temporary name still held
    // is removed first, while the lock is still held.
    [[nodiscard]] int Close();

  private:
    OwnedDescriptor folder_;
    OwnedDescriptor file_;
    // Empty while the file has no name, or once it has its final one.
    std::string temporaryName_;
};

// How many temporary names a folder has: as many saves may run in it at once.
inline constexpr int kTemporarySlots = 32;

// Removes the temporaries that no live save holds from the open folder: of the fixed
// names, those that are regular files of this user with one link, and whose lock can
// be taken (on a file system without locks, those older than an hour), and links of
// this user's older than a minute. It looks at
// the fixed names alone, so its cost does not grow with the folder.
void SweepStaleTemporaries(int folderFd);

// Makes a symbolic link to target under a free temporary name of the open folder;
// 0 with name set, or the errno. A link has no lock, so the sweep takes one of these
// for a dead run's only once it is a minute old.
[[nodiscard]] int MakeTemporaryLink(int folderFd, const std::string& target, std::string& name);

// Whether a name is one a temporary file takes.
[[nodiscard]] bool IsTemporaryName(std::string_view name);

}  // namespace glyph
