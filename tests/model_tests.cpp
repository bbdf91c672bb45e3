// The pointer image, the default shape and the whole-shape operations.
#include <gtest/gtest.h>

#include "model/pointer_shape.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse_layer.h"
#include "platform/virtual_mouse_driver.h"

namespace glyph {
namespace {

// The image rows are checked against DefaultShape, and pointerWords, the words handed to the
// driver, against a signed list of their own. Rows and words count from 1, the arrays from 0,
// hence i - 1.
TEST(DefaultShape, EncodesToTheDocumentedWords) {
    // Words 1-16 are the screen mask and 17-32 the cursor mask, one word a row. The first, -24577,
    // is 65536 - 24577 = 40959 = 0x9FFF, so row 1 has its screen bit clear in columns 1 and 2.
    // Word 17 is 0, which makes those two pixels BLACK.
    const int words[32] = {-24577, -28673, -22529, -19457, -17921, -17153, -16769, -16577,
                           -16481, -16881, -18689, -21633, -25729, -577,   -577,   -449,
                           0,      8192,   12288,  14336,  15360,  15872,  16128,  16256,
                           16320,  15872,  13824,  8960,   768,    384,    384,    0};
    PointerShape shape;
    shape.LoadDefaultShape();
    EXPECT_EQ(shape.image, PointerImage::DefaultArrow());
    for (int i = 1; i <= 32; ++i) {
        EXPECT_EQ(shape.image.MaskRow(i), DefaultShape[static_cast<size_t>(i - 1)]) << "row " << i;
        // The documented words are a DOS program's signed integers of the same bits.
        EXPECT_EQ(static_cast<int16_t>(shape.pointerWords[static_cast<size_t>(i - 1)]),
                  words[i - 1])
            << "word " << i;
    }
}

TEST(DefaultShape, PenCounts) {
    int counts[16] = {};
    const PointerImage arrow = PointerImage::DefaultArrow();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Pen pen = arrow.At(x, y);
            ++counts[static_cast<int>(pen)];
            // The arrow keeps to columns 1-11.
            if (x == 0 || x >= 12) {
                EXPECT_EQ(pen, Pen::Unchanged) << "x " << x << " y " << y;
            }
        }
    }
    EXPECT_EQ(arrow.hotSpot, HotSpot{});
    // The four counts add up to 256, the whole 16 x 16 grid, so no pixel holds a fifth value.
    EXPECT_EQ(counts[static_cast<int>(Pen::Black)], 42);
    EXPECT_EQ(counts[static_cast<int>(Pen::White)], 8);
    EXPECT_EQ(counts[static_cast<int>(Pen::Inverted)], 46);
    EXPECT_EQ(counts[static_cast<int>(Pen::Unchanged)], 160);
}

TEST(PointerImage, APixelsPenIsItsBitInEachPlane) {
    // Each pen at a pixel of its own, on every other pixel UNCHANGED: the planes hold
    // the screen-mask bit in rows 1-16 and the cursor-mask bit in rows 17-32.
    struct Case {
        Pen pen;
        int x, y;
        bool screenMask, cursorMask;
    };
    const Case cases[] = {
        {Pen::Unchanged, 0, 0, true, false},
        {Pen::White, 15, 0, false, true},
        {Pen::Black, 0, 15, false, false},
        {Pen::Inverted, 7, 9, true, true},
    };
    for (const Case& c : cases) {
        PointerImage image = PointerImage::Blank();
        image.Set(c.x, c.y, c.pen);
        EXPECT_EQ(image.At(c.x, c.y), c.pen) << static_cast<int>(c.pen);
        // The leftmost pixel is the highest bit: x 0 gives 0x8000, x 7 gives 0x0100 and x 15 gives
        // 0x0001.
        const auto bit = static_cast<uint16_t>(0x8000u >> c.x);
        // Mask rows count from 1 while y counts from 0, so y 9 has its screen bit in row 10 and
        // its cursor bit in row 26.
        EXPECT_EQ((image.MaskRow(c.y + 1) & bit) != 0, c.screenMask) << static_cast<int>(c.pen);
        EXPECT_EQ((image.MaskRow(c.y + 17) & bit) != 0, c.cursorMask) << static_cast<int>(c.pen);
        EXPECT_EQ(PenOf(c.screenMask, c.cursorMask), c.pen);
        int others = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                others += (x != c.x || y != c.y) && image.At(x, y) != Pen::Unchanged ? 1 : 0;
            }
        }
        EXPECT_EQ(others, 0) << "only the pixel set changes";
    }
    for (int colour = 0; colour < 16; ++colour) {
        // Only these four drawing colours are pens; the other twelve must give an empty optional
        // instead of a nearest pen.
        const bool isPen = colour == 0 || colour == 11 || colour == 12 || colour == 15;
        EXPECT_EQ(PenFromDrawColor(colour).has_value(), isPen) << colour;
    }
}

class ShapeOperations : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so backend must stay before driver and
    // driver before mouse, as each is passed to the next. The log is cleared last, so that a test
    // sees just its own calls.
    ShapeOperations() : driver(backend, true, CallRecording::On), mouse(driver) {
        mouse.MouseReset();
        shape.LoadDefaultShape();
        driver.ClearCallLog();
    }
    HeadlessBackend backend;
    VirtualMouseDriver driver;
    MouseLayer mouse;
    PointerShape shape;
};

// An all UNCHANGED image has screen bits 1 and cursor bits 0, which leaves the pixels underneath
// as they are. The driver still counts the pointer as visible: the reset hid it, and
// ApplyPointerShape has to show it again.
TEST_F(ShapeOperations, ClearThenTryOutHandsAnInvisiblePointer) {
    shape.ClearShape();
    shape.ApplyPointerShape(mouse);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(driver.Shape().MaskRows()[static_cast<size_t>(i)], 0xFFFF) << "word " << i + 1;
        EXPECT_EQ(driver.Shape().MaskRows()[static_cast<size_t>(i + 16)], 0) << "word " << i + 17;
    }
    EXPECT_EQ(driver.Shape().hotSpot.x, 1);
    EXPECT_EQ(driver.Shape().hotSpot.y, 1);
    EXPECT_TRUE(driver.PointerVisible());
}

// RestoreDefaultPointer changes the driver's shape alone. The edited image survives, so a later
// ApplyPointerShape brings the cleared pointer back: word 1 goes from 0x9FFF to 0xFFFF.
TEST_F(ShapeOperations, RestoreKeepsTheEditedImage) {
    shape.ClearShape();
    const PointerImage cleared = shape.image;
    shape.RestoreDefaultPointer(mouse);
    EXPECT_EQ(shape.image, cleared);
    EXPECT_EQ(driver.Shape().MaskRows()[0], 0x9FFF);
    shape.ApplyPointerShape(mouse);
    EXPECT_EQ(driver.Shape().MaskRows()[0], 0xFFFF);
}

TEST_F(ShapeOperations, ClearAndPaintLeaveTheLivePointer) {
    shape.ApplyPointerShape(mouse);
    // This is a copy of the words, so the comparison below is with their state before the edits.
    const PointerWords live = driver.Shape().MaskRows();
    driver.ClearCallLog();
    shape.ClearShape();
    shape.image.Set(2, 2, Pen::Black);
    EXPECT_EQ(driver.Shape().MaskRows(), live);
    // An empty log is stricter than an equal shape: even a hide and show around an edit would fail
    // here.
    EXPECT_TRUE(driver.CallLog().empty());
}

}  // namespace
}  // namespace glyph
