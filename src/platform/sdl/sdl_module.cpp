// The SDL backend as a module the program loads only when it needs SDL's window:
// linked into the program, SDL's fifty libraries would be loaded before main on every
// start, also the X11 backend's.
#include "platform/sdl/sdl_module.h"
#include "platform/sdl/sdl_backend.h"

extern "C" __attribute__((visibility("default"))) glyph::Backend* GlyphCreateSdlBackend() {
    return new glyph::SdlBackend();
}
