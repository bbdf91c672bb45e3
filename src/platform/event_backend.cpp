// The reads as the program's loop makes them: a poll that sleeps only after a whole
// quiet pass, and waits that sleep until an event rather than spinning.
#include "platform/event_backend.h"

#include <algorithm>

namespace glyph {

KeyRead EventBackend::PollKey() {
    if (input_.Ended()) {
        return KeyRead::End();
    }
    input_.BeginPoll();
    bool active = PumpEvents();
    active = Present() || active;
    if (input_.QuietSincePass(active || !CanWait())) {
        // A whole pass has run since the last event and showed nothing new. A pass
        // reads only input, so every pass until the next event would repeat it: sleep
        // until one arrives (a signal ends the sleep too), with no timer to wake an
        // idle editor.
        WaitForEvents(kNoTimeLimit);
        Present();
    }
    if (input_.Ended()) {
        return KeyRead::End();
    }
    return {input_.TakeKey()};
}

bool EventBackend::KeyReady(KeyRead& read) {
    if (!input_.Ended()) {
        PumpEvents();
        Present();
    }
    if (input_.Ended()) {
        read = KeyRead::End();
        return true;
    }
    if (!input_.HasKey()) {
        return false;
    }
    input_.NoteActivity();
    read = {input_.TakeKey()};
    return true;
}

KeyRead EventBackend::WaitForKey() {
    KeyRead read;
    while (!KeyReady(read)) {
        if (!CanWait()) {
            // Nothing can ever arrive: the window is gone.
            return KeyRead::End();
        }
        // Only an event can bring a key or change the frame.
        WaitForEvents(kNoTimeLimit);
    }
    return read;
}

KeyRead EventBackend::WaitForKeyFor(int timeout_ms) {
    const uint64_t until_ms = Now_ms() + static_cast<uint64_t>(std::max(0, timeout_ms));
    timedWait_ = true;
    KeyRead read;
    while (!KeyReady(read)) {
        const uint64_t now_ms = Now_ms();
        if (now_ms >= until_ms || !CanWait()) {
            read = {};
            break;
        }
        // Any event ends the wait early; otherwise the caret's next blink does.
        WaitForEvents(static_cast<int>(until_ms - now_ms));
    }
    timedWait_ = false;
    return read;
}

void EventBackend::DiscardTypedKeys() {
    PumpEvents();
    input_.DiscardKeys();
}

void EventBackend::MoveTo(int x, int y) {
    input_.PointerAt(x, y);
    WarpPointer(x, y);
}

void EventBackend::Pause(int duration_ms) {
    const uint64_t until_ms = Now_ms() + static_cast<uint64_t>(std::max(0, duration_ms));
    while (CanWait()) {
        PumpEvents();
        Present();
        const uint64_t now_ms = Now_ms();
        if (now_ms >= until_ms) {
            break;
        }
        WaitForEvents(static_cast<int>(until_ms - now_ms));
    }
}

void EventBackend::RequestStop() {
    input_.End();
    WakeWait();
}

}  // namespace glyph
