// The real window: SDL2's window surface, the system mouse and keyboard, the bell.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/button_latch.h"
#include "platform/frame_diff.h"
#include "platform/held_keys.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_fullscreen.h"
#include "platform/window_layout.h"

namespace glyph {

class SdlBackend final : public Backend {
  public:
    SdlBackend() = default;
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // KeyboardDevice
    std::string PollKey() override;
    std::string WaitForKey() override;
    std::string WaitForKeyFor(int timeout_ms) override;
    void DiscardTypedKeys() override;
    bool LastKeyRepeated() const override { return lastRepeated_; }
    // PointingDevice
    PointerSample Sample() override;
    PointerSample Peek() const override;
    void MoveTo(int x, int y) override;
    // Console
    // Without an audio device the bell is seen instead: row 30 flashes.
    void Bell() override;
    void WriteTerminal(std::string_view text) override;
    void WriteError(std::string_view text) override;
    bool IsInteractive() const override { return window_ != nullptr; }
    void Pause(int duration_ms) override;
    // VideoOutput
    bool OpenGraphics(std::string& error) override;
    void CloseGraphics() override;
    void SetFrameSource(const FrameSource* source) override { frames_ = source; }
    void SetTitle(std::string_view title) override;
    // The X connection's loss ends the process through handler.
    void SetDisplayLossHandler(DisplayLossHandler* handler) override;
    // StopRequests
    void RequestStop() override;

  private:
    struct QueuedKey {
        std::string value;
        bool repeat = false;
    };
    // Takes the next queued key, remembering whether it was a repeat.
    std::string TakeKey();
    // Handles waiting events and shows the frame, then takes a key if one is queued;
    // throws CloseRequested once the window was closed or a stop was asked for.
    std::optional<std::string> ReadyKey();
    // Handles every waiting event; true when any arrived.
    bool PumpEvents();
    // Handles the events SDL has queued already, without asking the X server.
    bool DrainQueuedEvents();
    void HandleEvent(const SDL_Event& event);
    // Sleeps until an event arrives or timeout_ms pass (kNoTimeLimit: no limit) and
    // handles it with those queued behind it; false when the time ran out. A flash of
    // the visible bell shortens the sleep to the flash's end.
    bool WaitForEvents(int timeout_ms);
    static constexpr int kNoTimeLimit = -1;
    // Shows the frame if it changed; true when something was shown.
    bool Present(bool force);
    // Converts one area of the composed frame into the window's pixels and sends it.
    bool Blit(const ChangedArea& area, bool full);
    void SetLayout(const WindowLayout& layout);
    void ThrowIfClosed() const;

    SDL_Window* window_ = nullptr;
    const FrameSource* frames_ = nullptr;
    std::deque<QueuedKey> keys_;
    HeldKeys held_;
    bool lastRepeated_ = false;
    bool lastKeyDownRepeated_ = false;
    bool suppressText_ = false;
    bool closed_ = false;
    FullscreenSwitch fullscreen_;
    // The next present redraws the whole window: it was resized, exposed or restored.
    bool layoutDirty_ = true;
    // The last poll found nothing new, so the pass after it ran on old input.
    bool quietPass_ = false;

    int scale_ = 1;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int mouseX_ = 320;
    int mouseY_ = 240;
    ButtonLatch left_;
    ButtonLatch right_;

    std::vector<uint8_t> shown_;  // the frame last presented
    std::vector<uint8_t> frame_;  // the frame being composed
    FrameKey shownKey_{};
    bool haveShown_ = false;
    uint32_t lastPresent_ms_ = 0;
    uint32_t flashUntil_ms_ = 0;  // the visible bell shows until then
    bool flashing_ = false;
    bool flashShown_ = false;
    std::string title_ = "Glyphmonger";
    SdlBeep beep_;

    // A stop may be asked for from another thread, while the window opens or closes.
    std::atomic<bool> stopRequested_ = false;
    std::mutex videoMutex_;
    bool videoActive_ = false;
};

}  // namespace glyph
