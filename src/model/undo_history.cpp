// Undo and redo over copies of the image.
#include "model/undo_history.h"

#include <cassert>

namespace glyph {

// The history's bound in memory is its capacity in whole images of this size.
static_assert(sizeof(PointerImage) == 68, "an image is its two planes and a hot spot");

UndoHistory::UndoHistory(size_t capacity) : capacity_(capacity) {
    assert(capacity > 0 && "an undo history needs room for a step");
}

bool UndoHistory::Checkpoint(const PointerImage& image) {
    if (!current_) {
        current_ = image;
        return false;
    }
    if (image == *current_) {
        return false;
    }
    undo_.push_back(*current_);
    if (undo_.size() > capacity_) {
        undo_.pop_front();
    }
    redo_.clear();
    current_ = image;
    return true;
}

bool UndoHistory::Undo(PointerImage& image) {
    return Step(undo_, redo_, image);
}

bool UndoHistory::Redo(PointerImage& image) {
    return Step(redo_, undo_, image);
}

bool UndoHistory::Step(std::deque<PointerImage>& from, std::deque<PointerImage>& to,
                       PointerImage& image) {
    Checkpoint(image);
    if (from.empty()) {
        return false;
    }
    to.push_back(*current_);
    current_ = from.back();
    from.pop_back();
    image = *current_;
    return true;
}

}  // namespace glyph
