// Row 30 is where the editor talks to the user, so that is where the bell is seen.
#include "platform/visible_bell.h"

#include <algorithm>

#include "platform/screen.h"

namespace glyph {

void FlashBellRow(std::span<uint8_t> frame) {
    for (size_t i = static_cast<size_t>(kBellRowTop) * kScreenWidth; i < frame.size(); ++i) {
        frame[i] = static_cast<uint8_t>(frame[i] ^ 15u);
    }
}

int VisibleBell::WaitTimeout(int timeout_ms, uint64_t now_ms) const {
    if (!flashing_) {
        return timeout_ms;
    }
    const int left_ms = until_ms_ > now_ms ? static_cast<int>(until_ms_ - now_ms) : 0;
    // With 30 ms of flash left, a timeout of -1 gives 30; min alone would keep the -1 and sleep
    // past the end.
    return timeout_ms < 0 ? left_ms : std::min(timeout_ms, left_ms);
}

bool VisibleBell::Changed(uint64_t now_ms) {
    if (flashing_ && now_ms >= until_ms_) {
        flashing_ = false;
    }
    // True at both edges of a flash, so its end gets a frame too; ringing again mid-flash only
    // moves the end.
    return flashing_ != shown_;
}

void VisibleBell::Draw(std::span<uint8_t> composed, FrameGate& gate) {
    if (flashing_) {
        FlashBellRow(composed);
        gate.Overdrawn({0, kBellRowTop, kScreenWidth - 1, kScreenHeight - 1});
    }
    // Recorded even when nothing was flashed, or Changed would stay true after the flash.
    shown_ = flashing_;
}

}  // namespace glyph
