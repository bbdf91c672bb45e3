// What the window's X error handler does with each kind of protocol error.
#include <gtest/gtest.h>

#include "platform/sdl/sdl_x11_desktop.h"

namespace glyph {
namespace {

// JudgeXError is given error and request codes directly, with no X server, and must stay silent
// for the vanished window while giving one line for each other error in the table.
TEST(XErrors, AVanishedWindowIsIgnoredOthersAreOneLine) {
    struct Case {
        const char* name;
        int errorCode;
        int requestCode;
        bool reported;
    };
    const Case cases[] = {
        {"BadWindow from a wake-up sent to a destroyed window", 3, 25, false},
        {"BadMatch", 8, 2, true},
        {"BadAccess", 10, 2, true},
        {"BadValue", 2, 53, true},
    };
    for (const Case& c : cases) {
        const XErrorVerdict verdict = JudgeXError(c.errorCode, c.requestCode, "description");
        EXPECT_EQ(verdict.report, c.reported) << c.name;
        // The line matters only when reported; for BadMatch it ends with "in request 2, ignored"
        // and a newline.
        if (c.reported) {
            EXPECT_EQ(verdict.line, "glyphmonger: X error (description) in request " +
                                        std::to_string(c.requestCode) + ", ignored\n")
                << c.name;
        }
    }
}

}  // namespace
}  // namespace glyph
