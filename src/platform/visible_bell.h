// The bell made visible, for a machine with no audio device.
#pragma once

#include <cstdint>
#include <span>

#include "platform/frame_gate.h"

namespace glyph {

inline constexpr int kBellRowTop = 464;  // text row 30, the editor's readout row

// Inverts every colour of text row 30 in a composed 640 x 480 frame. Only the frame
// shown changes, never the screen the program draws on.
void FlashBellRow(std::span<uint8_t> frame);

// One flash of row 30 a bell, as long as a short beep: when it starts, how long a wait
// may sleep through it, and what the frame shown must then look like. Every window
// backend shows the bell so.
class VisibleBell {
  public:
    static constexpr uint64_t kFlash_ms = 100;

    void Ring(uint64_t now_ms) {
        until_ms_ = now_ms + kFlash_ms;
        flashing_ = true;
    }
    // The wait's timeout (-1 for none), cut to the flash's end so that it lasts as long
    // as it should.
    [[nodiscard]] int WaitTimeout(int timeout_ms, uint64_t now_ms) const;
    // Ends a flash whose time is up; true while the frame shown is not as the bell wants.
    [[nodiscard]] bool Changed(uint64_t now_ms);
    // Flashes row 30 of the composed frame while the bell rings, and tells the gate that
    // the row was drawn over, so that it is composed again once the flash ends.
    void Draw(std::span<uint8_t> composed, FrameGate& gate);

  private:
    uint64_t until_ms_ = 0;
    bool flashing_ = false;
    bool shown_ = false;
};

}  // namespace glyph
