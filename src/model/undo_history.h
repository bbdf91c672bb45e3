// The editor's undo and redo: a bounded history of whole images.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "model/pointer_image.h"

namespace glyph {

// Steps are found by comparison: Checkpoint records one whenever the image differs
// from the one it last saw, so whatever ran in between (a whole drag, a clear, a
// load, a transform) becomes a single step however it changed the image. Each step is
// a whole image, 68 bytes whatever it shows; the oldest steps are dropped beyond the
// capacity, so memory stays bounded. The words last handed to the driver are no part
// of an image, so undo never changes the live pointer.
class UndoHistory {
  public:
    static constexpr size_t kDefaultCapacity = 1000;

    explicit UndoHistory(size_t capacity = kDefaultCapacity);

    // Records the change since the last checkpoint as one step; true when there was one.
    // The first call only learns the image. A new step clears what could be redone.
    bool Checkpoint(const PointerImage& image);
    // Take the image back one step, or forward again; false when there is nothing to
    // do, and the image is then left alone. Both first record any change not yet
    // checkpointed, so it is never lost.
    bool Undo(PointerImage& image);
    bool Redo(PointerImage& image);

    [[nodiscard]] size_t UndoSteps() const { return undo_.size(); }
    [[nodiscard]] size_t RedoSteps() const { return redo_.size(); }

  private:
    // Makes the newest image of `from` current, keeping the current one in `to`.
    bool Step(std::deque<PointerImage>& from, std::deque<PointerImage>& to, PointerImage& image);

    size_t capacity_;
    std::optional<PointerImage> current_;
    std::deque<PointerImage> undo_;
    std::deque<PointerImage> redo_;
};

}  // namespace glyph
