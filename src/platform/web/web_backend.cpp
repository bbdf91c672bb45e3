// The web backend runs the editor's blocking loop inside the browser's event loop: each
// wait suspends the program (Asyncify) until the page has an event for it, so an idle
// editor costs the page nothing. Keys arrive through html5.h's keydown callback,
// which runs while the program is suspended; the mouse through the page's own queue.
#include "platform/web/web_backend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cstdlib>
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
        // A key event carries the modifiers as they are after it: Shift+click draws a line.
        backend->Input().SetShiftHeld(key.shift);
        // Outside the name entry the editor has no use for Tab, which then moves the
        // page's focus on from the screen, as on any page.
        if (key.code == "Tab" && !backend->InTimedKeyWait()) {
            return EM_FALSE;
        }
        const DomKeyResult result = TranslateDomKeyDown(key);
        if (!backend->Input().KeyDown(KeyId(key.code), key.repeat)) {
            // A repeat of a key held since before the last discard belongs to a press
            // the program has answered already.
            return !result.keyValues.empty();
        }
        if (result.toggleFullscreen) {
            ToggleFullscreen();
        }
        for (const std::string& value : result.keyValues) {
            backend->Input().PushKey(value, key.repeat);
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
        auto* backend = static_cast<WebBackend*>(user);
        backend->Input().KeyUp(KeyId(event->code));
        backend->Input().SetShiftHeld(event->shiftKey != 0);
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
    frame_.Reset();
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

bool WebBackend::PumpEvents() {
    bool any = false;
    std::array<int32_t, 3> fields{};
    // A touch move ends what one pass takes, and starts the next one's, so that the
    // pass samples the finger at every place it reported.
    while (const int32_t kind = glyph_web_next_event(fields.data(), any ? 1 : 0)) {
        any = true;
        if (kind == kGlyphWebPointerMove || kind == kGlyphWebTouchMove) {
            Input().PointerAt(fields[1], fields[2]);
            if (kind == kGlyphWebTouchMove) {
                break;
            }
            continue;
        }
        // MouseEvent.button: 0 the left (main) button, 2 the right.
        if (fields[1] != 0 && fields[1] != 2) {
            continue;
        }
        const MouseButton button = fields[1] == 0 ? MouseButton::Left : MouseButton::Right;
        if (kind == kGlyphWebButtonDown) {
            Input().ButtonDown(button);
        } else if (kind == kGlyphWebButtonUp) {
            Input().ButtonUp(button);
        }
    }
    return any;
}

bool WebBackend::WaitForEvents(int timeout_ms) {
    // Keys are queued by the keydown handler while the program sleeps, so they count
    // as arrivals beside the mouse's events.
    const bool keyBefore = Input().HasKey();
    glyph_web_wait(timeout_ms < 0 ? -1 : static_cast<int32_t>(timeout_ms));
    const bool pumped = PumpEvents();
    return pumped || (!keyBefore && Input().HasKey());
}

uint64_t WebBackend::Now_ms() const {
    return static_cast<uint64_t>(emscripten_get_now());
}

bool WebBackend::Present() {
    if (!open_ || frames_ == nullptr || !frame_.Due(*frames_)) {
        return false;
    }
    frame_.Compose(*frames_);
    // Only the rectangle that changed crosses into the page; the first frame whole.
    const std::optional<ChangedArea> area = frame_.Changes(false);
    if (area) {
        glyph_web_present(frame_.Composed().data(), area->left, area->top,
                          area->right - area->left + 1, area->bottom - area->top + 1);
    }
    frame_.MarkShown();
    return area.has_value();
}

void WebBackend::SetTitle(std::string_view title) {
    glyph_web_set_title(title.data(), static_cast<int32_t>(title.size()));
}

void WebBackend::Bell() {
    glyph_web_bell();
}

bool WebBackend::CopyText(std::string_view text) {
    return glyph_web_copy(text.data(), static_cast<int32_t>(text.size())) != 0;
}

std::optional<std::string> WebBackend::PasteText() {
    char* text = glyph_web_paste();
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string pasted(text);
    std::free(text);
    return pasted;
}

void WebBackend::WriteTerminal(std::string_view text) {
    glyph_web_write(1, text.data(), static_cast<int32_t>(text.size()));
}

void WebBackend::WriteError(std::string_view text) {
    glyph_web_write(2, text.data(), static_cast<int32_t>(text.size()));
}

}  // namespace glyph
