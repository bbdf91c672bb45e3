// Row 30 is where the editor talks to the user, so that is where the bell is seen.
#include "platform/visible_bell.h"

#include "platform/screen.h"

namespace glyph {

void FlashBellRow(std::span<uint8_t> frame) {
    for (size_t i = static_cast<size_t>(kBellRowTop) * kScreenWidth; i < frame.size(); ++i) {
        frame[i] = static_cast<uint8_t>(frame[i] ^ 15u);
    }
}

}  // namespace glyph
