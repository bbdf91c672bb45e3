// A handful of keys are ever down at once, so a short list searched in order will do.
#include "platform/held_keys.h"

#include <algorithm>

namespace glyph {

bool HeldKeys::Press(int id, bool repeat) {
    auto found =
        std::find_if(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; });
    if (found != held_.end() && found->before) {
        return false;
    }
    if (!repeat) {
        if (found == held_.end()) {
            held_.push_back({id, false});
        } else {
            found->stale = false;
        }
        return true;
    }
    // A repeat of a key never seen pressed was held before the program looked.
    return found != held_.end() && !found->stale;
}

void HeldKeys::Release(int id) {
    std::erase_if(held_, [id](const Held& h) { return h.id == id; });
}

void HeldKeys::HeldBefore(int id) {
    auto found =
        std::find_if(held_.begin(), held_.end(), [id](const Held& h) { return h.id == id; });
    if (found == held_.end()) {
        held_.push_back({id, true, true});
    } else {
        found->stale = true;
        found->before = true;
    }
}

void HeldKeys::MarkAllStale() {
    for (Held& h : held_) {
        h.stale = true;
    }
}

}  // namespace glyph
