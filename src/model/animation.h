// An animated pointer: its frames, each a whole image with its own hot spot, the one
// being edited, and how long each frame shows.
#pragma once

#include <cstddef>
#include <vector>

#include "model/pointer_image.h"

namespace glyph {

// The rate's bounds and step, in milliseconds a frame, and the rate a new animation
// has.
inline constexpr int kFrameDelayMin_ms = 20;
inline constexpr int kFrameDelayMax_ms = 1000;
inline constexpr int kFrameDelayStep_ms = 10;
inline constexpr int kFrameDelayDefault_ms = 100;
// More frames than an editor's user animates by hand, and few enough that an undo step
// of every frame stays small.
inline constexpr size_t kFrameLimit = 64;

// There is always at least one frame. A pointer that is not animated is an animation
// of one frame.
struct Animation {
    std::vector<PointerImage> frames = {PointerImage{}};
    size_t current = 0;
    int frameDelay_ms = kFrameDelayDefault_ms;

    // Two animations are the same pointer when their frames and rate are: which frame
    // the editor shows is no change of it, so going to another frame is no undo step.
    bool operator==(const Animation& other) const {
        return frames == other.frames && frameDelay_ms == other.frameDelay_ms;
    }

    // The frame shown before the current one when it plays: the last before the first.
    [[nodiscard]] size_t PreviousIndex() const {
        return current == 0 ? frames.size() - 1 : current - 1;
    }
    // Goes to the next frame, or the previous one, around the ends.
    void Next() { current = (current + 1) % frames.size(); }
    void Previous() { current = PreviousIndex(); }
    // Adds a copy of the current frame after it and makes it current; false at the limit.
    bool InsertCopy();
    // Removes the current frame, the next one becoming current (the one before when it
    // was the last); false when it is the only frame.
    bool RemoveCurrent();
    // Changes the rate by `step_ms`, kept within its bounds.
    void ChangeDelay(int step_ms);
};

}  // namespace glyph
