// A file written beside its final name, that a killed save cannot leave behind.
#pragma once

#include <filesystem>

namespace glyph {

// A new file in a directory, open for writing and locked for its whole life. Where the
// file system allows, it has no name until it is given its final one, so a kill leaves
// nothing; elsewhere it is named ".glyphmonger-XXXXXX" at once, and the lock lets
// SweepStaleTemporaries tell a dead save's file from one still being written.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates the file in directory with the given mode; 0 or the errno of the failure.
    [[nodiscard]] int Create(const std::filesystem::path& directory, mode_t mode);
    [[nodiscard]] int fd() const { return fd_; }

    // Gives the file the name target, which must not exist yet; 0, or EEXIST when it
    // does, or the errno of another failure. The file is then no longer temporary.
    [[nodiscard]] int LinkAs(const std::filesystem::path& target);
    // Makes the file target, replacing what target named; 0 or the errno.
    [[nodiscard]] int RenameOver(const std::filesystem::path& target);
    // Closes the file; 0 or the errno of a failed close (which can report a write
    // error). The file stays where it is; the destructor removes a temporary name.
    [[nodiscard]] int Close();

  private:
    int GiveTemporaryName();

    int fd_ = -1;
    std::filesystem::path directory_;
    // Empty while the file has no name.
    std::filesystem::path temporaryName_;
};

// Removes the files named like a temporary that no live save holds: those of the
// caller's own, whose lock can be taken. A directory that cannot be read is left.
void SweepStaleTemporaries(const std::filesystem::path& directory);

// Whether a name is one a temporary file takes.
bool IsTemporaryName(const std::string& name);

}  // namespace glyph
