// Chooses the first window's scale from the desktop SDL and the window manager report.
// Asking the window manager for its frame, and resizing a window it manages, each
// wait on it; both are left out where the usable area alone decides the scale.
#include "platform/sdl/sdl_first_window.h"

#include "platform/screen.h"
#include "platform/sdl/sdl_x11_desktop.h"
#include "platform/window_layout.h"

namespace glyph {

namespace {

// More than any window manager's borders and title bar take: a scale that fits with
// this much room to spare fits with any frame.
constexpr int kLargestFrame = 100;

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

// Where the window asks to be so that it is centred in the usable area. A window
// manager puts the frame's corner there, so with a known frame the frame is centred.
SDL_Point CentredCorner(const SDL_Rect& usable, const WindowRoom& room, int scale) {
    return {usable.x + (usable.w - room.frameWidth - kScreenWidth * scale) / 2,
            usable.y + (usable.h - room.frameHeight - kScreenHeight * scale) / 2};
}

}  // namespace

SDL_Window* CreateFirstWindow(const char* title) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    // SDL's own centring puts a new window on the first display.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                                kScreenHeight, flags);
    }
    const WindowRoom unframed{usable.w, usable.h, 0, 0};
    const WindowRoom framedAtMost{usable.w, usable.h, kLargestFrame, kLargestFrame};
    const int scale = FirstWindowScale(framedAtMost);
    const SDL_Point corner = CentredCorner(usable, unframed, scale);
    SDL_Window* window = SDL_CreateWindow(title, corner.x, corner.y, kScreenWidth * scale,
                                          kScreenHeight * scale, flags);
    if (window == nullptr || FirstWindowScale(unframed) == scale) {
        return window;
    }
    // Only the real frame can tell whether the next scale fits.
    const FrameExtents frame = FrameOf(window);
    const WindowRoom framed{usable.w, usable.h, frame.left + frame.right, frame.top + frame.bottom};
    const int fitting = FirstWindowScale(framed);
    if (fitting != scale) {
        const SDL_Point framedCorner = CentredCorner(usable, framed, fitting);
        SDL_SetWindowSize(window, kScreenWidth * fitting, kScreenHeight * fitting);
        SDL_SetWindowPosition(window, framedCorner.x, framedCorner.y);
    }
    return window;
}

}  // namespace glyph
