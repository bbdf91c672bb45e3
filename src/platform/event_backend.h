// The part every event-driven backend (a desktop window, a web page) shares: reading
// keys and the pointer out of an InputQueue, the rule for when to sleep, and how a
// wait for a key runs. A backend adds only what is its own: turning its events into
// the queue's calls, the wait for its next event, and showing its frame.
#pragma once

#include <cstdint>

#include "platform/backend.h"
#include "platform/input_queue.h"

namespace glyph {

class EventBackend : public Backend {
  public:
    // KeyboardDevice
    KeyRead PollKey() final;
    KeyRead WaitForKey() final;
    KeyRead WaitForKeyFor(int timeout_ms) final;
    // Handles the events that have arrived, then drops the keys they typed.
    void DiscardTypedKeys() override;
    [[nodiscard]] bool LastKeyRepeated() const final { return input_.LastKeyRepeated(); }
    [[nodiscard]] bool ShiftHeld() const final { return input_.ShiftHeld(); }
    // PointingDevice
    PointerSample Sample() final { return input_.Sample(); }
    [[nodiscard]] PointerSample Peek() const final { return input_.Peek(); }
    void MoveTo(int x, int y) final;
    // Console: a pause still handles events and shows frames (the visible bell).
    void Pause(int duration_ms) override;
    // StopRequests: any thread may ask; the backend's wait is woken.
    void RequestStop() override;

  protected:
    static constexpr int kNoTimeLimit = -1;

    InputQueue& Input() { return input_; }
    [[nodiscard]] const InputQueue& Input() const { return input_; }
    // Whether the program waits for a key with a clock: only the line entry does (for
    // its caret), and it alone takes keys a page keeps for itself otherwise (Tab).
    [[nodiscard]] bool InTimedKeyWait() const { return timedWait_; }

    // Handles every event that is waiting, without sleeping; true when any arrived.
    virtual bool PumpEvents() = 0;
    // Sleeps until an event arrives or timeout_ms pass (kNoTimeLimit: no limit), and
    // handles it with those queued behind it; false when the time ran out.
    virtual bool WaitForEvents(int timeout_ms) = 0;
    // Shows the frame if it changed; true when something was shown.
    virtual bool Present() = 0;
    // Whether a wait can end at all: false before the window opens and after it closes.
    [[nodiscard]] virtual bool CanWait() const = 0;
    // A clock in milliseconds, for the timed waits.
    [[nodiscard]] virtual uint64_t Now_ms() const = 0;
    // Moves the system pointer where the backend can (driver function 4).
    virtual void WarpPointer(int x, int y) {
        static_cast<void>(x);
        static_cast<void>(y);
    }
    // Ends a wait from another thread (a stop signal's watcher).
    virtual void WakeWait() {}

  private:
    // Handles waiting events and shows the frame, then takes a key if one is queued.
    bool KeyReady(KeyRead& read);

    InputQueue input_;
    bool timedWait_ = false;
};

}  // namespace glyph
