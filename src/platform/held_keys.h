// Which keys are held down, and which of them the program has already answered.
#pragma once

#include <vector>

namespace glyph {

// A key held through the end of a dialog keeps auto-repeating; those repeats belong to
// the press that ended the dialog and must not reach whatever reads keys next.
class HeldKeys {
  public:
    // Records a press or an auto-repeat of key `id`; returns whether to deliver it. A
    // fresh press is always delivered; a repeat only while its key is not stale.
    bool Press(int id, bool repeat);
    void Release(int id);
    // Every key down now becomes stale until it is released.
    void MarkAllStale();
    // A key found down that was pressed before the program looked: stale, and a press
    // of it (an auto-repeat that arrives looking like one) is not delivered either.
    void HeldBefore(int id);

  private:
    struct Held {
        int id;
        bool stale;
        bool before = false;
    };
    std::vector<Held> held_;
};

}  // namespace glyph
