// Undo and redo over packed snapshots of the image.
#include "model/undo_history.h"

#include <cassert>

namespace glyph {

ImageSnapshot ImageSnapshot::Of(const PointerShape& shape) {
    ImageSnapshot snapshot;
    for (int i = 1; i <= kMaskRowCount; ++i) {
        const std::string& row = shape.maskRows.Row(i);
        uint16_t word = 0;
        for (int c = 0; c < kRowWidth; ++c) {
            assert((row[static_cast<size_t>(c)] == '0' || row[static_cast<size_t>(c)] == '1') &&
                   "mask rows hold only '0' and '1'");
            word =
                static_cast<uint16_t>((word << 1) | (row[static_cast<size_t>(c)] == '1' ? 1 : 0));
        }
        snapshot.rows[static_cast<size_t>(i - 1)] = word;
    }
    snapshot.hotSpot = shape.ImageHotSpot();
    return snapshot;
}

void ImageSnapshot::RestoreInto(PointerShape& shape) const {
    for (int i = 1; i <= kMaskRowCount; ++i) {
        const uint16_t word = rows[static_cast<size_t>(i - 1)];
        std::string row(kRowWidth, '0');
        for (int c = 0; c < kRowWidth; ++c) {
            if ((word >> (kRowWidth - 1 - c)) & 1u) {
                row[static_cast<size_t>(c)] = '1';
            }
        }
        shape.maskRows.Store(i, row);
    }
    shape.SetHotSpot(hotSpot);
}

UndoHistory::UndoHistory(size_t capacity) : capacity_(capacity) {
    assert(capacity > 0 && "an undo history needs room for a step");
}

bool UndoHistory::Checkpoint(const PointerShape& shape) {
    const ImageSnapshot now = ImageSnapshot::Of(shape);
    if (!current_) {
        current_ = now;
        return false;
    }
    if (now == *current_) {
        return false;
    }
    undo_.push_back(*current_);
    if (undo_.size() > capacity_) {
        undo_.pop_front();
    }
    redo_.clear();
    current_ = now;
    return true;
}

bool UndoHistory::Undo(PointerShape& shape) {
    return Step(undo_, redo_, shape);
}

bool UndoHistory::Redo(PointerShape& shape) {
    return Step(redo_, undo_, shape);
}

bool UndoHistory::Step(std::deque<ImageSnapshot>& from, std::deque<ImageSnapshot>& to,
                       PointerShape& shape) {
    Checkpoint(shape);
    if (from.empty()) {
        return false;
    }
    to.push_back(*current_);
    current_ = from.back();
    from.pop_back();
    current_->RestoreInto(shape);
    return true;
}

}  // namespace glyph
