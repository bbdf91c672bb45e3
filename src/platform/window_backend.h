// The backend of a real window, so that the program's entry never sees which
// window system a build uses.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace glyph {

// Opens nothing yet: the window appears when the display enters graphics mode.
std::unique_ptr<Backend> CreateWindowBackend();

}  // namespace glyph
