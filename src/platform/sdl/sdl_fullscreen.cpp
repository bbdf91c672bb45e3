// Switches between the framed window and fullscreen, through the window manager when
// there is one and by covering the display when there is none.
#include "platform/sdl/sdl_fullscreen.h"

#include "platform/sdl/sdl_x11_desktop.h"

namespace glyph {

// Brings the window to the wanted state when it differs from the active one, and returns true only
// after a switch, which the caller answers with a full redraw. Enter picks one of two ways into
// fullscreen, and Leave undoes the one that was used.
bool FullscreenSwitch::Apply(SDL_Window* window) {
    if (window == nullptr || wanted_ == active_) {
        return false;
    }
    if (wanted_) {
        if (!Enter(window)) {
            // Dropping the request keeps a failed switch from being tried again at the next call.
            wanted_ = false;
            return false;
        }
    } else {
        Leave(window);
    }
    active_ = wanted_;
    return true;
}

bool FullscreenSwitch::Enter(SDL_Window* window) {
    if (!desktopHandlesFullscreen_) {
        // Asked on the first entry only; the answer is kept for later ones.
        desktopHandlesFullscreen_ = DesktopHandlesFullscreen(window);
    }
    if (*desktopHandlesFullscreen_) {
        return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
        return false;
    }
    // Read before the window is moved, since Leave restores these values.
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    covering_ = true;
    return true;
}

void FullscreenSwitch::Leave(SDL_Window* window) {
    if (covering_) {
        SDL_SetWindowSize(window, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
        covering_ = false;
    } else {
        SDL_SetWindowFullscreen(window, 0);
    }
}

}  // namespace glyph
