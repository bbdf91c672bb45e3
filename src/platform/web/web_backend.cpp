// The web backend runs the editor's blocking loop inside the browser's event loop: each
// wait suspends the program (Asyncify) until the page has an event for it, so an idle
// editor costs the page nothing. Keys arrive through html5.h's keydown callback,
// which runs while the program is suspended; the mouse through the page's own queue.
#include "platform/web/web_backend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/frame_diff.h"
#include "platform/key_codes.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "platform/web/dom_keys.h"
#include "platform/web/web_host.h"

namespace glyph {

namespace {

constexpr const char* kCanvas = "#screen";
constexpr const char* kScreenBox = "#screen-box";

// The keypad sends its digit as the key only with Num Lock on.
bool NumLockOn(std::string_view code, std::string_view key) {
    return code.starts_with("Numpad") && key.size() == 1 &&
           ((key[0] >= '0' && key[0] <= '9') || key[0] == '.' || key[0] == ',');
}

void ToggleFullscreen() {
    EmscriptenFullscreenChangeEvent status{};
    if (emscripten_get_fullscreen_status(&status) == EMSCRIPTEN_RESULT_SUCCESS &&
        status.isFullscreen) {
        emscripten_exit_fullscreen();
        return;
    }
    // Called from inside the key's own handler, where the browser allows the request.
    emscripten_request_fullscreen(kScreenBox, EM_FALSE);
}

}  // namespace

// The keydown handler, a friend of the backend: it queues keys while the program
// sleeps, and asks for full screen while the browser still counts the key press.
struct WebKeyHandler {
    static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* user) {
        auto* backend = static_cast<WebBackend*>(user);
        DomKeyDown key;
        key.code = event->code;
        key.key = event->key;
        key.alt = event->altKey != 0;
        key.ctrl = event->ctrlKey != 0;
        key.meta = event->metaKey != 0;
        key.shift = event->shiftKey != 0;
        key.numLock = NumLockOn(key.code, key.key);
        key.repeat = event->repeat != 0;
        // Outside the name entry the editor has no use for Tab, which then moves the
        // page's focus on from the screen, as on any page.
        if (key.code == "Tab" && !backend->enteringLine_) {
            return EM_FALSE;
        }
        const DomKeyResult result = TranslateDomKeyDown(key);
        if (!backend->held_.Press(KeyId(key.code), key.repeat)) {
            // A repeat of a key held since before the last discard belongs to a press
            // the program has answered already.
            return !result.keyValues.empty();
        }
        if (result.toggleFullscreen) {
            ToggleFullscreen();
        }
        for (const std::string& value : result.keyValues) {
            backend->keys_.push_back({value, key.repeat});
        }
        if (!result.keyValues.empty()) {
            glyph_web_wake();
        }
        // The browser keeps its own shortcuts: Ctrl combinations other than the editor's
        // undo and redo, reload, full screen, the developer tools.
        const bool undoOrRedo =
            result.keyValues.size() == 1 &&
            (result.keyValues[0] == keys::kCtrlZKey || result.keyValues[0] == keys::kCtrlYKey);
        const bool browsers = (key.ctrl && !undoOrRedo) || key.meta || key.code == "F5" ||
                              key.code == "F11" || key.code == "F12";
        return (!result.keyValues.empty() || result.toggleFullscreen) && !browsers;
    }

    static EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent* event, void* user) {
        static_cast<WebBackend*>(user)->held_.Release(KeyId(event->code));
        return EM_FALSE;
    }

    // A key's place on the keyboard as a number, for telling held keys apart.
    static int KeyId(std::string_view code) {
        return static_cast<int>(std::hash<std::string_view>{}(code)&0x7FFFFFFF);
    }
};

WebBackend::~WebBackend() {
    CloseGraphics();
}

bool WebBackend::OpenGraphics(std::string&) {
    if (!open_) {
        glyph_web_open(kVgaPalette.data());
        emscripten_set_keydown_callback(kCanvas, this, EM_FALSE, &WebKeyHandler::OnKeyDown);
        emscripten_set_keyup_callback(kCanvas, this, EM_FALSE, &WebKeyHandler::OnKeyUp);
        open_ = true;
    }
    // The canvas starts black, as a screen does on entering graphics mode; the first
    // frame drawn is the program's own.
    shown_.assign(static_cast<size_t>(kScreenWidth * kScreenHeight), 0);
    frame_ = shown_;
    haveShown_ = false;
    return true;
}

