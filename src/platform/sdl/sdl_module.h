// The SDL backend module's one entry, which the program finds with dlsym.
#pragma once

#include "platform/backend.h"

// The module's file name, and the name of the function that makes its backend; the
// caller owns the backend it returns.
inline constexpr const char* kSdlModuleFile = "glyphmonger-sdl.so";
inline constexpr const char* kSdlModuleEntry = "GlyphCreateSdlBackend";
extern "C" glyph::Backend* GlyphCreateSdlBackend();
