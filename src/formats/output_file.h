// A file a writer makes: where it goes and its bytes. A writer gives back every file it
// makes, so that a format of several files (an X bitmap pair) is written as one set.
#pragma once

#include <string>

namespace glyph {

struct OutputFile {
    std::string path;  // "-" is standard output
    std::string bytes;
    // A symbolic link at path (one an earlier run made) is replaced, not followed.
    bool replacesLink = false;
};

}  // namespace glyph
