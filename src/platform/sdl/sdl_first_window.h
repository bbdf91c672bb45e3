// The size and place of the window when it first appears.
#pragma once

#include <SDL.h>

namespace glyph {

// Gives the still hidden window the largest whole multiple of the screen that fits
// the desktop's usable area together with the window manager's frame, centred in
// that area. Leaves it as created when nothing better can be known.
void SizeFirstWindow(SDL_Window* window);

}  // namespace glyph
