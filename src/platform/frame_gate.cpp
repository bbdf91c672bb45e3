// Two buffers: the frame on the screen and the one composed, swapped once shown.
#include "platform/frame_gate.h"

#include "platform/screen.h"

namespace glyph {

FrameGate::FrameGate()
    : shown_(static_cast<size_t>(kScreenWidth * kScreenHeight), 0), frame_(shown_) {}

bool FrameGate::Due(const FrameSource& source) const {
    return !haveShown_ || source.CurrentFrameKey() != shownKey_;
}

std::span<uint8_t> FrameGate::Compose(const FrameSource& source) {
    shownKey_ = source.CurrentFrameKey();
    source.ComposeFrame(frame_);
    return frame_;
}

std::optional<ChangedArea> FrameGate::Changes(bool full) const {
    if (full || !haveShown_) {
        return ChangedArea{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    }
    return FindChangedArea(frame_, shown_);
}

void FrameGate::MarkShown() {
    shown_.swap(frame_);
    haveShown_ = true;
}

}  // namespace glyph
