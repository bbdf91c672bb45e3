// The frame operations keep `current` pointing at a frame whatever they do.
#include "model/animation.h"

#include <algorithm>

namespace glyph {

bool Animation::InsertCopy() {
    if (frames.size() >= kFrameLimit) {
        return false;
    }
    const PointerImage copy = frames[current];
    // Inserting at current + 1 is valid even at the last frame, where that position is the end and
    // the copy is appended.
    frames.insert(frames.begin() + static_cast<std::ptrdiff_t>(current) + 1, copy);
    ++current;
    return true;
}

bool Animation::RemoveCurrent() {
    if (frames.size() < 2) {
        return false;
    }
    frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(current));
    // After the erase the same index already names the following frame. Only removing the last one
    // needs the minimum: of three frames with current 2, two remain and current becomes 1.
    current = std::min(current, frames.size() - 1);
    return true;
}

void Animation::ChangeDelay(int step_ms) {
    frameDelay_ms = std::clamp(frameDelay_ms + step_ms, kFrameDelayMin_ms, kFrameDelayMax_ms);
}

}  // namespace glyph
