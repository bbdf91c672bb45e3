// The browser page: a canvas for the screen, the page's mouse and keyboard, Web Audio.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/event_backend.h"
#include "platform/frame_gate.h"

namespace glyph {

struct WebKeyHandler;

class WebBackend final : public EventBackend {
  public:
    WebBackend() = default;
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // Console
    void Bell() override;
    void WriteTerminal(std::string_view text) override;
    void WriteError(std::string_view text) override;
    bool IsInteractive() const override { return open_; }
    // VideoOutput
    bool OpenGraphics(std::string& error) override;
    void CloseGraphics() override;
    void SetFrameSource(const FrameSource* source) override { frames_ = source; }
    void SetTitle(std::string_view title) override;
    // Clipboard: the browser's, through the page.
    bool CopyText(std::string_view text) override;
    std::optional<std::string> PasteText() override;

  private:
    friend struct WebKeyHandler;

    // EventBackend: the page's queued mouse events (keys arrive through the keydown
    // handler while the program sleeps), the page's wait, and the canvas.
    bool PumpEvents() override;
    bool WaitForEvents(int timeout_ms) override;
    bool Present() override;
    bool CanWait() const override { return open_; }
    uint64_t Now_ms() const override;
    // A page cannot move the system pointer; the driver's pointer goes there until the
    // mouse moves again.

    const FrameSource* frames_ = nullptr;
    bool open_ = false;
    FrameGate frame_;
};

}  // namespace glyph
