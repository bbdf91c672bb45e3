// One source file holding several pointers, each with its own name, words and hot
// spot: `glyphconv ARROW.BIN WAIT.BIN HAND.BIN pointers.h`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/named_pointer.h"
#include "formats/registry.h"

namespace glyph {

// The file in format (h, asm, freebasic, pascal or qb64); nothing for a format that
// holds one pointer. setIdentifier names the file as a whole (its include guard, its
// Pascal unit).
std::optional<std::string> WritePointerSet(FileFormat format,
                                           const std::vector<NamedPointer>& pointers,
                                           const std::string& setIdentifier);

}  // namespace glyph
