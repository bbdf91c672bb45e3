// The backends' shared core against a scripted event source: when a poll sleeps, how
// the waits end, and how the end of input reads.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/event_backend.h"
#include "platform/frame_gate.h"

namespace glyph {
namespace {

// Events arrive by the script, one batch per pump or wait; the clock moves only when a
// wait runs out of time.
class ScriptedEvents final : public EventBackend {
  public:
    // Each batch: keys to queue (empty: nothing arrives).
    std::deque<std::vector<std::string>> batches;
    // Both IsInteractive and CanWait answer with this, so clearing it plays a backend whose window
    // is gone.
    bool open = true;
    int sleeps = 0;   // waits without a time limit
    uint64_t now_ms = 0;

    void Bell() override {}
    void WriteTerminal(std::string_view) override {}
    void WriteError(std::string_view) override {}
    bool IsInteractive() const override { return open; }
    bool OpenGraphics(std::string&) override { return true; }
    void CloseGraphics() override {}
    void SetFrameSource(const FrameSource*) override {}
    // Ends the input directly, without a place in the script, so a test can have batches still to
    // come when the end is reached.
    void End() { Input().End(); }

  private:
    // An empty batch is used up and returns false, just as an exhausted script does. That lets a
    // test write {} for one quiet pump between two keys.
    bool PumpEvents() override {
        if (batches.empty()) {
            return false;
        }
        // This has to be a copy, since pop_front destroys the batch that a reference would point
        // to.
        const std::vector<std::string> batch = batches.front();
        batches.pop_front();
        for (const std::string& key : batch) {
            Input().PushKey(key, false);
        }
        return !batch.empty();
    }
    // Never blocks: it pumps once and returns. A wait without a limit is counted as a sleep before
    // the pump, so it counts even when a key arrives at once.
    bool WaitForEvents(int timeout_ms) override {
        if (timeout_ms == kNoTimeLimit) {
            ++sleeps;
        }
        if (PumpEvents()) {
            return true;
        }
        // kNoTimeLimit is a marker and not a duration, so it must not reach the clock. A timed
        // wait that finds nothing moves the clock by its full length, which lets the caller see
        // its time as used up.
        if (timeout_ms != kNoTimeLimit) {
            now_ms += static_cast<uint64_t>(timeout_ms);
        }
        return false;
    }
    bool Present() override { return false; }
    bool CanWait() const override { return open; }
    uint64_t Now_ms() const override { return now_ms; }
};

// In the last case poll 1 reads the key, poll 2 is quiet but returns, poll 3 sleeps, poll 4
// returns again and poll 5 sleeps, which makes two sleeps.
TEST(EventBackend, APollSleepsOnlyAfterAWholeQuietPass) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> batches;  // one per poll
        int polls;
        int sleeps;
    };
    const Case cases[] = {
        {"a key every poll never sleeps", {{"a"}, {"b"}, {"c"}}, 3, 0},
        {"the first quiet poll runs its pass", {{"a"}, {}}, 2, 0},
        {"the second quiet poll sleeps", {{"a"}, {}, {}}, 3, 1},
        {"after the sleep the count starts again", {{"a"}, {}, {}, {}, {}}, 5, 2},
    };
    for (const Case& c : cases) {
        ScriptedEvents events;
        events.batches.assign(c.batches.begin(), c.batches.end());
        for (int i = 0; i < c.polls; ++i) {
            static_cast<void>(events.PollKey());
        }
        EXPECT_EQ(events.sleeps, c.sleeps) << c.name;
    }
    ScriptedEvents closed;
    closed.open = false;
    // Four quiet polls are more than enough, as the cases above show an open backend asleep by its
    // second one.
    for (int i = 0; i < 4; ++i) {
        static_cast<void>(closed.PollKey());
    }
    EXPECT_EQ(closed.sleeps, 0) << "nothing can wake a backend without its window";
}

