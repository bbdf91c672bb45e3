// The window as it first appears: its size and place.
#pragma once

#include <SDL.h>

namespace glyph {

// Creates the window, hidden, at the largest whole multiple of the screen that fits
// the desktop's usable area together with the window manager's frame, centred in that
// area. Null with SDL's error when no window can be had.
SDL_Window* CreateFirstWindow(const char* title);

}  // namespace glyph
