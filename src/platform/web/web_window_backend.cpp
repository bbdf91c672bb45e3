// The web build's window backend is the browser page's.
#include "platform/web/web_backend.h"
#include "platform/window_backend.h"

namespace glyph {

std::unique_ptr<Backend> CreateWindowBackend() {
    return std::make_unique<WebBackend>();
}

}  // namespace glyph
