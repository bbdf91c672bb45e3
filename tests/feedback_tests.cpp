// What the platform shows and filters for the user: held keys, the caret, the bell row,
// and the driver's call log kept only on request.
#include <gtest/gtest.h>

#include <vector>

#include "editor/program.h"
#include "platform/held_keys.h"
#include "platform/key_codes.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/visible_bell.h"
#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

// Plays scripted events against single platform parts and one whole editor run, all without a
// window. The held-key test compares the result of each press with its table. The caret test
// queues keys, idles and callbacks before the line entry starts, because the entry consumes that
// queue itself and the callbacks are how its screen is read while it is still open.
TEST(HeldKeys, RepeatsOfKeysHeldAtADiscardAreDropped) {
    struct Event {
        char what;  // p press, r repeat, u release, d discard
        int key;
        // What Press must return; releases and discards carry false, which the loop does not
        // compare.
        bool delivered;  // for p and r
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
    };
    // Staleness belongs to each key: after the discard key 2 may repeat while key 1, still held
    // from before, stays silent. A fresh press of key 1 ends its staleness even with no release
    // seen.
    const Case cases[] = {
        {"a held key repeats", {{'p', 1, true}, {'r', 1, true}, {'r', 1, true}}},
        {"held across a discard",
         {{'p', 1, true}, {'d', 0, false}, {'r', 1, false}, {'r', 1, false}}},
        {"released and pressed again",
         {{'p', 1, true}, {'d', 0, false}, {'u', 1, false}, {'p', 1, true}, {'r', 1, true}}},
        {"another key pressed after the discard",
         {{'p', 1, true}, {'d', 0, false}, {'p', 2, true}, {'r', 2, true}, {'r', 1, false}}},
        {"a repeat of a key never seen pressed", {{'r', 3, false}}},
        {"a fresh press of a stale key",
         {{'p', 1, true}, {'d', 0, false}, {'p', 1, true}, {'r', 1, true}}},
    };
    for (const Case& c : cases) {
        // A new filter for each case, so that no stale key carries over.
        HeldKeys held;
        for (size_t i = 0; i < c.events.size(); ++i) {
            const Event& e = c.events[i];
            if (e.what == 'p' || e.what == 'r') {
                EXPECT_EQ(held.Press(e.key, e.what == 'r'), e.delivered)
                    << c.name << ", event " << i;
            } else if (e.what == 'u') {
                held.Release(e.key);
            } else {
                held.MarkAllStale();
            }
        }
    }
}

// The name entry at row 10, column 30, as the save dialog places it.
struct EntryFixture : ::testing::Test {
    // Text colour 15 is what the caret test takes as lit.
    EntryFixture() : machine(backend, testing::SystemFont()) {
        machine.display.EnterGraphicsMode();
        machine.display.SetTextColor(15);
        machine.display.Locate(10, 30);
    }
    // The colours of the entry cell at pixel row y (0-15 inside the cell).
    std::vector<uint8_t> CellRow(int column, int y) const {
        std::vector<uint8_t> row;
        for (int x = 0; x < 8; ++x) {
            // Columns count from 1 and are 8 pixels wide, so column 30 starts at x = 29 * 8 = 232;
            // row 10 starts at y = 144.
            row.push_back(machine.screen.Pixel((column - 1) * 8 + x, 9 * 16 + y));
        }
        return row;
    }
    // Declared before the machine, which is constructed with it.
    HeadlessBackend backend;
    Machine machine;
};

TEST_F(EntryFixture, TheCaretBlinksAsAnUnderlineAndInsertMakesItABlock) {
    const std::vector<uint8_t> lit(8, 15);
    const std::vector<uint8_t> dark(8, 0);
    std::vector<std::string> seen;
    auto look = [&](const char* moment, int column) {
        // The callback runs after this lambda has returned, so moment and column are captured by
        // copy.
        return [&, moment, column] {
            const bool underline = CellRow(column, 15) == lit && CellRow(column, 14) == lit;
            // A block also meets the underline test, so it adds the top pixel row and is chosen
            // first below.
            const bool block = underline && CellRow(column, 0) == lit;
            const bool off = CellRow(column, 15) == dark && CellRow(column, 0) == dark;
            seen.push_back(std::string(moment) + (block       ? " block"
                                                  : underline ? " underline"
                                                  : off       ? " off"
                                                              : " ?"));
        };
    };
    backend.Then(look("opened", 30)).Idle().Then(look("a blink later", 30)).Idle();
    backend.Then(look("two blinks later", 30)).Key("A").Then(look("after A", 31));
    backend.ExtendedKey(keys::ScanCode::Insert).Then(look("inserting", 31));
    backend.Key("\r");
    EXPECT_EQ(machine.display.InputLine(), "A");
    const std::vector<std::string> want = {
        "opened underline",  "a blink later off", "two blinks later underline",
        "after A underline", "inserting block",
    };
    EXPECT_EQ(seen, want);
    EXPECT_EQ(CellRow(31, 15), dark) << "the caret is gone with the entry";
    // Index 29 is column 30: the letter stays and the caret's cell is blank again.
    EXPECT_EQ(machine.screen.RowText(10).substr(29, 2), "A ");
}

TEST(VisibleBell, InvertsRowThirtyOnly) {
    std::vector<uint8_t> frame(static_cast<size_t>(kScreenWidth * kScreenHeight), 3);
    FlashBellRow(frame);
    // Row 30 starts at pixel row 29 * 16 = 464. The last pixel above it keeps 3; inside it 3
    // becomes 15 - 3 = 12.
    EXPECT_EQ(frame[static_cast<size_t>(463 * kScreenWidth + 639)], 3);
    EXPECT_EQ(frame[static_cast<size_t>(464 * kScreenWidth)], 12);
    EXPECT_EQ(frame.back(), 12);
}

TEST(DriverCallLog, TheProgramsMachineKeepsNone) {
    HeadlessBackend backend;
    backend.MouseTo(100, 100).Idle(50).Key("q");
    Machine machine(backend, testing::SystemFont());
    EditorSession session(machine.display, machine.mouse);
    EXPECT_EQ(RunGlyphmonger(session), 0);
    // Shows that the loop really ran, so the empty log below means something.
    EXPECT_GT(backend.PollCount(), 50);
    EXPECT_TRUE(machine.driver.CallLog().empty());
    // Clearing a vector keeps its capacity, so zero also rules out a log that was filled and then
    // emptied.
    EXPECT_EQ(machine.driver.CallLog().capacity(), 0u) << "nothing was ever appended";
}

}  // namespace
}  // namespace glyph
