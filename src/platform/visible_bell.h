// The bell made visible, for a machine with no audio device.
#pragma once

#include <cstdint>
#include <span>

namespace glyph {

inline constexpr int kBellRowTop = 464;  // text row 30, the editor's readout row

// Inverts every colour of text row 30 in a composed 640 x 480 frame. Only the frame
// shown changes, never the screen the program draws on.
void FlashBellRow(std::span<uint8_t> frame);

}  // namespace glyph
