// The keys in the order typed, each with whether it was an auto-repeat.
#include "platform/input_queue.h"

namespace glyph {

void InputQueue::PushKey(std::string value, bool repeat) {
    keys_.push_back({std::move(value), repeat});
}

std::string InputQueue::TakeKey() {
    // Cleared before the empty check, so a read that finds no key doesn't keep the repeat flag of
    // the one before.
    lastRepeated_ = false;
    if (keys_.empty()) {
        return {};
    }
    QueuedKey key = std::move(keys_.front());
    keys_.pop_front();
    lastRepeated_ = key.repeat;
    return std::move(key.value);
}

void InputQueue::DiscardKeys() {
    keys_.clear();
    held_.MarkAllStale();
}

void InputQueue::BeginPoll() {
    left_.BeginPoll();
    right_.BeginPoll();
}

bool InputQueue::QuietSincePass(bool active) {
    const bool quiet = !active && keys_.empty();
    if (quiet && quietPass_) {
        // Clearing the flag starts the count over: four quiet polls in a row return false, true,
        // false, true.
        quietPass_ = false;
        return true;
    }
    quietPass_ = quiet;
    return false;
}

}  // namespace glyph
