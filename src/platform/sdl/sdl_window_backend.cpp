// This build's window backend is SDL's.
#include "platform/sdl/sdl_backend.h"
#include "platform/window_backend.h"

namespace glyph {

std::unique_ptr<Backend> CreateWindowBackend() {
    return std::make_unique<SdlBackend>();
}

}  // namespace glyph
