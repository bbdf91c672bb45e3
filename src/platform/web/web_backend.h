// The browser page: a canvas for the screen, the page's mouse and keyboard, Web Audio.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/button_latch.h"
#include "platform/held_keys.h"

namespace glyph {

struct WebKeyHandler;

class WebBackend final : public Backend {
  public:
    WebBackend() = default;
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // KeyboardDevice
    std::string PollKey() override;
    std::string WaitForKey() override;
    std::string WaitForKeyFor(int timeout_ms) override;
    void DiscardTypedKeys() override;
    bool LastKeyRepeated() const override { return lastKeyRepeated_; }
    // PointingDevice
    PointerSample Sample() override;
    PointerSample Peek() const override;
    void MoveTo(int x, int y) override;
    // Console
    void Bell() override;
    void WriteTerminal(std::string_view text) override;
    void WriteError(std::string_view text) override;
    bool IsInteractive() const override { return open_; }
    void Pause(int duration_ms) override;
    // VideoOutput
    bool OpenGraphics(std::string& error) override;
    void CloseGraphics() override;
    void SetFrameSource(const FrameSource* source) override { frames_ = source; }
    void SetTitle(std::string_view title) override;

  private:
    friend struct WebKeyHandler;

    // Handles every queued event; true when any arrived.
    bool TakeEvents();
    // Shows the frame if it changed; true when something was drawn.
    bool Present();
    std::string PopKey();

    const FrameSource* frames_ = nullptr;
    bool open_ = false;
    struct QueuedKey {
        std::string value;
        bool repeat = false;
    };
    std::deque<QueuedKey> keys_;
    HeldKeys held_;
    bool lastKeyRepeated_ = false;
    int mouseX_ = 320;
    int mouseY_ = 240;
    ButtonLatch left_;
    ButtonLatch right_;
    // Whether the pass that follows the last poll reads nothing it had not read before.
    bool passHadNothingNew_ = false;
    // True while the line entry waits for a key, the one place Tab is the editor's.
    bool enteringLine_ = false;
    std::vector<uint8_t> shown_;  // the frame on the canvas
    std::vector<uint8_t> frame_;  // the frame being composed
    FrameKey shownKey_{};
    bool haveShown_ = false;
};

}  // namespace glyph
