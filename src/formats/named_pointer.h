// A pointer with the identifier its source code names it by, for the files that hold
// a set of pointers.
#pragma once

#include <string>

#include "formats/inverted_stand_ins.h"

namespace glyph {

struct NamedPointer {
    std::string identifier;
    PointerImage image;
    std::string sourceName;  // the file it was made from, for the comments that say so
};

}  // namespace glyph
