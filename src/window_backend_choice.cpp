// The window backend chosen at start: the native X11 one where an X display answers,
// SDL's elsewhere (Wayland, and any system SDL knows and this program does not).
// GLYPHMONGER_BACKEND=sdl or =x11 names one instead, for the tests that run every
// backend and for a user who prefers one.
#include <cstdlib>
#include <string_view>

#include "platform/sdl/sdl_backend.h"
#include "platform/window_backend.h"
#if defined(GLYPH_HAVE_X11_BACKEND)
#include "platform/x11/x11_backend.h"
#endif

namespace glyph {

std::unique_ptr<Backend> CreateWindowBackend() {
    const char* chosen = std::getenv("GLYPHMONGER_BACKEND");
    const std::string_view name = chosen != nullptr ? chosen : "";
#if defined(GLYPH_HAVE_X11_BACKEND)
    if (name != "sdl" && (name == "x11" || std::getenv("DISPLAY") != nullptr)) {
        if (std::unique_ptr<X11Backend> x11 = X11Backend::Connect()) {
            return x11;
        }
    }
#endif
    return std::make_unique<SdlBackend>();
}

}  // namespace glyph
