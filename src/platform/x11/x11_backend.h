// The real window through XCB: the X server's keyboard (xkbcommon), the pointer, and
// the frame sent through shared memory; no toolkit between the program and the server.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/event_backend.h"
#include "platform/frame_gate.h"
#include "platform/visible_bell.h"
#include "platform/window_layout.h"
#include "platform/x11/x11_clipboard.h"
#include "platform/x11/x11_image.h"
#include "platform/x11/x11_keyboard.h"
#include "platform/x11/x11_window.h"

namespace glyph {

class X11Backend final : public EventBackend {
  public:
    // A backend on the display DISPLAY names, or nullptr when none answers.
    static std::unique_ptr<X11Backend> Connect();
    ~X11Backend() override;
    X11Backend(const X11Backend&) = delete;
    X11Backend& operator=(const X11Backend&) = delete;

    // Console: the bell is seen, row 30 flashing.
    void Bell() override;
    void WriteTerminal(std::string_view text) override;
    void WriteError(std::string_view text) override;
    [[nodiscard]] bool IsInteractive() const override { return window_ != nullptr; }
    // VideoOutput
    bool OpenGraphics(std::string& error) override;
    void CloseGraphics() override;
    void SetFrameSource(const FrameSource* source) override { frames_ = source; }
    void SetTitle(std::string_view title) override;
    void SetDisplayLossHandler(DisplayLossHandler* handler) override { lossHandler_ = handler; }
    // Clipboard: the X server's CLIPBOARD selection.
    bool CopyText(std::string_view text) override;
    std::optional<std::string> PasteText() override;

  private:
    X11Backend(xcb_connection_t* connection, xcb_screen_t* screen);

    bool PumpEvents() override;
    bool WaitForEvents(int timeout_ms) override;
    bool Present() override;
    [[nodiscard]] bool CanWait() const override { return window_ != nullptr; }
    [[nodiscard]] uint64_t Now_ms() const override;
    void WarpPointer(int x, int y) override;
    void WakeWait() override;

    void HandleEvent(const xcb_generic_event_t* event);
    void HandleKeyPress(const xcb_key_press_event_t& event);
    void HandleXkbEvent(const xcb_generic_event_t* event);
    void NoteKeysHeldNow();
    void SetLayout(int width, int height);
    void Blit(const ChangedArea& area, bool full);
    // Ends the process through the loss handler once the connection has broken.
    void CheckConnection();

    xcb_connection_t* connection_;
    xcb_screen_t* screen_;
    X11Atoms atoms_;
    PixelFormat format_;
    uint8_t depth_ = 24;
    X11Keyboard keyboard_;
    bool haveKeyboard_ = false;
    std::unique_ptr<X11Window> window_;
    std::unique_ptr<X11Image> image_;
    std::unique_ptr<X11Clipboard> clipboard_;
    const FrameSource* frames_ = nullptr;
    DisplayLossHandler* lossHandler_ = nullptr;
    std::string title_ = "Glyphmonger";
    // The wake-up pipe: a stop signal's watcher writes, the wait reads.
    int wakeRead_ = -1;
    int wakeWrite_ = -1;

    std::vector<bool> keysDown_ = std::vector<bool>(256, false);
    bool windowShown_ = false;
    bool layoutDirty_ = true;
    bool focused_ = false;
    bool fullscreenWanted_ = false;
    std::optional<std::pair<int, int>> pendingWarp_;
    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    int offsetX_ = 0;
    int offsetY_ = 0;
    xcb_timestamp_t lastEventTime_ = XCB_CURRENT_TIME;

    FrameGate frame_;
    VisibleBell bell_;
};

}  // namespace glyph