void WebBackend::CloseGraphics() {
    if (open_) {
        emscripten_set_keydown_callback(kCanvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_keyup_callback(kCanvas, nullptr, EM_FALSE, nullptr);
        glyph_web_close();
        open_ = false;
    }
}

bool WebBackend::TakeEvents() {
    bool any = false;
    std::array<int32_t, 3> fields{};
    // A touch move ends what one pass takes, and starts the next one's, so that the
    // pass samples the finger at every place it reported.
    while (const int32_t kind = glyph_web_next_event(fields.data(), any ? 1 : 0)) {
        any = true;
        if (kind == kGlyphWebPointerMove || kind == kGlyphWebTouchMove) {
            mouseX_ = fields[1];
            mouseY_ = fields[2];
            if (kind == kGlyphWebTouchMove) {
                break;
            }
            continue;
        }
        // MouseEvent.button: 0 the left (main) button, 2 the right.
        ButtonLatch* latch = fields[1] == 0 ? &left_ : fields[1] == 2 ? &right_ : nullptr;
        if (latch == nullptr) {
            continue;
        }
        if (kind == kGlyphWebButtonDown) {
            latch->Press();
        } else if (kind == kGlyphWebButtonUp) {
            latch->Release();
        }
    }
    return any;
}

bool WebBackend::Present() {
    if (!open_ || frames_ == nullptr) {
        return false;
    }
    const FrameKey key = frames_->CurrentFrameKey();
    if (haveShown_ && key == shownKey_) {
        return false;
    }
    frames_->ComposeFrame(frame_);
    shownKey_ = key;
    // Only the rectangle that changed crosses into the page; the first frame whole.
    std::optional<ChangedArea> area = ChangedArea{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    if (haveShown_) {
        area = FindChangedArea(frame_, shown_);
    }
    shown_.swap(frame_);
    haveShown_ = true;
    if (!area) {
        return false;
    }
    glyph_web_present(shown_.data(), area->left, area->top, area->right - area->left + 1,
                      area->bottom - area->top + 1);
    return true;
}

std::string WebBackend::PopKey() {
    if (keys_.empty()) {
        return {};
    }
    QueuedKey key = std::move(keys_.front());
    keys_.pop_front();
    lastKeyRepeated_ = key.repeat;
    return std::move(key.value);
}

std::string WebBackend::PollKey() {
    left_.BeginPoll();
    right_.BeginPoll();
    bool arrived = TakeEvents();
    const bool drawn = Present();
    if (!arrived && !drawn && keys_.empty() && passHadNothingNew_ && open_) {
        // The pass that just ran read nothing new and showed nothing new, so the next
        // would only repeat it: sleep until the user does something.
        glyph_web_wait(-1);
        arrived = TakeEvents();
    }
    std::string key = PopKey();
    passHadNothingNew_ = !arrived && key.empty();
    return key;
}

std::string WebBackend::WaitForKey() {
    while (true) {
        TakeEvents();
        Present();
        if (!keys_.empty()) {
            return PopKey();
        }
        glyph_web_wait(-1);
    }
}

std::string WebBackend::WaitForKeyFor(int timeout_ms) {
    const double until_ms = emscripten_get_now() + std::max(0, timeout_ms);
    // Only the line entry waits with a clock (for its caret), and only it takes Tab.
    enteringLine_ = true;
    while (true) {
        TakeEvents();
        Present();
        if (!keys_.empty()) {
            enteringLine_ = false;
            return PopKey();
        }
        const double left_ms = until_ms - emscripten_get_now();
        if (left_ms <= 0) {
            enteringLine_ = false;
            return {};
        }
        // Any event ends the wait early; otherwise the caret's next blink does.
        glyph_web_wait(static_cast<int32_t>(std::ceil(left_ms)));
    }
}

void WebBackend::DiscardTypedKeys() {
    TakeEvents();
    keys_.clear();
    held_.MarkAllStale();
}

void WebBackend::SetTitle(std::string_view title) {
    glyph_web_set_title(title.data(), static_cast<int32_t>(title.size()));
}

PointerSample WebBackend::Sample() {
    return {mouseX_, mouseY_, left_.Read(), right_.Read()};
}

PointerSample WebBackend::Peek() const {
    return {mouseX_, mouseY_, left_.Held(), right_.Held()};
}

void WebBackend::MoveTo(int x, int y) {
    // A page cannot move the system pointer; the driver's pointer goes there until the
    // mouse moves again.
    mouseX_ = x;
    mouseY_ = y;
}

void WebBackend::Bell() {
    glyph_web_bell();
}

void WebBackend::WriteTerminal(std::string_view text) {
    glyph_web_write(1, text.data(), static_cast<int32_t>(text.size()));
}

void WebBackend::WriteError(std::string_view text) {
    glyph_web_write(2, text.data(), static_cast<int32_t>(text.size()));
}

void WebBackend::Pause(int duration_ms) {
    Present();
    emscripten_sleep(static_cast<unsigned>(std::max(0, duration_ms)));
    TakeEvents();
    Present();
}

}  // namespace glyph
