// The window shows the screen through SDL's window surface, scaled by a whole number
// with nearest-neighbour pixels, letterboxed. No accelerated renderer: it would load
// the whole GL stack for a 640 x 480 picture.
#include "platform/sdl/sdl_backend.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/frame_diff.h"
#include "platform/palette.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_first_window.h"
#include "platform/sdl/sdl_key_translation.h"
#include "platform/sdl/sdl_window_icon.h"
#include "platform/sdl/sdl_x11_desktop.h"
#include "platform/terminal_text.h"
#include "platform/visible_bell.h"

namespace glyph {

namespace {

// Xlib converts a window's title through the C library's character set, and in the
// plain "C" locale it drops a title with any character beyond ASCII (the title's dash).
// The user's own locale is taken when it is UTF-8, else C.UTF-8, for the character
// type alone: nothing else of the program depends on the locale.
void UseUtf8CharacterType() {
    const char* chosen = std::setlocale(LC_CTYPE, "");
    if (chosen == nullptr || std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

// SDL asks the session's message bus for input methods and the screen saver when its
// video starts, and with no bus to ask, the bus library starts one (dbus-launch, looked
// for along the whole PATH, 5 ms before the window). Where there is no session bus the
// editor has nothing to ask it, so the library is told that there is none.
void NoSessionBusLaunch() {
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// For its lifetime the environment names the C locale for every category.
class SmallComposeTable {
  public:
    SmallComposeTable() {
        const char* before = std::getenv("LC_ALL");
        if (before != nullptr) {
            before_ = before;
        }
        setenv("LC_ALL", "C", 1);
    }
    ~SmallComposeTable() {
        if (before_) {
            setenv("LC_ALL", before_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }
    SmallComposeTable(const SmallComposeTable&) = delete;
    SmallComposeTable& operator=(const SmallComposeTable&) = delete;

  private:
    std::optional<std::string> before_;
};

bool IsRealVideoDriver(std::string_view name) {
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

}  // namespace

SdlBackend::~SdlBackend() {
    CloseGraphics();
}

bool SdlBackend::OpenGraphics(std::string& error) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The program's entry turns SIGTERM, SIGINT and SIGHUP into RequestStop itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    NameWindowClass();
    UseUtf8CharacterType();
    NoSessionBusLaunch();
    // SDL opens Xlib's input method as its video starts, in the locale the environment
    // names, and the input method reads that locale's compose table then: in a UTF-8
    // locale 512 KB of it, over half of the start's work, for the few names typed in
    // the save dialog. In the C locale the table is the 20 KB one of Latin-1, which
    // holds every accented letter code page 437 has; Xlib still gives the typed text
    // as UTF-8.
    const SmallComposeTable smallComposeTable;
    // Before SDL starts: SDL keeps the handler it finds and puts it back before it
    // closes its X connections, which is when a late error from its wake-up
    // connection is read.
    SurviveXErrors();
    EndCleanlyOnXConnectionLoss();
    const bool userChoseDriver = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL quietly falls back to an invisible driver; an editor nobody
    // can see is worse than a clear refusal.
    if (!userChoseDriver && (driver == nullptr || !IsRealVideoDriver(driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "cannot open a window: no display (is DISPLAY or WAYLAND_DISPLAY set?)";
        return false;
    }

    {
        const std::lock_guard lock(videoMutex_);
        videoActive_ = true;
    }
    // Hidden until it has its size, so that it appears once, in its place.
    window_ = CreateFirstWindow(title_.c_str());
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        const std::lock_guard lock(videoMutex_);
        videoActive_ = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    // 64 pixels: sharp at the sizes panels and switchers draw, small to hand over.
    SetWindowIconPicture(window_, 4);
    // The driver's own pointer is drawn into the frame; the system's arrow never shows
    // over the window.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    frame_.Reset();
    layoutDirty_ = true;
    // The window is shown by the first present, which comes when the program first
    // reads input, its screen drawn: shown now it would show a black screen first.
    windowShown_ = false;
    return true;
}

void SdlBackend::ShowWindowOnce() {
    if (windowShown_) {
        return;
    }
    windowShown_ = true;
    SDL_ShowWindow(window_);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SetLayout(LayoutForWindow(width, height));
    layoutDirty_ = true;
}

void SdlBackend::CloseGraphics() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        const std::lock_guard lock(videoMutex_);
        videoActive_ = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlBackend::WakeWait() {
    // The event only wakes a wait; the queue's end is what ends the run, also when no
    // window is open to receive it.
    const std::lock_guard lock(videoMutex_);
    if (videoActive_) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}

void SdlBackend::SetDisplayLossHandler(DisplayLossHandler* handler) {
    KeepWorkOnXConnectionLoss(handler);
}

void SdlBackend::SetTitle(std::string_view title) {
    title_ = std::string(title);
    if (window_ != nullptr) {
        SDL_SetWindowTitle(window_, title_.c_str());
    }
}

void SdlBackend::Bell() {
    if (beep_.Sound()) {
        return;
    }
    bell_.Ring(Now_ms());
    Present();
}

void SdlBackend::SetLayout(const WindowLayout& layout) {
    scale_ = layout.scale;
    offsetX_ = layout.offsetX;
    offsetY_ = layout.offsetY;
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        // A key event carries the modifiers as they are after it.
        Input().SetShiftHeld((event.key.keysym.mod & KMOD_SHIFT) != 0);
    }
    switch (event.type) {
        case SDL_QUIT:
            Input().End();
            break;
        case SDL_WINDOWEVENT:
            // The layout follows the size the window reports having, never the size
            // asked for: a request can be refused or changed by the window manager.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetLayout(LayoutForWindow(event.window.data1, event.window.data2));
                layoutDirty_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && pendingWarp_) {
                const PendingWarp warp = *pendingWarp_;
                pendingWarp_.reset();
                // The focus often comes with the user's own move into the window (an X
                // server with no window manager gives it to the window under the
                // pointer): that move is the user's, and is never taken back.
                int screenX = 0;
                int screenY = 0;
                SDL_GetGlobalMouseState(&screenX, &screenY);
                if (screenX == warp.screenX && screenY == warp.screenY) {
                    WarpPointer(warp.x, warp.y);
                }
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                layoutDirty_ = true;
            }
            // A key already down when the window appears or gets the keyboard was
            // pressed for something else (the terminal's command, another window): only
            // a press the editor saw begin counts.
            if (event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                for (const SDL_Scancode held : KeysHeldNow(window_)) {
                    Input().KeyHeldBefore(held);
                }
            }
            break;
        case SDL_MOUSEMOTION:
            // The driver clamps what lies outside the picture.
            Input().PointerAt(ScreenCoordinate(event.motion.x, offsetX_, scale_),
                              ScreenCoordinate(event.motion.y, offsetY_, scale_));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool left = event.button.button == SDL_BUTTON_LEFT;
            if (left || event.button.button == SDL_BUTTON_RIGHT) {
                const MouseButton button = left ? MouseButton::Left : MouseButton::Right;
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    Input().ButtonDown(button);
                } else {
                    Input().ButtonUp(button);
                }
            }
            // Keep reporting positions while a drag leaves the window.
            SDL_CaptureMouse(Input().AnyButtonHeld() ? SDL_TRUE : SDL_FALSE);
            break;
        }
        case SDL_KEYUP:
            Input().KeyUp(event.key.keysym.scancode);
            break;
        case SDL_KEYDOWN: {
            const bool repeat = event.key.repeat != 0;
            const KeyDownTranslation key =
                TranslateKeyDown(event.key.keysym.sym, event.key.keysym.mod, repeat);
            suppressText_ = key.suppressText;
            lastKeyDownRepeated_ = repeat;
            if (!Input().KeyDown(event.key.keysym.scancode, repeat)) {
                // A repeat of a key held since before the last discard: neither the
                // key nor the text it types reaches the program.
                suppressText_ = true;
                break;
            }
            if (key.toggleFullscreen) {
                fullscreen_.Toggle();
            }
            if (key.keyValue) {
                Input().PushKey(*key.keyValue, repeat);
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (suppressText_) {
                suppressText_ = false;
                break;
            }
            for (std::string& value : TranslateText(event.text.text)) {
                Input().PushKey(std::move(value), lastKeyDownRepeated_);
            }
            break;
        default:
            break;
    }
}

bool SdlBackend::PumpEvents() {
    // One pump, then the queue drained without pumping again for each event: every
    // pump asks the X server, and an idle editor should ask as little as it can.
    SDL_PumpEvents();
    return DrainQueuedEvents();
}

bool SdlBackend::DrainQueuedEvents() {
    bool any = false;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        HandleEvent(event);
        any = true;
    }
    // Once per batch, so that a burst of Alt+Enter presses costs at most one switch.
    if (fullscreen_.Apply(window_)) {
        layoutDirty_ = true;
    }
    return any;
}

bool SdlBackend::WaitForEvents(int timeout_ms) {
    timeout_ms = bell_.WaitTimeout(timeout_ms, Now_ms());
    SDL_Event event;
    const int got =
        timeout_ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout_ms);
    if (got == 0) {
        return false;
    }
    HandleEvent(event);
    DrainQueuedEvents();
    return true;
}

bool SdlBackend::Present() {
    if (window_ == nullptr || frames_ == nullptr) {
        return false;
    }
    ShowWindowOnce();
    const bool bellChanged = bell_.Changed(Now_ms());
    if (!layoutDirty_ && !frame_.Due(*frames_) && !bellChanged) {
        return false;
    }
    const std::span<uint8_t> composed = frame_.Compose(*frames_);
    bell_.Draw(composed, frame_);

    // Only the rows and columns that changed are converted and sent to the window.
    const bool full = layoutDirty_;
    const std::optional<ChangedArea> changed = frame_.Changes(full);
    if (!changed || !Blit(*changed, full || !frame_.HaveShown())) {
        return false;
    }
    layoutDirty_ = false;
    frame_.MarkShown();
    return true;
}

bool SdlBackend::Blit(const ChangedArea& area, bool full) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return false;
    }
    const int bytes = surface->format->BytesPerPixel;
    std::array<uint32_t, 16> mapped{};
    for (size_t i = 0; i < 16; ++i) {
        mapped[i] =
            SDL_MapRGB(surface->format, static_cast<Uint8>(kVgaPalette[i] >> 16),
                       static_cast<Uint8>(kVgaPalette[i] >> 8), static_cast<Uint8>(kVgaPalette[i]));
    }
    SDL_LockSurface(surface);
    if (full) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int y = area.top; y <= area.bottom; ++y) {
        const uint8_t* source = frame_.Composed().data() + static_cast<size_t>(y) * kScreenWidth;
        for (int repeat = 0; repeat < scale_; ++repeat) {
            const int windowY = offsetY_ + y * scale_ + repeat;
            if (windowY < 0 || windowY >= surface->h) {
                continue;
            }
            uint8_t* row = pixels + static_cast<size_t>(windowY) * surface->pitch;
            for (int x = area.left; x <= area.right; ++x) {
                const uint32_t colour = mapped[source[x] & 15u];
                for (int step = 0; step < scale_; ++step) {
                    const int windowX = offsetX_ + x * scale_ + step;
                    if (windowX < 0 || windowX >= surface->w) {
                        continue;
                    }
                    std::memcpy(row + static_cast<size_t>(windowX) * bytes, &colour,
                                static_cast<size_t>(bytes));
                }
            }
        }
    }
    SDL_UnlockSurface(surface);
    if (full) {
        SDL_UpdateWindowSurface(window_);
    } else {
        SDL_Rect rect{offsetX_ + area.left * scale_, offsetY_ + area.top * scale_,
                      (area.right - area.left + 1) * scale_, (area.bottom - area.top + 1) * scale_};
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
    return true;
}

void SdlBackend::WarpPointer(int x, int y) {
    if (window_ == nullptr) {
        return;
    }
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) == 0) {
        // The driver's reset places the pointer before the new window has the focus;
        // the system's pointer then reports wherever it happens to be (the screen's
        // middle on a fresh X server, one pixel off the driver's). The move waits for
        // the focus, so the first screen shows the pointer where the reset put it.
        PendingWarp warp{x, y, 0, 0};
        SDL_GetGlobalMouseState(&warp.screenX, &warp.screenY);
        pendingWarp_ = warp;
        return;
    }
    pendingWarp_.reset();
    SDL_WarpMouseInWindow(window_, offsetX_ + x * scale_ + scale_ / 2,
                          offsetY_ + y * scale_ + scale_ / 2);
}

bool SdlBackend::CopyText(std::string_view text) {
    return window_ != nullptr && SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

std::optional<std::string> SdlBackend::PasteText() {
    if (window_ == nullptr) {
        return std::nullopt;
    }
    // One request of the clipboard's owner: asking first whether it holds text would
    // be a second one, which an owner that serves a single paste no longer answers.
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string copy(text);
    SDL_free(text);
    return copy;
}

void SdlBackend::WriteTerminal(std::string_view text) {
    WriteTerminalSafe(stdout, text);
}

void SdlBackend::WriteError(std::string_view text) {
    WriteTerminalSafe(stderr, text);
}

}  // namespace glyph
