// The window's events turned into the input queue's calls, its waits on the
// connection's socket, and its frame converted into the server's pixels.
#include "platform/x11/x11_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include "platform/x11/xkb_protocol.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/palette.h"
#include "platform/screen.h"
#include "platform/terminal_text.h"
#include "platform/visible_bell.h"

namespace glyph {

namespace {

// An owner that has not answered a paste by then is not waited for any longer.
constexpr int kPasteAnswer_ms = 1000;

constexpr uint8_t kLeftButton = 1;
constexpr uint8_t kRightButton = 3;

xcb_visualtype_t* VisualOf(const xcb_screen_t* screen) {
    for (xcb_depth_iterator_t depth = xcb_screen_allowed_depths_iterator(screen); depth.rem != 0;
         xcb_depth_next(&depth)) {
        for (xcb_visualtype_iterator_t visual = xcb_depth_visuals_iterator(depth.data);
             visual.rem != 0; xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen->root_visual) {
                return visual.data;
            }
        }
    }
    return nullptr;
}

// The 32-bit pixels the image is made of fit only a true-colour visual of depth 24
// or 32; a server of another kind gets SDL's window instead.
bool ServerTakesOurPixels(const xcb_connection_t* connection, const xcb_screen_t* screen) {
    const xcb_visualtype_t* visual = VisualOf(screen);
    if (visual == nullptr || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR ||
        (screen->root_depth != 24 && screen->root_depth != 32)) {
        return false;
    }
    const xcb_setup_t* setup = xcb_get_setup(const_cast<xcb_connection_t*>(connection));
    for (xcb_format_iterator_t format = xcb_setup_pixmap_formats_iterator(setup); format.rem != 0;
         xcb_format_next(&format)) {
        if (format.data->depth == screen->root_depth) {
            return format.data->bits_per_pixel == 32 &&
                   setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<X11Backend> X11Backend::Connect() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem != 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0 || !ServerTakesOurPixels(connection, screens.data)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11Backend>(new X11Backend(connection, screens.data));
}

X11Backend::X11Backend(xcb_connection_t* connection, xcb_screen_t* screen)
    : connection_(connection), screen_(screen), atoms_(connection), depth_(screen->root_depth) {
    const xcb_visualtype_t* visual = VisualOf(screen);
    format_ = {visual->red_mask, visual->green_mask, visual->blue_mask};
    std::array<int, 2> pipeEnds{-1, -1};
    if (pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_ = pipeEnds[0];
        wakeWrite_ = pipeEnds[1];
    }
}

X11Backend::~X11Backend() {
    CloseGraphics();
    xcb_disconnect(connection_);
    if (wakeRead_ >= 0) {
        close(wakeRead_);
        close(wakeWrite_);
    }
}

uint64_t X11Backend::Now_ms() const {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

bool X11Backend::OpenGraphics(std::string& error) {
    if (xcb_connection_has_error(connection_) != 0) {
        error = "cannot open a window: the connection to the X server was lost";
        return false;
    }
    haveKeyboard_ = keyboard_.Open(connection_);
    if (!haveKeyboard_) {
        error = "cannot open a window: the X server has no keyboard extension (XKB)";
        return false;
    }
    window_ = std::make_unique<X11Window>(connection_, screen_, atoms_);
    window_->SetTitle(title_);
    image_ = std::make_unique<X11Image>(connection_, depth_);
    clipboard_ = std::make_unique<X11Clipboard>(connection_, atoms_, window_->Id());
    SetLayout(window_->Created().width, window_->Created().height);
    frame_.Reset();
    layoutDirty_ = true;
    // The window is mapped by the first present, which comes when the program first
    // reads input, its screen drawn: mapped now it would show a black screen first.
    windowShown_ = false;
    xcb_flush(connection_);
    return true;
}

void X11Backend::CloseGraphics() {
    clipboard_.reset();
    image_.reset();
    window_.reset();
    xcb_flush(connection_);
}

void X11Backend::SetTitle(std::string_view title) {
    title_ = std::string(title);
    if (window_ != nullptr) {
        window_->SetTitle(title_);
        xcb_flush(connection_);
    }
}

void X11Backend::WakeWait() {
    // Async-signal-safe and lock-free: the watcher may call it at any moment.
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = write(wakeWrite_, &byte, 1);
    }
}

void X11Backend::CheckConnection() {
    if (xcb_connection_has_error(connection_) == 0) {
        return;
    }
    std::fputs("glyphmonger: the connection to the X server was lost\n", stderr);
    std::fflush(stderr);
    int status = 1;
    if (lossHandler_ != nullptr) {
        status = lossHandler_->OnDisplayLost();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // Not exit(): nothing may try the dead connection again on the way out.
    _exit(status);
}

void X11Backend::Bell() {
    bell_.Ring(Now_ms());
    Present();
}

void X11Backend::SetLayout(int width, int height) {
    width_ = width;
    height_ = height;
    const WindowLayout layout = LayoutForWindow(width, height);
    scale_ = layout.scale;
    offsetX_ = layout.offsetX;
    offsetY_ = layout.offsetY;
    layoutDirty_ = true;
}

void X11Backend::NoteKeysHeldNow() {
    // A key already down when the window appears or gets the keyboard was pressed for
    // something else (the terminal's command, another window): only a press the
    // editor saw begin counts.
    xcb_query_keymap_reply_t* reply =
        xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), nullptr);
    if (reply == nullptr) {
        return;
    }
    for (int keycode = 8; keycode < 256; ++keycode) {
        if ((reply->keys[keycode / 8] & (1 << (keycode % 8))) != 0) {
            Input().KeyHeldBefore(keycode);
            keysDown_[static_cast<size_t>(keycode)] = true;
        }
    }
    std::free(reply);
}

void X11Backend::HandleKeyPress(const xcb_key_press_event_t& event) {
    lastEventTime_ = event.time;
    const size_t keycode = event.detail;
    // With detectable auto-repeat a held key sends presses and no releases.
    const bool repeat = keysDown_[keycode];
    keysDown_[keycode] = true;
    const X11KeyPress read = keyboard_.Press(event.detail, repeat, InTimedKeyWait());
    Input().SetShiftHeld(read.press.shift);
    if (!Input().KeyDown(event.detail, repeat)) {
        // A repeat of a key held since before the last discard: neither the key nor
        // the text it types reaches the program.
        return;
    }
    const KeyDownTranslation key = TranslateKeyPress(read.press);
    if (key.toggleFullscreen) {
        fullscreenWanted_ = !fullscreenWanted_;
    }
    if (key.keyValue) {
        Input().PushKey(*key.keyValue, repeat);
    } else if (!key.suppressText) {
        for (std::string& value : TranslateText(read.text)) {
            Input().PushKey(std::move(value), repeat);
        }
    }
}

void X11Backend::HandleXkbEvent(const xcb_generic_event_t* event) {
    // Every XKB event shares the first bytes: its kind follows the response type.
    const auto* any = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(event);
    switch (any->xkbType) {
        case XCB_XKB_STATE_NOTIFY:
            keyboard_.UpdateModifiers(any->baseMods, any->latchedMods, any->lockedMods,
                                      any->lockedGroup);
            Input().SetShiftHeld(keyboard_.ShiftHeld());
            break;
        case XCB_XKB_NEW_KEYBOARD_NOTIFY:
        case XCB_XKB_MAP_NOTIFY:
            keyboard_.Reload();
            break;
        default:
            break;
    }
}

void X11Backend::HandleEvent(const xcb_generic_event_t* event) {
    const uint8_t type = event->response_type & 0x7F;
    if (haveKeyboard_ && type == keyboard_.EventBase()) {
        HandleXkbEvent(event);
        return;
    }
    if (clipboard_ != nullptr && clipboard_->Handle(event)) {
        return;
    }
    switch (type) {
        case XCB_KEY_PRESS:
            HandleKeyPress(*reinterpret_cast<const xcb_key_press_event_t*>(event));
            break;
        case XCB_KEY_RELEASE: {
            const auto* release = reinterpret_cast<const xcb_key_release_event_t*>(event);
            keysDown_[release->detail] = false;
            Input().KeyUp(release->detail);
            break;
        }
        case XCB_MOTION_NOTIFY: {
            const auto* motion = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
            // The driver clamps what lies outside the picture.
            Input().PointerAt(ScreenCoordinate(motion->event_x, offsetX_, scale_),
                              ScreenCoordinate(motion->event_y, offsetY_, scale_));
            break;
        }
        case XCB_BUTTON_PRESS:
        case XCB_BUTTON_RELEASE: {
            // The server keeps reporting to the window while a button is held, also
            // when a drag leaves it.
            const auto* button = reinterpret_cast<const xcb_button_press_event_t*>(event);
            lastEventTime_ = button->time;
            Input().PointerAt(ScreenCoordinate(button->event_x, offsetX_, scale_),
                              ScreenCoordinate(button->event_y, offsetY_, scale_));
            if (button->detail == kLeftButton || button->detail == kRightButton) {
                const MouseButton which =
                    button->detail == kLeftButton ? MouseButton::Left : MouseButton::Right;
                if (type == XCB_BUTTON_PRESS) {
                    Input().ButtonDown(which);
                } else {
                    Input().ButtonUp(which);
                }
            }
            break;
        }
        case XCB_EXPOSE:
            layoutDirty_ = true;
            break;
        case XCB_CONFIGURE_NOTIFY: {
            // The layout follows the size the window reports having, never the size
            // asked for: a request can be refused or changed by the window manager.
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (configure->width != width_ || configure->height != height_) {
                SetLayout(configure->width, configure->height);
            }
            break;
        }
        case XCB_MAP_NOTIFY:
            NoteKeysHeldNow();
            layoutDirty_ = true;
            break;
        case XCB_FOCUS_IN:
            focused_ = true;
            NoteKeysHeldNow();
            if (pendingWarp_) {
                const auto [x, y] = *pendingWarp_;
                pendingWarp_.reset();
                WarpPointer(x, y);
            }
            break;
        case XCB_FOCUS_OUT:
            focused_ = false;
            break;
        case XCB_CLIENT_MESSAGE: {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type == atoms_[Atom::WmProtocols] &&
                message->data.data32[0] == atoms_[Atom::WmDeleteWindow]) {
                Input().End();
            }
            break;
        }
        default:
            break;
    }
}

bool X11Backend::PumpEvents() {
    if (window_ == nullptr) {
        return false;
    }
    // One read of the socket takes every event it holds; the rest of the batch is
    // in XCB's queue already, and reading the socket again would only be refused.
    bool any = false;
    xcb_generic_event_t* event = xcb_poll_for_event(connection_);
    while (event != nullptr) {
        HandleEvent(event);
        std::free(event);
        any = true;
        event = xcb_poll_for_queued_event(connection_);
    }
    CheckConnection();
    // Once per batch, so that a burst of Alt+Enter presses costs at most one switch.
    if (fullscreenWanted_ != window_->Fullscreen()) {
        window_->SetFullscreen(fullscreenWanted_);
        xcb_flush(connection_);
    }
    return any;
}

bool X11Backend::WaitForEvents(int timeout_ms) {
    if (window_ == nullptr) {
        return false;
    }
    timeout_ms = bell_.WaitTimeout(timeout_ms, Now_ms());
    xcb_flush(connection_);
    // Events read from the socket already wait in XCB's queue, where poll cannot see.
    if (xcb_generic_event_t* queued = xcb_poll_for_queued_event(connection_)) {
        HandleEvent(queued);
        std::free(queued);
        PumpEvents();
        return true;
    }
    std::array<pollfd, 2> waits{pollfd{xcb_get_file_descriptor(connection_), POLLIN, 0},
                                pollfd{wakeRead_, POLLIN, 0}};
    int ready = 0;
    do {
        ready = poll(waits.data(), wakeRead_ >= 0 ? 2 : 1, timeout_ms);
    } while (ready < 0 && errno == EINTR && !Input().Ended());
    if (waits[1].revents != 0) {
        std::array<char, 64> drained{};
        while (read(wakeRead_, drained.data(), drained.size()) > 0) {
        }
    }
    if (ready <= 0) {
        return false;
    }
    PumpEvents();
    return true;
}

bool X11Backend::Present() {
    if (window_ == nullptr || frames_ == nullptr) {
        return false;
    }
    if (!windowShown_) {
        windowShown_ = true;
        window_->Map();
    }
    const bool bellChanged = bell_.Changed(Now_ms());
    if (!layoutDirty_ && !frame_.Due(*frames_) && !bellChanged) {
        return false;
    }
    const std::span<uint8_t> composed = frame_.Compose(*frames_);
    bell_.Draw(composed, frame_);
    // Only the rows and columns that changed are converted and sent to the window.
    const bool full = layoutDirty_ || !frame_.HaveShown();
    const std::optional<ChangedArea> changed = frame_.Changes(full);
    if (!changed) {
        return false;
    }
    Blit(*changed, full);
    xcb_flush(connection_);
    CheckConnection();
    layoutDirty_ = false;
    frame_.MarkShown();
    return true;
}

void X11Backend::Blit(const ChangedArea& area, bool full) {
    std::array<uint32_t, 16> mapped{};
    for (size_t i = 0; i < mapped.size(); ++i) {
        mapped[i] = PixelOf(format_, kVgaPalette[i]);
    }
    const uint32_t black = PixelOf(format_, 0);
    // The window's columns and rows to send: all of them, letterbox included, for a
    // full frame, else the changed area's squares.
    const int pictureRight = offsetX_ + kScreenWidth * scale_;
    const int pictureBottom = offsetY_ + kScreenHeight * scale_;
    const int left = full ? 0 : std::max(0, offsetX_ + area.left * scale_);
    const int right = full ? width_ : std::min(width_, offsetX_ + (area.right + 1) * scale_);
    const int top = full ? 0 : std::max(0, offsetY_ + area.top * scale_);
    const int bottom = full ? height_ : std::min(height_, offsetY_ + (area.bottom + 1) * scale_);
    image_->Resize(width_);
    for (int bandTop = top; bandTop < bottom; bandTop += image_->BandRows()) {
        const int rows = std::min(image_->BandRows(), bottom - bandTop);
        for (int row = 0; row < rows; ++row) {
            const int windowY = bandTop + row;
            const std::span<uint32_t> pixels = image_->Row(row);
            if (windowY < offsetY_ || windowY >= pictureBottom) {
                std::fill(pixels.begin() + left, pixels.begin() + right, black);
                continue;
            }
            const uint8_t* source =
                frame_.Composed().data() +
                static_cast<size_t>((windowY - offsetY_) / scale_) * kScreenWidth;
            for (int windowX = left; windowX < right; ++windowX) {
                pixels[static_cast<size_t>(windowX)] =
                    windowX < offsetX_ || windowX >= pictureRight
                        ? black
                        : mapped[source[(windowX - offsetX_) / scale_] & 15u];
            }
        }
        image_->Put(window_->Id(), window_->Context(), left, bandTop, right - left, rows);
    }
}

void X11Backend::WarpPointer(int x, int y) {
    if (window_ == nullptr) {
        return;
    }
    if (!focused_) {
        // The driver's reset places the pointer before the new window has the focus;
        // the system's pointer then reports wherever it happens to be. The move waits
        // for the focus, so the first screen shows the pointer where the reset put it.
        pendingWarp_ = {x, y};
        return;
    }
    pendingWarp_.reset();
    xcb_warp_pointer(connection_, XCB_WINDOW_NONE, window_->Id(), 0, 0, 0, 0,
                     static_cast<int16_t>(offsetX_ + x * scale_ + scale_ / 2),
                     static_cast<int16_t>(offsetY_ + y * scale_ + scale_ / 2));
    xcb_flush(connection_);
}

bool X11Backend::CopyText(std::string_view text) {
    return clipboard_ != nullptr && clipboard_->Copy(text, lastEventTime_);
}

std::optional<std::string> X11Backend::PasteText() {
    if (clipboard_ == nullptr) {
        return std::nullopt;
    }
    return clipboard_->Paste(kPasteAnswer_ms,
                             [this](xcb_generic_event_t* event) { HandleEvent(event); });
}

void X11Backend::WriteTerminal(std::string_view text) {
    WriteTerminalSafe(stdout, text);
}

void X11Backend::WriteError(std::string_view text) {
    WriteTerminalSafe(stderr, text);
}

}  // namespace glyph
