// The mouse layer's calls to the driver, and the driver's drawing of the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/mouse_layer.h"
#include "platform/pointer_compositor.h"
#include "platform/screen.h"
#include "platform/virtual_mouse_driver.h"

namespace glyph {
namespace {

// Reduces the log to its function numbers in call order, for tests that care about the sequence
// and not the arguments.
std::vector<int> Functions(const VirtualMouseDriver& driver) {
    std::vector<int> functions;
    for (const DriverCall& call : driver.CallLog()) {
        functions.push_back(call.function);
    }
    return functions;
}

// Declaration order matters, as driver takes backend and mouse takes driver. Nothing is reset
// here, so a test that needs the state after a reset calls MouseReset itself.
struct DriverFixture : ::testing::Test {
    HeadlessBackend backend;
    VirtualMouseDriver driver{backend, true, CallRecording::On};
    MouseLayer mouse{driver};
};

TEST_F(DriverFixture, ResetFindsTheRangeAndCentresThePointer) {
    EXPECT_EQ(mouse.MouseReset(), -1);
    EXPECT_EQ(Functions(driver), (std::vector<int>{0, 4, 3, 4}));
    // The reset learns the range by moving the pointer far past any edge and reading back where
    // the driver clamped it, here 639, 479. Half of that, rounded down, is the centre: 319, 239.
    EXPECT_EQ(driver.CallLog()[1], (DriverCall{4, 32767, 32767}));
    EXPECT_EQ(driver.CallLog()[2], (DriverCall{3, 639, 479}));
    EXPECT_EQ(driver.CallLog()[3], (DriverCall{4, 319, 239}));
    EXPECT_EQ(mouse.pointerVisible, 0);
    EXPECT_FALSE(driver.PointerVisible());
}

TEST(MouseLayer, ResetWithoutADriver) {
    HeadlessBackend backend;
    VirtualMouseDriver driver(backend, false, CallRecording::On);
    MouseLayer mouse(driver);
    // Set to shown beforehand, so that the 0 below must come from the reset and not from the
    // initial value.
    mouse.pointerVisible = 1;
    EXPECT_EQ(mouse.MouseReset(), 0);
    EXPECT_EQ(mouse.pointerVisible, 0);
    // Once function 0 reports no driver, the reset must stop: no range is looked for and no
    // pointer moved.
    EXPECT_EQ(Functions(driver), (std::vector<int>{0}));
}

TEST_F(DriverFixture, ShowAndHideReachTheDriverOnlyOnAChange) {
    mouse.MouseReset();
    struct Case {
        const char* sequence;  // h hide, s show
        std::vector<int> calls;
        bool visible;
    };
    // Function 1 shows and 2 hides. The layer starts hidden after a reset, so a leading h makes no
    // call. In "shhs" the second h is dropped too, which leaves 1, 2, 1.
    const Case cases[] = {
        {"h", {}, false},          {"hhs", {1}, true},    {"ss", {1}, true},
        {"shhs", {1, 2, 1}, true}, {"sh", {1, 2}, false},
    };
    for (const Case& c : cases) {
        mouse.MouseReset();
        // Drops the reset's own 0, 4, 3, 4 from the log.
        driver.ClearCallLog();
        for (const char* step = c.sequence; *step != '\0'; ++step) {
            *step == 'h' ? mouse.MouseHide() : mouse.MouseShow();
        }
        EXPECT_EQ(Functions(driver), c.calls) << c.sequence;
        EXPECT_EQ(driver.PointerVisible(), c.visible) << c.sequence;
    }
}

// These calls go past the mouse layer, which would swallow the repeats. The pointer is visible
// while the counter is 0, and a reset leaves it at -1. The steps then give 0, -1, -2, -1, which is
// still hidden, and one more show reaches 0. The extra show stays at 0, so a single hide is enough
// again.
TEST_F(DriverFixture, DriverCounterNeedsAsManyShowsAsHides) {
    driver.ResetAndReadStatus();
    driver.ShowPointer();
    driver.HidePointer();
    driver.HidePointer();
    driver.ShowPointer();
    EXPECT_FALSE(driver.PointerVisible());
    driver.ShowPointer();
    driver.ShowPointer();  // never above 0
    EXPECT_TRUE(driver.PointerVisible());
    driver.HidePointer();
    EXPECT_FALSE(driver.PointerVisible());
}

TEST_F(DriverFixture, PositionIsClampedAndButtonsAreSeparateReadings) {
    mouse.MouseReset();
    struct Case {
        int x, y;
        bool left, right;
        int16_t wantX, wantY, wantLeft, wantRight;
    };
    const Case cases[] = {
        {639, 479, false, false, 639, 479, 0, 0},
        {700, -20, true, false, 639, 0, -1, 0},
        {-5, 900, false, true, 0, 479, 0, -1},
        {100, 100, true, true, 100, 100, -1, -1},
    };
    for (const Case& c : cases) {
        backend.MouseTo(c.x, c.y);
        if (c.left)
            backend.Press(MouseButton::Left);
        if (c.right)
            backend.Press(MouseButton::Right);
        // Moves and presses are script steps that take effect when a poll runs the script up to
        // its next key, so each batch ends with a key and a PollKey.
        backend.Key("k");
        backend.PollKey();
        // No case expects -1 for a coordinate, so an output left unwritten would show. MouseState
        // takes y before x, and with both of one type the compiler would not notice a swap.
        int16_t y = -1;
        int16_t x = -1;
        mouse.MouseState(y, x);
        EXPECT_EQ(x, c.wantX);
        EXPECT_EQ(y, c.wantY);
        EXPECT_EQ(mouse.LeftButton(), c.wantLeft) << c.x << "," << c.y;
        EXPECT_EQ(mouse.RightButton(), c.wantRight) << c.x << "," << c.y;
        // Lets go of both buttons and polls again, so that the next case starts with none held.
        backend.Release(MouseButton::Left).Release(MouseButton::Right).Key("k");
        backend.PollKey();
    }
}

// Press and release both fall before key "a", so the button is already up when it is read. The
// press has to be remembered until the next poll, and reading it must not use it up.
TEST_F(DriverFixture, AClickWithinOnePollIsNotLost) {
    backend.Press(MouseButton::Left).Release(MouseButton::Left).Key("a").Key("b");
    backend.PollKey();
    EXPECT_EQ(mouse.LeftButton(), -1);
    EXPECT_EQ(mouse.LeftButton(), -1) << "every reading of that poll sees the click";
    backend.PollKey();
    EXPECT_EQ(mouse.LeftButton(), 0);
}

TEST_F(DriverFixture, ResetRestoresTheDriversOwnPointer) {
    mouse.MouseReset();
    PointerWords block{};
    // All bits set means INVERTED everywhere, and hot spot 1, 1 differs from the driver's own 0,
    // so a reset that left either in place would be noticed.
    block.fill(0xFFFF);
    mouse.MouseSetShape(1, 1, block);
    EXPECT_EQ(driver.Shape().MaskRows(), block);
    mouse.MouseReset();
    EXPECT_EQ(driver.Shape().MaskRows(), VirtualMouseDriver::DriverDefaultPointer().MaskRows());
    EXPECT_EQ(driver.Shape().hotSpot.x, 0);
}

// A pointer whose first row holds one pixel of each pen at columns 0-3.
PointerImage FourPenPointer(int hotSpotX = 0, int hotSpotY = 0) {
    PointerImage pointer;
    for (int row = 0; row < 16; ++row) {
        // Fills the screen mask, rows 1-16, with ones. Cursor rows 18-32 are not written here and
        // rely on a new PointerImage holding zeros there; a set bit would turn UNCHANGED into
        // INVERTED.
        pointer.SetMaskRow(static_cast<int>(static_cast<size_t>(row)) + 1,
                           static_cast<uint16_t>(-1));  // UNCHANGED everywhere else
    }
    // Columns 0 UNCHANGED (1,0), 1 WHITE (0,1), 2 BLACK (0,0), 3 INVERTED (1,1).
    pointer.SetMaskRow(static_cast<int>(0) + 1,
                       static_cast<uint16_t>(static_cast<int16_t>(0b1001'1111'1111'1111)));
    pointer.SetMaskRow(static_cast<int>(16) + 1,
                       static_cast<uint16_t>(static_cast<int16_t>(0b0101'0000'0000'0000)));
    pointer.hotSpot.x = static_cast<int16_t>(hotSpotX);
    pointer.hotSpot.y = static_cast<int16_t>(hotSpotY);
    return pointer;
}

TEST(CompositePointer, EachPenOverEachColour) {
    struct Case {
        uint8_t under;
        uint8_t unchanged, white, black, inverted;
    };
    // Each result is the colour ANDed with the screen bit spread over four bits, then XORed with
    // the cursor bit spread likewise. INVERTED over 11 is therefore 11 XOR 15 = 4, and over 7 it
    // is 8.
    const Case cases[] = {
        {11, 11, 15, 0, 4}, {0, 0, 15, 0, 15}, {15, 15, 15, 0, 0}, {7, 7, 15, 0, 8}};
    for (const Case& c : cases) {
        std::vector<uint8_t> image(kScreenWidth * kScreenHeight, c.under);
        CompositePointer(image, FourPenPointer(), 100, 50);
        const uint8_t* row = image.data() + 50 * kScreenWidth + 100;
        EXPECT_EQ(row[0], c.unchanged) << int(c.under);
        EXPECT_EQ(row[1], c.white) << int(c.under);
        EXPECT_EQ(row[2], c.black) << int(c.under);
        EXPECT_EQ(row[3], c.inverted) << int(c.under);
        EXPECT_EQ(row[kScreenWidth], c.under) << "second row is all UNCHANGED";
    }
}

TEST(CompositePointer, HotSpotAndClippingAtEveryEdge) {
    // With hot spot 1, 1 the image starts one pixel up and left of the position. At 639, 479 the
    // white pixel lands on 639, 478 while the black and inverted ones fall off the right edge. At
    // 0, 0 the whole first row is above the screen.
    for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {-3, 200}, {300, 478}, {636, -1}}) {
        std::vector<uint8_t> image(kScreenWidth * kScreenHeight, 11);
        CompositePointer(image, FourPenPointer(1, 1), x, y);
        // The white pixel (column 1 of row 0) lands exactly on the hot spot's row above-left.
        const int whiteX = x - 1 + 1;
        const int whiteY = y - 1;
        // Keeps the lookup inside the buffer when the white pixel is clipped.
        if (whiteX >= 0 && whiteX < kScreenWidth && whiteY >= 0 && whiteY < kScreenHeight) {
            EXPECT_EQ(image[static_cast<size_t>(whiteY * kScreenWidth + whiteX)], 15)
                << x << "," << y;
        }
        int changed = 0;
        for (uint8_t pixel : image) {
            changed += pixel != 11 ? 1 : 0;
        }
        // WHITE, BLACK and INVERTED turn 11 into 15, 0 and 4, so three pixels change at most, and
        // fewer where some are clipped.
        EXPECT_LE(changed, 3) << x << "," << y;
    }
}

TEST_F(DriverFixture, CompositesOnlyWhileVisible) {
    mouse.MouseReset();
    mouse.MouseSetShape(0, 0, FourPenPointer().MaskRows());
    backend.MoveTo(10, 10);
    std::vector<uint8_t> image(kScreenWidth * kScreenHeight, 0);
    driver.CompositeOnto(image);
    // The white pixel is in column 1, so a pointer at x 10 puts it at x 11. It is the one to test,
    // since BLACK and UNCHANGED both leave 0 on this background.
    EXPECT_EQ(image[10 * kScreenWidth + 11], 0) << "hidden after reset";
    mouse.MouseShow();
    driver.CompositeOnto(image);
    EXPECT_EQ(image[10 * kScreenWidth + 11], 15);
}

}  // namespace
}  // namespace glyph
