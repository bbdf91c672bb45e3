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
    // Composes the frame again where it may have changed since the last compose: the
    // rows the screen wrote, and the pointer's old and new squares when it moved, so
    // that a pass's work grows with what changed rather than with the screen.
    std::span<uint8_t> Compose(const FrameSource& source);
    // The backend drew over the composed frame (the visible bell) in this area: it is
    // sent with the next changes and composed again on the next compose.
    void Overdrawn(const ChangedArea& area);
    // The area of the composed frame to send: all of it when full or nothing was shown,
    // else where it differs from the frame shown; nothing when they are equal.
    [[nodiscard]] std::optional<ChangedArea> Changes(bool full) const;
    [[nodiscard]] std::span<const uint8_t> Composed() const { return frame_; }
    // The composed frame has reached the screen.
    void MarkShown();

  private:
    std::vector<uint8_t> shown_;  // the frame last shown
    std::vector<uint8_t> frame_;  // the frame being composed
    FrameKey composedKey_{};
    const FrameSource* composedFrom_ = nullptr;
    bool haveComposed_ = false;
    bool haveShown_ = false;
    // Where the pointer was drawn in the composed frame.
    std::optional<ChangedArea> pointerDrawn_;
    // Where the composed frame may differ from the frame shown; it equals it elsewhere.
    std::optional<ChangedArea> unsent_;
    // Where the backend drew over the composed frame.
    std::optional<ChangedArea> overdrawn_;
};

}  // namespace glyph