TEST(EventBackend, WaitsEndWithAKeyTheTimeOrTheEndOfInput) {
    ScriptedEvents events;
    // The two quiet batches show that a wait without a limit goes on after a wake that brought no
    // key.
    events.batches = {{}, {}, {"x"}};
    EXPECT_EQ(events.WaitForKey().key, "x");

    ScriptedEvents timed;
    // With no script at all only the clock can end this wait. An empty key with ended still false
    // is how a timeout is told from the end of input.
    const KeyRead none = timed.WaitForKeyFor(250);
    EXPECT_EQ(none.key, "");
    EXPECT_FALSE(none.ended);
    EXPECT_EQ(timed.now_ms, 250u);

    ScriptedEvents ending;
    ending.batches = {{"q"}};
    // The end is set while "q" is still in the script, so the three reads below must report the
    // end and not the key.
    ending.End();
    EXPECT_TRUE(ending.PollKey().ended) << "no key is read after the end";
    EXPECT_TRUE(ending.WaitForKey().ended);
    EXPECT_TRUE(ending.WaitForKeyFor(100).ended);

    ScriptedEvents gone;
    gone.open = false;
    EXPECT_TRUE(gone.WaitForKey().ended) << "a wait that nothing can end reports the end";
}

TEST(EventBackend, DiscardDropsTypedAheadKeys) {
    ScriptedEvents events;
    // Each pump takes one whole batch, so "a" and "b" are dropped together while "c" arrives only
    // with the next pump and is kept.
    events.batches = {{"a", "b"}, {"c"}};
    events.DiscardTypedKeys();  // takes the first batch and drops it
    EXPECT_EQ(events.WaitForKey().key, "c");
}

// A frame source whose key and pixels a test sets.
struct TestFrames final : FrameSource {
    // The pixel's colour and place are not part of the key, so a test that changes them must
    // change the key too or the gate sees no new frame.
    FrameKey key;
    uint8_t colour = 0;
    int x = 0;
    int y = 0;
    FrameKey CurrentFrameKey() const override { return key; }
    void ComposeFrame(std::span<uint8_t> image) const override {
        std::fill(image.begin(), image.end(), 0);
        // One byte per pixel in rows of 640, so x = 10, y = 20 is index 12810. While colour is 0
        // the whole frame is black.
        image[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] = colour;
    }
};

TEST(FrameGate, ComposesOnlyANewKeyAndSendsOnlyWhatChanged) {
    FrameGate gate;
    TestFrames frames;
    ASSERT_TRUE(gate.Due(frames)) << "nothing shown yet";
    gate.Compose(frames);
    // This frame is all zeros, yet the whole area is expected: a first frame must not pass for
    // unchanged because it is black. The corners are inclusive, hence 639 and 479.
    EXPECT_EQ(gate.Changes(false), (ChangedArea{0, 0, 639, 479})) << "the first frame goes whole";
    gate.MarkShown();
    EXPECT_FALSE(gate.Due(frames)) << "an equal key is an equal frame";

    frames.key.screenRevision = 1;
    frames.colour = 5;
    frames.x = 10;
    frames.y = 20;
    ASSERT_TRUE(gate.Due(frames));
    gate.Compose(frames);
    // A single changed pixel has the same first and last corner, as both are inclusive.
    EXPECT_EQ(gate.Changes(false), (ChangedArea{10, 20, 10, 20}));
    EXPECT_EQ(gate.Changes(true), (ChangedArea{0, 0, 639, 479})) << "a full redraw when asked";
    // From here the frame with the pixel is the one to compare with. Without this step the pixel
    // at 10, 20 would still count as a change below.
    gate.MarkShown();

    frames.key.screenRevision = 2;  // a new revision that draws the same picture
    gate.Compose(frames);
    // A new key leads to composing, but the pixels decide what is sent: no difference gives no
    // area at all, not an empty one.
    EXPECT_FALSE(gate.Changes(false).has_value());
}

}  // namespace
}  // namespace glyph
