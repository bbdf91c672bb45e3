// Key values of ReadKey and WaitKey, and line entry.
#include <gtest/gtest.h>

#include "editor_harness.h"

namespace glyph {
namespace {

using testing::Harness;

// Scan codes, kept as char because they are sent as the second character of an extended key.
constexpr char kLeft = 75, kRight = 77, kHome = 71, kEnd = 79, kInsert = 82, kDelete = 83;

// ReadKey does not wait: the idle poll gives an empty string, and an extended key comes whole, as
// two characters.
TEST(ReadKey, EmptyThenKeysInOrder) {
    Harness h;
    h.backend.Idle().Key("a").ExtendedKey(keys::ScanCode::Up).Key("\r");
    Display& display = h.machine.display;
    EXPECT_EQ(display.ReadKey(), "");
    EXPECT_EQ(display.ReadKey(), "a");
    // Built from a list of characters, since a string made from the literal "\0H" would end at its
    // leading zero and be empty. 'H' is 72, the scan code of Up.
    EXPECT_EQ(display.ReadKey(), std::string({'\0', 'H'}));
    EXPECT_EQ(display.ReadKey(), "\r");
}

TEST(WaitKey, ExtendedKeyComesAsTwoCharacters) {
    Harness h;
    h.backend.Idle(3).ExtendedKey(keys::ScanCode::Down).Key("z");
    Display& display = h.machine.display;
    EXPECT_EQ(display.WaitKey(), '\0');
    // WaitKey hands out one character at a time. The poll count is noted between the two halves of
    // the key to show that the second needs no further poll.
    const int polls = h.backend.PollCount();
    EXPECT_EQ(display.WaitKey(), 'P');
    EXPECT_EQ(h.backend.PollCount(), polls) << "the scan code comes without waiting";
    EXPECT_EQ(display.WaitKey(), 'z');
}

std::string Ext(char scanCode) {
    return std::string{'\0', scanCode};
}

TEST(InputLine, EditingCases) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::string want;
        int bells;
    };
    // Entry starts in overwrite mode: in "ac", Left puts the cursor on the c, and only after
    // Insert does b push it aside to give "abc". Without Insert, X typed over the b of "ab" gives
    // "aX".
    const Case cases[] = {
        {"enter alone", {"\r"}, "", 0},
        {"comma and quotes are ordinary", {"a", ",", "\"", " ", "b", "\r"}, "a,\" b", 0},
        {"backspace", {"a", "b", "c", "\b", "\r"}, "ab", 0},
        {"backspace at the start rings", {"\b", "x", "\r"}, "x", 1},
        {"overwrite is the initial state", {"a", "b", "c", Ext(kHome), "X", "\r"}, "Xbc", 0},
        {"insert toggles", {"a", "c", Ext(kLeft), Ext(kInsert), "b", "\r"}, "abc", 0},
        {"delete under the cursor", {"a", "b", "c", Ext(kHome), Ext(kDelete), "\r"}, "bc", 0},
        {"end then append", {"a", "b", Ext(kHome), Ext(kEnd), "c", "\r"}, "abc", 0},
        {"right moves within", {"a", "b", Ext(kHome), Ext(kRight), "X", "\r"}, "aX", 0},
        {"keys of no use ring", {"a", Ext(72), "\x01", "\r"}, "a", 2},
        {"a character code page 437 lacks rings",
         {"a", keys::ExtendedKey(keys::ScanCode::NoCharacter), "b", "\r"},
         "ab",
         1},
        {"escape erases the entry", {"a", "b", "\x1b", "c", "\r"}, "c", 0},
    };
    for (const Case& c : cases) {
        Harness h;
        h.machine.display.EnterGraphicsMode();
        // All keys are queued first, because InputLine returns only once it has taken Enter.
        for (const std::string& key : c.keys) {
            h.backend.Key(key);
        }
        h.machine.display.Locate(10, 30);
        EXPECT_EQ(h.machine.display.InputLine(), c.want) << c.name;
        EXPECT_EQ(h.backend.BellCount(), c.bells) << c.name;
        // One cell more than the entry is read. Its blank shows that erased characters and the
        // cursor left nothing behind, as when "abc" becomes "ab".
        EXPECT_EQ(h.Text(10, 30, static_cast<int>(c.want.size()) + 1), c.want + " ") << c.name;
        EXPECT_EQ(h.machine.display.CursorRow(), 11) << c.name;
        EXPECT_EQ(h.machine.display.CursorColumn(), 1) << c.name;
    }
}

TEST(InputLine, EchoesInTheTextColourAndWrapsAtColumnEighty) {
    Harness h;
    Display& display = h.machine.display;
    display.EnterGraphicsMode();
    display.SetTextColor(14);
    const std::string typed = std::string(60, 'N') + "END";
    h.backend.Type(typed).Key("\r");
    display.Locate(10, 30);
    EXPECT_EQ(display.InputLine(), typed);
    // From column 30 to 80 there is room for 51 characters. Of the 60 N's, 9 go on to row 11,
    // followed by END and a blank, 13 cells in all.
    EXPECT_EQ(h.Text(10, 80, 1), "N");
    EXPECT_EQ(h.Text(11, 1, 13), std::string(9, 'N') + "END ");
    EXPECT_EQ(h.TextColourAt(11, 1), 14);
    // The entry ended on row 11, so Enter moves to 12, not to the row below where it began.
    EXPECT_EQ(display.CursorRow(), 12);
}

TEST(InputLine, AtMostTwoHundredFiftyFiveCharacters) {
    Harness h;
    h.machine.display.EnterGraphicsMode();
    // Of the 257 characters, the last two are refused with one bell each, and Enter is still
    // taken.
    h.backend.Type(std::string(257, 'k')).Key("\r");
    h.machine.display.Locate(1, 1);
    EXPECT_EQ(h.machine.display.InputLine(), std::string(255, 'k'));
    EXPECT_EQ(h.backend.BellCount(), 2);
}

}  // namespace
}  // namespace glyph
