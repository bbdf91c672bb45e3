// The editor's undo and redo: a bounded history of whole images.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "model/pointer_shape.h"

namespace glyph {

// One image as the history keeps it: each mask row packed into a word (bit 15 the
// leftmost pixel), and the hot spot. 68 bytes, whatever the image.
struct ImageSnapshot {
    std::array<uint16_t, kMaskRowCount> rows{};
    HotSpot hotSpot;

    static ImageSnapshot Of(const PointerShape& shape);
    // Writes the image back; the words last handed to the driver stay as they were.
    void RestoreInto(PointerShape& shape) const;
    bool operator==(const ImageSnapshot&) const = default;
};

// Steps are found by comparison: Checkpoint records one whenever the image differs
// from the one it last saw, so whatever ran in between (a whole drag, a clear, a
// load, a transform) becomes a single step however it changed the image. The oldest
// steps are dropped beyond the capacity, so memory stays bounded.
class UndoHistory {
  public:
    static constexpr size_t kDefaultCapacity = 1000;

    explicit UndoHistory(size_t capacity = kDefaultCapacity);

    // Records the change since the last checkpoint as one step; true when there was one.
    // The first call only learns the image. A new step clears what could be redone.
    bool Checkpoint(const PointerShape& shape);
    // Take the image back one step, or forward again; false when there is nothing to
    // do, and the image is then left alone. Both first record any change not yet
    // checkpointed, so it is never lost.
    bool Undo(PointerShape& shape);
    bool Redo(PointerShape& shape);

    [[nodiscard]] size_t UndoSteps() const { return undo_.size(); }
    [[nodiscard]] size_t RedoSteps() const { return redo_.size(); }

  private:
    // Makes the newest image of `from` current, keeping the current one in `to`.
    bool Step(std::deque<ImageSnapshot>& from, std::deque<ImageSnapshot>& to, PointerShape& shape);

    size_t capacity_;
    std::optional<ImageSnapshot> current_;
    std::deque<ImageSnapshot> undo_;
    std::deque<ImageSnapshot> redo_;
};

}  // namespace glyph
