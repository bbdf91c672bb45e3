// When a backend must show a new frame, and which part of it: the rule every backend
// shares, so that an idle editor composes and sends nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/backend.h"
#include "platform/frame_diff.h"

namespace glyph {

class FrameGate {
  public:
    FrameGate();

    // Nothing has been shown: the next frame is due, and goes whole.
    void Reset() { haveShown_ = false; }
    [[nodiscard]] bool HaveShown() const { return haveShown_; }
    // Whether the frame must be composed again: nothing shown yet, or its key changed
    // (equal keys mean equal frames).
    [[nodiscard]] bool Due(const FrameSource& source) const;
    // Composes the frame; the backend may draw over it (the visible bell) before asking
    // what changed.
    std::span<uint8_t> Compose(const FrameSource& source);
    // The area of the composed frame to send: all of it when full or nothing was shown,
    // else where it differs from the frame shown; nothing when they are equal.
    [[nodiscard]] std::optional<ChangedArea> Changes(bool full) const;
    [[nodiscard]] std::span<const uint8_t> Composed() const { return frame_; }
    // The composed frame has reached the screen.
    void MarkShown();

  private:
    std::vector<uint8_t> shown_;  // the frame last shown
    std::vector<uint8_t> frame_;  // the frame being composed
    FrameKey shownKey_{};
    bool haveShown_ = false;
};

}  // namespace glyph
