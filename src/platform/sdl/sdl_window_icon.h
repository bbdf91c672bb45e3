// The window's icon and class, so that desktops show the program's picture and group
// the window with its desktop entry.
#pragma once

#include <SDL.h>

#include "platform/window_identity.h"

namespace glyph {

// Sets SDL's hint for the class; it must come before SDL opens its video subsystem.
void NameWindowClass();

// Gives the window the icon picture, each pixel a square of `scale` pixels: WHITE
// white, BLACK and INVERTED black, UNCHANGED transparent, as glyphconv draws a PNG.
void SetWindowIconPicture(SDL_Window* window, int scale);

}  // namespace glyph
