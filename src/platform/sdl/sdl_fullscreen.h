// Alt+Enter: the window fullscreen and back.
#pragma once

#include <SDL.h>

#include <optional>

namespace glyph {

class FullscreenSwitch {
  public:
    // One press only flips the wanted state; the window follows in Apply. Presses
    // that arrive while a switch is under way so cancel out in pairs instead of
    // queueing a switch each.
    void Toggle() { wanted_ = !wanted_; }
    // Brings the window to the wanted state; true when it changed anything.
    bool Apply(SDL_Window* window);

  private:
    bool Enter(SDL_Window* window);
    void Leave(SDL_Window* window);

    bool wanted_ = false;
    bool active_ = false;
    // Without a window manager SDL asks nobody, waits 100 ms for an answer that never
    // comes and then believes the window has the display's size. There the window
    // covers the display itself, as only a window manager would move it anyway.
    bool covering_ = false;
    SDL_Rect windowed_{};
    std::optional<bool> desktopHandlesFullscreen_;
};

}  // namespace glyph
