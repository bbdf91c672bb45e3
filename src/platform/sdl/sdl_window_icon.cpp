// Hands the icon picture to SDL for the window manager.
#include "platform/sdl/sdl_window_icon.h"

#include <cstdint>
#include <vector>

namespace glyph {

void NameWindowClass() {
    // SDL 2.26 reads the class from this environment variable only; later versions
    // read the hint of the same name first. A class the user set is left alone.
    constexpr const char* kClassSetting = "SDL_VIDEO_X11_WMCLASS";
    SDL_setenv(kClassSetting, kWindowClass, 0);
    SDL_SetHintWithPriority(kClassSetting, kWindowClass, SDL_HINT_DEFAULT);
}

void SetWindowIconPicture(SDL_Window* window, int scale) {
    std::vector<uint32_t> pixels = IconPixels(scale);
    const int side = 16 * scale;
    // ARGB, as IconPixels lays the picture out.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32,
                                                              side * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        // Without an icon the window still works; the desktop shows its generic one.
        return;
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace glyph
