// The editor's undo and redo: a bounded history of whole states (an image, or an
// animation's every frame).
#pragma once

#include <cassert>
#include <cstddef>
#include <deque>
#include <optional>

#include "model/pointer_image.h"

namespace glyph {

// Steps are found by comparison: Checkpoint records one whenever the state differs
// from the one it last saw, so whatever ran in between (a whole drag, a clear, a
// load, a transform) becomes a single step however it changed the state. Each step is
// a whole state, an image 68 bytes whatever it shows; the oldest steps are dropped
// beyond the capacity, so memory stays bounded. The words last handed to the driver
// are no part of a state, so undo never changes the live pointer.
template <typename State>
class UndoHistoryOf {
  public:
    static constexpr size_t kDefaultCapacity = 1000;

    explicit UndoHistoryOf(size_t capacity = kDefaultCapacity) : capacity_(capacity) {
        assert(capacity > 0 && "an undo history needs room for a step");
    }

    // Records the change since the last checkpoint as one step; true when there was one.
    // The first call only learns the state. A new step clears what could be redone.
    bool Checkpoint(const State& state) {
        if (!current_) {
            current_ = state;
            return false;
        }
        if (state == *current_) {
            return false;
        }
        undo_.push_back(*current_);
        if (undo_.size() > capacity_) {
            undo_.pop_front();
        }
        redo_.clear();
        current_ = state;
        return true;
    }
    // Take the state back one step, or forward again; false when there is nothing to
    // do, and the state is then left alone. Both first record any change not yet
    // checkpointed, so it is never lost.
    bool Undo(State& state) { return Step(undo_, redo_, state); }
    bool Redo(State& state) { return Step(redo_, undo_, state); }

    [[nodiscard]] size_t UndoSteps() const { return undo_.size(); }
    [[nodiscard]] size_t RedoSteps() const { return redo_.size(); }

  private:
    // Makes the newest state of `from` current, keeping the current one in `to`.
    bool Step(std::deque<State>& from, std::deque<State>& to, State& state) {
        Checkpoint(state);
        if (from.empty()) {
            return false;
        }
        to.push_back(*current_);
        current_ = from.back();
        from.pop_back();
        state = *current_;
        return true;
    }

    size_t capacity_;
    std::optional<State> current_;
    std::deque<State> undo_;
    std::deque<State> redo_;
};

using UndoHistory = UndoHistoryOf<PointerImage>;

}  // namespace glyph
