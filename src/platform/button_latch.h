// One mouse button as the program reads it: held, or clicked since the last poll.
#pragma once

namespace glyph {

// A DOS program polls so fast that it sees every click; ours sleeps between events,
// so a press and its release that both arrive within one poll would be lost. The
// latch keeps such a click visible to every reading until the next poll begins.
class ButtonLatch {
  public:
    void Press() {
        held_ = true;
        pressedThisPoll_ = true;
    }
    void Release() { held_ = false; }
    void BeginPoll() { pressedThisPoll_ = false; }
    [[nodiscard]] bool Read() const { return held_ || pressedThisPoll_; }
    [[nodiscard]] bool Held() const { return held_; }

  private:
    bool held_ = false;
    bool pressedThisPoll_ = false;
};

}  // namespace glyph
