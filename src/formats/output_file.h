// A file a writer makes: where it goes and its bytes. A writer gives back every file it
// makes, so that a format of several files (an X bitmap pair) is written as one set.
#pragma once

#include <string>

namespace glyph {

struct OutputFile {
    std::string path;  // "-" is standard output
    std::string bytes;
};

}  // namespace glyph
