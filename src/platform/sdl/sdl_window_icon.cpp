// Draws the icon picture's mask rows into an SDL surface for the window manager.
#include "platform/sdl/sdl_window_icon.h"

#include <cstdint>

namespace glyph {

namespace {

constexpr int kIconCells = 16;

// ARGB, as the surface below is laid out.
uint32_t PixelOf(Pen pen) {
    switch (pen) {
        case Pen::Unchanged:
            return 0x00000000;  // the desktop shows through
        case Pen::White:
            return 0xFFFFFFFF;
        case Pen::Black:
        case Pen::Inverted:  // which has no fixed colour of its own
            return 0xFF000000;
    }
    return 0xFF000000;
}

PointerImage IconPicture() {
    PointerImage picture;
    for (int i = 1; i <= kMaskRowCount; ++i) {
        picture.SetMaskRow(i, kWindowIconRows[static_cast<size_t>(i - 1)]);
    }
    return picture;
}

}  // namespace

void NameWindowClass() {
    // SDL 2.26 reads the class from this environment variable only; later versions
    // read the hint of the same name first. A class the user set is left alone.
    constexpr const char* kClassSetting = "SDL_VIDEO_X11_WMCLASS";
    SDL_setenv(kClassSetting, kWindowClass, 0);
    SDL_SetHintWithPriority(kClassSetting, kWindowClass, SDL_HINT_DEFAULT);
}

void SetWindowIconPicture(SDL_Window* window, int scale) {
    const int side = kIconCells * scale;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        // Without an icon the window still works; the desktop shows its generic one.
        return;
    }
    const PointerImage picture = IconPicture();
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < side; ++x) {
            row[x] = PixelOf(picture.At(x / scale, y / scale));
        }
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace glyph
