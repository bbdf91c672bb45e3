// The window's picture placement and the first window's scale.
#include "platform/window_layout.h"

#include <gtest/gtest.h>

namespace glyph {
namespace {

TEST(LayoutForWindow, FollowsTheWindowSize) {
    struct Case {
        const char* name;
        int width, height;
        // Scale, then the left and top offsets of the picture in window pixels.
        WindowLayout expected;
    };
    // The scale is the largest whole multiple of 640 x 480 that fits both ways, never below 1, and
    // each offset is half the room left. For 1920 x 1080 the width allows 3 but the height 2,
    // leaving 640 / 2 = 320 and 120 / 2 = 60. An odd remainder rounds down: 639 gives 319. A
    // window too small gives negative offsets, cutting both sides equally.
    const Case cases[] = {
        {"exactly the screen", 640, 480, {1, 0, 0}},
        // The fault seen after a fullscreen round trip without a window manager: the
        // layout of 1024 x 768 in a window that stayed 640 x 480.
        {"a desktop-sized window", 1024, 768, {1, 192, 144}},
        {"twice the screen", 1280, 960, {2, 0, 0}},
        {"just short of twice", 1279, 960, {1, 319, 240}},
        {"wide: the height decides", 1920, 1080, {2, 320, 60}},
        {"tall: the width decides", 700, 2000, {1, 30, 760}},
        {"smaller than the screen", 600, 400, {1, -20, -40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LayoutForWindow(c.width, c.height), c.expected) << c.name;
    }
}

TEST(ScreenCoordinate, LetterboxReadsAsOutside) {
    struct Case {
        const char* name;
        int window, offset, scale, expected;
    };
    // Left of the offset the answer is -1 itself, not the quotient: (0 - 192) / 2 would be -96.
    // There is no upper limit: 1300 / 2 gives 650, past the last column, 639.
    const Case cases[] = {
        {"first pixel of the picture", 192, 192, 1, 0},
        {"one pixel left of the picture", 191, 192, 1, -1},
        {"far left of the picture", 0, 192, 2, -1},
        {"second half of a doubled pixel", 3, 0, 2, 1},
        {"past the right edge passes through", 1300, 0, 2, 650},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenCoordinate(c.window, c.offset, c.scale), c.expected) << c.name;
    }
}

TEST(FirstWindowScale, LargestMultipleThatFitsWithItsFrame) {
    struct Case {
        const char* name;
        WindowRoom room;
        int expected;
    };
    // The room's width and height come first, then what the frame adds to each. The frame counts
    // once, whatever the scale: 2 * 480 + 30 = 990 fits in 992, but 2 * 640 + 2 = 1282 does not
    // fit in 1280.
    const Case cases[] = {
        {"1280 x 1024 with a panel and a title bar", {1280, 992, 0, 30}, 2},
        {"1280 x 1024 whose side borders leave no room", {1280, 992, 2, 30}, 1},
        {"1920 x 1080 with a panel", {1920, 1048, 2, 32}, 2},
        {"2560 x 1440", {2560, 1400, 2, 32}, 2},
        {"3840 x 2160", {3840, 2120, 2, 32}, 4},
        {"Xvfb's 1024 x 768 without a window manager", {1024, 768, 0, 0}, 1},
        {"exactly twice, no frame", {1280, 960, 0, 0}, 2},
        {"smaller than the screen still gets 1", {800, 400, 0, 0}, 1},
        {"no usable area known", {0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstWindowScale(c.room), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace glyph
