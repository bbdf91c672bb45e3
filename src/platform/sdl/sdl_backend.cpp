// The window shows the screen through SDL's window surface, scaled by a whole number
// with nearest-neighbour pixels, letterboxed. No accelerated renderer: it would load
// the whole GL stack for a 640 x 480 picture.
#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/frame_diff.h"
#include "platform/palette.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_first_window.h"
#include "platform/sdl/sdl_key_translation.h"

namespace glyph {

namespace {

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

    // Hidden until it has its size, so that it appears once, in its place.
    window_ = CreateFirstWindow("Glyphmonger");
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    SDL_ShowWindow(window_);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SetLayout(LayoutForWindow(width, height));
    // The driver's own pointer is drawn into the frame; the system's arrow never shows
    // over the window.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    shown_.assign(static_cast<size_t>(kScreenWidth * kScreenHeight), 0);
    frame_ = shown_;
    haveShown_ = false;
    layoutDirty_ = true;
    Present(true);
    return true;
}

void SdlBackend::CloseGraphics() {
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlBackend::ThrowIfClosed() const {
    if (closed_) {
        throw CloseRequested{};
    }
}

void SdlBackend::SetLayout(const WindowLayout& layout) {
    scale_ = layout.scale;
    offsetX_ = layout.offsetX;
    offsetY_ = layout.offsetY;
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            // The layout follows the size the window reports having, never the size
            // asked for: a request can be refused or changed by the window manager.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                SetLayout(LayoutForWindow(event.window.data1, event.window.data2));
                layoutDirty_ = true;
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                layoutDirty_ = true;
            }
            break;
        case SDL_MOUSEMOTION:
            // The driver clamps what lies outside the picture.
            mouseX_ = ScreenCoordinate(event.motion.x, offsetX_, scale_);
            mouseY_ = ScreenCoordinate(event.motion.y, offsetY_, scale_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            ButtonLatch* latch = event.button.button == SDL_BUTTON_LEFT    ? &left_
                                 : event.button.button == SDL_BUTTON_RIGHT ? &right_
                                                                           : nullptr;
            if (latch != nullptr) {
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    latch->Press();
                } else {
                    latch->Release();
                }
            }
            // Keep reporting positions while a drag leaves the window.
            SDL_CaptureMouse(left_.Held() || right_.Held() ? SDL_TRUE : SDL_FALSE);
            break;
        }
        case SDL_KEYDOWN: {
            const KeyDownTranslation key =
                TranslateKeyDown(event.key.keysym.sym, event.key.keysym.mod, event.key.repeat != 0);
            suppressText_ = key.suppressText;
            if (key.toggleFullscreen) {
                fullscreen_.Toggle();
            }
            if (key.keyValue) {
                keys_.push_back(*key.keyValue);
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (suppressText_) {
                suppressText_ = false;
                break;
            }
            for (char c : TranslateText(event.text.text)) {
                keys_.emplace_back(1, c);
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

bool SdlBackend::Present(bool force) {
    if (window_ == nullptr || frames_ == nullptr) {
        return false;
    }
    const FrameKey key = frames_->CurrentFrameKey();
    if (!force && !layoutDirty_ && haveShown_ && key == shownKey_) {
        return false;
    }
    frames_->ComposeFrame(frame_);
    shownKey_ = key;

    // Only the rows and columns that changed are converted and sent to the window.
    const bool full = force || layoutDirty_ || !haveShown_;
    const std::optional<ChangedArea> changed =
        full ? ChangedArea{0, 0, kScreenWidth - 1, kScreenHeight - 1}
             : FindChangedArea(frame_, shown_);
    if (!changed) {
        return false;
    }
    if (!Blit(*changed, full)) {
        return false;
    }
    layoutDirty_ = false;
    shown_.swap(frame_);
    haveShown_ = true;
    lastPresent_ms_ = SDL_GetTicks();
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
        const uint8_t* source = frame_.data() + static_cast<size_t>(y) * kScreenWidth;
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

std::string SdlBackend::PollKey() {
    ThrowIfClosed();
    left_.BeginPoll();
    right_.BeginPoll();
    bool active = PumpEvents();
    active = Present(false) || active;
    const bool quiet = keys_.empty() && !active && window_ != nullptr;
    if (quiet && quietPass_) {
        // A whole pass has run since the last event and showed nothing new. A pass
        // reads only input, so every pass until the next event would repeat it: sleep
        // until one arrives (a signal ends the sleep too), with no timer to wake an
        // idle editor.
        WaitForEvents(kNoTimeLimit);
        Present(false);
        quietPass_ = false;
    } else {
        quietPass_ = quiet;
    }
    ThrowIfClosed();
    if (keys_.empty()) {
        return {};
    }
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

std::string SdlBackend::WaitForKey() {
    while (true) {
        ThrowIfClosed();
        PumpEvents();
        Present(false);
        ThrowIfClosed();
        if (!keys_.empty()) {
            std::string key = std::move(keys_.front());
            keys_.pop_front();
            quietPass_ = false;
            return key;
        }
        // Only an event can bring a key or change the frame.
        WaitForEvents(kNoTimeLimit);
    }
}

void SdlBackend::DiscardTypedKeys() {
    PumpEvents();
    keys_.clear();
}

PointerSample SdlBackend::Sample() {
    return {mouseX_, mouseY_, left_.Read(), right_.Read()};
}

PointerSample SdlBackend::Peek() const {
    return {mouseX_, mouseY_, left_.Held(), right_.Held()};
}

void SdlBackend::MoveTo(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
    if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0) {
        SDL_WarpMouseInWindow(window_, offsetX_ + x * scale_ + scale_ / 2,
                              offsetY_ + y * scale_ + scale_ / 2);
    }
}

void SdlBackend::WriteTerminal(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void SdlBackend::WriteError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

void SdlBackend::Pause(int duration_ms) {
    const uint32_t start = SDL_GetTicks();
    while (window_ != nullptr) {
        PumpEvents();
        Present(false);
        const uint32_t elapsed_ms = SDL_GetTicks() - start;
        if (elapsed_ms >= static_cast<uint32_t>(duration_ms)) {
            break;
        }
        WaitForEvents(duration_ms - static_cast<int>(elapsed_ms));
    }
}

}  // namespace glyph
