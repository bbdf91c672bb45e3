// Two buffers: the frame on the screen and the one composed, equal outside the area not
// yet sent, so that sending and comparing touch that area alone.
#include "platform/frame_gate.h"

#include <cstring>

#include "platform/screen.h"

namespace glyph {

// Keeps the composed frame and the shown one in step while redrawing and sending little. Due
// compares keys, Compose redraws what may have changed and adds it to the unsent area, Changes
// narrows that area to real differences, and MarkShown copies it across and clears it. MarkShown
// belongs after the send, as it makes the two frames count as equal.
FrameGate::FrameGate()
    : shown_(static_cast<size_t>(kScreenWidth * kScreenHeight), 0), frame_(shown_) {}

namespace {

constexpr ChangedArea kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

void CopyArea(std::span<const uint8_t> from, std::span<uint8_t> to, const ChangedArea& area) {
    const size_t width = static_cast<size_t>(area.right - area.left + 1);
    for (int y = area.top; y <= area.bottom; ++y) {
        // Both buffers hold full rows of 640, so one offset serves both: column 8 of row 2 is
        // 1288.
        const size_t start = static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(area.left);
        std::memcpy(to.data() + start, from.data() + start, width);
    }
}

}  // namespace

bool FrameGate::Due(const FrameSource& source) const {
    return !haveShown_ || source.CurrentFrameKey() != composedKey_;
}

std::span<uint8_t> FrameGate::Compose(const FrameSource& source) {
    const FrameKey key = source.CurrentFrameKey();
    std::optional<ChangedArea> area;
    // Another source's revisions say nothing of this one's: it is composed whole.
    if (!haveComposed_ || composedFrom_ != &source) {
        source.ComposeFrame(frame_);
        area = kWholeScreen;
    } else {
        // Starting from the overdrawn area wipes the backend's own drawing even where the source
        // has not changed.
        area = overdrawn_;
        if (key.screenRevision != composedKey_.screenRevision) {
            area = Join(area, source.ScreenChangedSince(composedKey_.screenRevision));
        }
        const std::optional<ChangedArea> pointerNow = source.PointerArea();
        if (key.pointerRevision != composedKey_.pointerRevision ||
            key.pointerX != composedKey_.pointerX || key.pointerY != composedKey_.pointerY) {
            // The old square must be redrawn to erase the pointer, the new one to show it.
            area = Join(area, Join(pointerDrawn_, pointerNow));
        }
        if (area) {
            source.ComposeArea(frame_, *area);
        }
    }
    pointerDrawn_ = source.PointerArea();
    composedKey_ = key;
    composedFrom_ = &source;
    haveComposed_ = true;
    overdrawn_.reset();
    // Joined rather than replaced, so that a frame composed but never shown still has its changes
    // sent later.
    unsent_ = Join(unsent_, area);
    return frame_;
}

void FrameGate::Overdrawn(const ChangedArea& area) {
    overdrawn_ = Join(overdrawn_, area);
    unsent_ = Join(unsent_, area);
}

std::optional<ChangedArea> FrameGate::Changes(bool full) const {
    if (full || !haveShown_) {
        return kWholeScreen;
    }
    if (!unsent_) {
        return std::nullopt;
    }
    // Can still find nothing, when the redrawn pixels came out the same.
    return FindChangedArea(frame_, shown_, *unsent_);
}

void FrameGate::MarkShown() {
    if (!haveShown_) {
        shown_ = frame_;
    } else if (unsent_) {
        // Copying more than Changes reported is harmless, as the rest was equal.
        CopyArea(frame_, shown_, *unsent_);
    }
    unsent_.reset();
    haveShown_ = true;
}

}  // namespace glyph
