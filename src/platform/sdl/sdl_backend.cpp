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
#include "platform/sdl/sdl_key_translation.h"

namespace glyph {

namespace {

constexpr uint32_t kFrame_ms = 16;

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

    int scale = 1;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        scale = std::max(
            1, std::min(usable.w * 4 / 5 / kScreenWidth, usable.h * 4 / 5 / kScreenHeight));
    }
    window_ = SDL_CreateWindow("Glyphmonger", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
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

void SdlBackend::UpdateLayout() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    scale_ = std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
    offsetX_ = (width - kScreenWidth * scale_) / 2;
    offsetY_ = (height - kScreenHeight * scale_) / 2;
    layoutDirty_ = false;
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                layoutDirty_ = true;
            }
            break;
        case SDL_MOUSEMOTION:
            mouseX_ = (event.motion.x - offsetX_) / scale_;
            mouseY_ = (event.motion.y - offsetY_) / scale_;
            // Over the letterbox the division can round towards the screen; the
            // driver clamps what lies outside.
            if (event.motion.x < offsetX_) {
                mouseX_ = -1;
            }
            if (event.motion.y < offsetY_) {
                mouseY_ = -1;
            }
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
                fullscreen_ = !fullscreen_;
                SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                layoutDirty_ = true;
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
    return any;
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
    if (layoutDirty_) {
        UpdateLayout();
    }
    if (!Blit(*changed, full)) {
        return false;
    }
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
    // A wait that just timed out has pumped the X connection moments ago; asking again
    // would only cost an idle editor its sleep. Queued events are still taken.
    bool active = pumpedByWait_ ? DrainQueuedEvents() : PumpEvents();
    pumpedByWait_ = false;
    active = Present(false) || active;
    if (keys_.empty() && !active && window_ != nullptr) {
        // Nothing happened and nothing changed: wait for input for at most one frame
        // instead of spinning a core. An event ends the wait at once.
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(kFrame_ms))) {
            HandleEvent(event);
            DrainQueuedEvents();
        } else {
            pumpedByWait_ = true;
        }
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
            return key;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(kFrame_ms))) {
            HandleEvent(event);
        }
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
        if (layoutDirty_) {
            UpdateLayout();
        }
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
    const uint32_t until = SDL_GetTicks() + static_cast<uint32_t>(duration_ms);
    while (SDL_GetTicks() < until && window_ != nullptr) {
        PumpEvents();
        Present(false);
        SDL_Delay(kFrame_ms);
    }
}

}  // namespace glyph
