// Chooses the first window's scale from the desktop SDL and the window manager report.
#include "platform/sdl/sdl_first_window.h"

#include "platform/screen.h"
#include "platform/sdl/sdl_x11_desktop.h"
#include "platform/window_layout.h"

namespace glyph {

namespace {

// A window manager answers a frame request within a few milliseconds; one that has
// not answered by then is not waited for, as the window would only show later.
constexpr int kFrameAnswer_ms = 50;

FrameExtents FrameOf(SDL_Window* window) {
    FrameExtents frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) ==
            0 &&
        frame.top + frame.left + frame.bottom + frame.right > 0) {
        return frame;
    }
    // SDL learns the frame only once the window is shown; ask the window manager now.
    return RequestFrameExtents(window, kFrameAnswer_ms).value_or(FrameExtents{});
}

}  // namespace

void SizeFirstWindow(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        return;
    }
    const FrameExtents frame = FrameOf(window);
    const WindowRoom room{usable.w, usable.h, frame.left + frame.right, frame.top + frame.bottom};
    const int scale = FirstWindowScale(room);
    if (scale == 1) {
        return;
    }
    const int width = kScreenWidth * scale;
    const int height = kScreenHeight * scale;
    SDL_SetWindowSize(window, width, height);
    // A window manager puts the frame's corner where a new window asks to be, so the
    // frame, not the client area, is what is centred.
    SDL_SetWindowPosition(window, usable.x + (usable.w - room.frameWidth - width) / 2,
                          usable.y + (usable.h - room.frameHeight - height) / 2);
}

}  // namespace glyph
