// The real window: SDL2's window surface, the system mouse and keyboard, the bell.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/event_backend.h"
#include "platform/frame_gate.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_fullscreen.h"
#include "platform/visible_bell.h"
#include "platform/window_layout.h"

namespace glyph {

class SdlBackend final : public EventBackend {
  public:
    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Console
    // Without an audio device the bell is seen instead: row 30 flashes.
    void Bell() override;
    void WriteTerminal(std::string_view text) override;
    void WriteError(std::string_view text) override;
    [[nodiscard]] bool IsInteractive() const override { return window_ != nullptr; }
    // VideoOutput
    bool OpenGraphics(std::string& error) override;
    void CloseGraphics() override;
    void SetFrameSource(const FrameSource* source) override { frames_ = source; }
    void SetTitle(std::string_view title) override;
    // The X connection's loss ends the process through handler.
    void SetDisplayLossHandler(DisplayLossHandler* handler) override;
    // Clipboard: SDL's, which is the X server's CLIPBOARD selection.
    bool CopyText(std::string_view text) override;
    std::optional<std::string> PasteText() override;

  private:
    // EventBackend: SDL's events, its wait, and the window surface.
    bool PumpEvents() override;
    // A flash of the visible bell shortens the sleep to the flash's end.
    bool WaitForEvents(int timeout_ms) override;
    // The whole window when its layout changed, else only what changed.
    bool Present() override;
    [[nodiscard]] bool CanWait() const override { return window_ != nullptr; }
    [[nodiscard]] uint64_t Now_ms() const override { return SDL_GetTicks64(); }
    void WarpPointer(int x, int y) override;
    void WakeWait() override;

    // Handles the events SDL has queued already, without asking the X server.
    bool DrainQueuedEvents();
    void HandleEvent(const SDL_Event& event);
    // Converts one area of the composed frame into the window's pixels and sends it.
    bool Blit(const ChangedArea& area, bool full);
    void SetLayout(const WindowLayout& layout);
    // Shows the window the first time it is called after it opened.
    void ShowWindowOnce();

    SDL_Window* window_ = nullptr;
    const FrameSource* frames_ = nullptr;
    bool lastKeyDownRepeated_ = false;
    bool suppressText_ = false;
    FullscreenSwitch fullscreen_;
    // The next present redraws the whole window: it was resized, exposed or restored.
    bool layoutDirty_ = true;
    bool windowShown_ = false;

    // A pointer move asked for while the window lacked the focus, made when it gains it
    // unless the user has moved the system's pointer since (then the user's place wins).
    struct PendingWarp {
        int x = 0;
        int y = 0;
        int screenX = 0;  // where the system's pointer was when the move was asked for
        int screenY = 0;
    };
    std::optional<PendingWarp> pendingWarp_;

    int scale_ = 1;
    int offsetX_ = 0;
    int offsetY_ = 0;

    FrameGate frame_;
    VisibleBell bell_;  // without an audio device
    std::string title_ = "Glyphmonger";
    SdlBeep beep_;

    // A stop may be asked for from another thread, while the window opens or closes.
    std::mutex videoMutex_;
    bool videoActive_ = false;
};

}  // namespace glyph
