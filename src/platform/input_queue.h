// What the user has done, as every backend keeps it for the program: the keys typed and
// not yet read, the keys held down, the pointer and its buttons, and whether input has
// ended.
#pragma once

#include <atomic>
#include <deque>
#include <string>

#include "platform/button_latch.h"
#include "platform/held_keys.h"
#include "platform/pointing_device.h"

namespace glyph {

enum class MouseButton { Left, Right };

// A backend turns its events into these calls; the keyboard and pointing reads of
// EventBackend (and the headless backend's script) take them out again.
class InputQueue {
  public:
    // A window's pointer starts at the screen's centre; a script's where it says.
    explicit InputQueue(int x = 320, int y = 240) : x_(x), y_(y) {}

    // A key went down (repeat: by the keyboard's auto-repeat). Returns whether what it
    // types may reach the program: a repeat of a key held since the last discard may not.
    bool KeyDown(int keyId, bool repeat) { return held_.Press(keyId, repeat); }
    void KeyUp(int keyId) { held_.Release(keyId); }
    // The key was down before the program could see it pressed: nothing it sends counts
    // until it is released.
    void KeyHeldBefore(int keyId) { held_.HeldBefore(keyId); }
    void PushKey(std::string value, bool repeat);
    [[nodiscard]] bool HasKey() const { return !keys_.empty(); }
    // The oldest key not yet read, or "" when none is queued.
    std::string TakeKey();
    [[nodiscard]] bool LastKeyRepeated() const { return lastRepeated_; }
    // Drops the keys typed ahead, and makes every key held now stale until released.
    void DiscardKeys();

    void PointerAt(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void SetShiftHeld(bool held) { shiftHeld_ = held; }
    [[nodiscard]] bool ShiftHeld() const { return shiftHeld_; }
    void ButtonDown(MouseButton button) { Latch(button).Press(); }
    void ButtonUp(MouseButton button) { Latch(button).Release(); }
    [[nodiscard]] bool AnyButtonHeld() const { return left_.Held() || right_.Held(); }
    // A poll begins: clicks that were read in the last one are forgotten.
    void BeginPoll();
    [[nodiscard]] PointerSample Sample() const { return {x_, y_, left_.Read(), right_.Read()}; }
    [[nodiscard]] PointerSample Peek() const { return {x_, y_, left_.Held(), right_.Held()}; }

    // The window was closed, or the process was asked to stop (from any thread): no
    // key will come again, and every read from now on reports the end.
    void End() { ended_ = true; }
    [[nodiscard]] bool Ended() const { return ended_; }

    // The idle rule, asked once per poll after the backend has handled its events and
    // shown its frame. A pass of the program acts only on what it reads, so once a
    // whole pass has run on nothing new and shown nothing new, every pass after it
    // would repeat it: true when this poll and the one before found nothing new, and
    // the backend may sleep until the next event.
    bool QuietSincePass(bool active);
    // A key was read or the backend woke: the next quiet poll is the first again.
    void NoteActivity() { quietPass_ = false; }

  private:
    struct QueuedKey {
        std::string value;
        bool repeat = false;
    };
    ButtonLatch& Latch(MouseButton button) { return button == MouseButton::Left ? left_ : right_; }

    std::deque<QueuedKey> keys_;
    HeldKeys held_;
    bool lastRepeated_ = false;
    int x_;
    int y_;
    bool shiftHeld_ = false;
    ButtonLatch left_;
    ButtonLatch right_;
    std::atomic<bool> ended_ = false;
    bool quietPass_ = false;
};

}  // namespace glyph
