// The window's icon and class, so that desktops show the program's picture and group
// the window with its desktop entry.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "model/pointer_image.h"

namespace glyph {

// The name every window of the program carries as its X class (WM_CLASS), the same
// as the desktop entry's StartupWMClass.
inline constexpr const char* kWindowClass = "glyphmonger";

// The 32 mask rows of the icon picture, screen mask first, bit 15 the leftmost pixel,
// from the pointer file that the installed icons are made from. Generated at build time.
extern const PointerWords kWindowIconRows;

// Sets SDL's hint for the class; it must come before SDL opens its video subsystem.
void NameWindowClass();

// Gives the window the icon picture, each pixel a square of `scale` pixels: WHITE
// white, BLACK and INVERTED black, UNCHANGED transparent, as glyphconv draws a PNG.
void SetWindowIconPicture(SDL_Window* window, int scale);

}  // namespace glyph
