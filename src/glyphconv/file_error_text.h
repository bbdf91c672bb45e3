// The words for a file error, from the one table the editor's dialogs also print.
#pragma once

#include <string_view>

namespace glyph {

// error is a FileError number, as WriteFileSafely returns it.
std::string_view FileErrorText(int error);

}  // namespace glyph
