// What reaches the terminal: names shown as characters, never obeyed as controls.
#include <gtest/gtest.h>

#include "platform/terminal_text.h"

namespace glyph {
namespace {

// Feeds TerminalSafe a table of strings and compares the whole result, so a byte that must stay is
// checked as strictly as one that must be replaced.
TEST(TerminalText, ControlsAndBrokenUtf8BecomeQuestionMarks) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // The C1 case is split into two literals because a hex escape swallows every hex digit after
    // it, here the 3 and 1. C2 9B is one character, hence one question mark.
    const Case cases[] = {
        {"plain text and its line ends stay", "glyphmonger: A.BIN: File not found\n",
         "glyphmonger: A.BIN: File not found\n"},
        {"UTF-8 letters stay", "caf\xc3\xa9 \xe2\x80\x94 \xe6\x97\xa5", "caf\xc3\xa9 \xe2\x80\x94 \xe6\x97\xa5"},
        {"an escape sequence that would retitle the terminal", "x\x1b]2;pwned\x07.BIN",
         "x?]2;pwned?.BIN"},
        {"a carriage return that would overwrite the line", "ok\rFAKE", "ok?FAKE"},
        {"tab and DEL", "a\tb\x7f", "a?b?"},
        {"the C1 control sequence introducer", "a\xc2\x9b" "31m", "a?31m"},
        {"bytes that are not UTF-8", "lat\xe9\xff", "lat??"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TerminalSafe(c.text), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace glyph
