// Replacing a set of files together.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "storage/file_errors.h"

namespace glyph {

struct FileToReplace {
    std::filesystem::path path;
    std::string_view bytes;
    // A symbolic link at path is replaced by the file rather than followed.
    bool replacesLink = false;
};

// What ReplaceFileSet did: Replaced, Refused before anything changed (error and the
// index of the file it concerns), or NeedsInPlace when a member can only be written in
// place (a second hard link, another owner, a folder that takes no new file), which
// this replace does not do; nothing has changed then either.
struct FileSetOutcome {
    enum class Result { Replaced, Refused, NeedsInPlace } result = Result::Replaced;
    FileError error = FileError::None;
    size_t index = 0;
};

// Replaces every file of the set so that, whatever stops the program, each name
// holds the set's old bytes or its new ones, and where some are new and some old, the
// old bytes of each new one wait whole beside it (NAME.glyphmonger-old) until the whole
// set is new. The new files are written and flushed first, under temporary names;
// then each old file gets its copy, then the renames follow one another, and only then
// are the copies removed. A rename that fails puts the renamed ones' old bytes back.
[[nodiscard]] FileSetOutcome ReplaceFileSet(const std::vector<FileToReplace>& files);

}  // namespace glyph
