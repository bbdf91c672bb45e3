// What only the X server can tell about the desktop: whether a window manager will
// make a window fullscreen, and how big a frame it puts around one.
#pragma once

#include <SDL.h>

#include <optional>

namespace glyph {

struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// True unless the window is on an X server whose window manager does not announce
// fullscreen support (or where no window manager runs at all). Elsewhere SDL's own
// fullscreen is trusted.
bool DesktopHandlesFullscreen(SDL_Window* window);

// The frame the window manager will put around the window, asked for while the
// window is still hidden. No window manager means no frame. Nothing when it cannot
// be known: not X11, or the window manager did not answer within timeout_ms.
std::optional<FrameExtents> RequestFrameExtents(SDL_Window* window, int timeout_ms);

}  // namespace glyph
