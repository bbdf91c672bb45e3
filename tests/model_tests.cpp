// The row encoder, the default shape and the whole-shape operations.
#include <gtest/gtest.h>

#include "model/pointer_shape.h"
#include "model/row_encoding.h"
#include "platform/headless/headless_backend.h"
#include "platform/mouse_layer.h"
#include "platform/virtual_mouse_driver.h"

namespace glyph {
namespace {

struct EncodeCase {
    std::string row;
    std::string hex;
    int word;
};

TEST(EncodeRow, TableOfRows) {
    const EncodeCase cases[] = {
        {"1001111111111111", "&H9FFF", -24577},
        {"0000000110000000", "&H0180", 384},
        {"1111111111111111", "&HFFFF", -1},
        {"0000000000000000", "&H0000", 0},
        {"1000000000000000", "&H8000", -32768},
        {"0111111111111111", "&H7FFF", 32767},
        // The trim counts only blanks; tabs stay and add nothing.
        {"  1111000000000001  ", "&HF001", -4095},
        {"\t111", "&H7", 7},
        // Groups are counted from the right; leftover characters give no digit.
        {"11111", "&HF", 15},
        {"", "&H", 0},
        {"   ", "&H", 0},
        {"1 1 2 9 1111", "&HA0F", 2575},
    };
    for (const EncodeCase& c : cases) {
        const std::string hex = EncodeRow(c.row);
        EXPECT_EQ(hex, c.hex) << "row \"" << c.row << "\"";
        EXPECT_EQ(RowWord(hex), c.word) << "row \"" << c.row << "\"";
    }
}

TEST(DefaultShape, EncodesToTheDocumentedWords) {
    const int words[32] = {-24577, -28673, -22529, -19457, -17921, -17153, -16769, -16577,
                           -16481, -16881, -18689, -21633, -25729, -577,   -577,   -449,
                           0,      8192,   12288,  14336,  15360,  15872,  16128,  16256,
                           16320,  15872,  13824,  8960,   768,    384,    384,    0};
    PointerShape shape;
    shape.LoadDefaultShape();
    for (int i = 1; i <= 32; ++i) {
        EXPECT_EQ(shape.maskRows.Row(i), DefaultShape[static_cast<size_t>(i - 1)]) << "row " << i;
        EXPECT_EQ(shape.pointerWords[static_cast<size_t>(i - 1)], words[i - 1]) << "word " << i;
    }
}

TEST(DefaultShape, PenCounts) {
    int counts[16] = {};
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 16; ++c) {
            const auto pen =
                PenOf(DefaultShape[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)],
                      DefaultShape[static_cast<size_t>(r + 15)][static_cast<size_t>(c - 1)]);
            ASSERT_TRUE(pen.has_value());
            ++counts[static_cast<int>(*pen)];
            if (c == 1 || c >= 13) {
                EXPECT_EQ(*pen, Pen::Unchanged) << "column " << c << " row " << r;
            }
        }
    }
    EXPECT_EQ(counts[static_cast<int>(Pen::Black)], 42);
    EXPECT_EQ(counts[static_cast<int>(Pen::White)], 8);
    EXPECT_EQ(counts[static_cast<int>(Pen::Inverted)], 46);
    EXPECT_EQ(counts[static_cast<int>(Pen::Unchanged)], 160);
}

TEST(MaskRows, StoreKeepsSixteenCharacters) {
    MaskRows rows;
    rows.Store(1, "101");
    EXPECT_EQ(rows.Row(1), "101             ");
    rows.Store(2, "11111111111111110000");
    EXPECT_EQ(rows.Row(2), "1111111111111111");
}

TEST(Pens, MaskCharactersAndColours) {
    EXPECT_EQ(MasksOf(Pen::Unchanged).screenMask, '1');
    EXPECT_EQ(MasksOf(Pen::Unchanged).cursorMask, '0');
    EXPECT_EQ(MasksOf(Pen::White).screenMask, '0');
    EXPECT_EQ(MasksOf(Pen::White).cursorMask, '1');
    EXPECT_EQ(MasksOf(Pen::Black).screenMask, '0');
    EXPECT_EQ(MasksOf(Pen::Black).cursorMask, '0');
    EXPECT_EQ(MasksOf(Pen::Inverted).screenMask, '1');
    EXPECT_EQ(MasksOf(Pen::Inverted).cursorMask, '1');
    for (int colour = 0; colour < 16; ++colour) {
        const bool isPen = colour == 0 || colour == 11 || colour == 12 || colour == 15;
        EXPECT_EQ(PenFromDrawColor(colour).has_value(), isPen) << colour;
    }
}

class ShapeOperations : public ::testing::Test {
  protected:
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

TEST_F(ShapeOperations, ClearThenTryOutHandsAnInvisiblePointer) {
    shape.ClearShape();
    shape.ApplyPointerShape(mouse);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(driver.Shape().words[static_cast<size_t>(i)], -1) << "word " << i + 1;
        EXPECT_EQ(driver.Shape().words[static_cast<size_t>(i + 16)], 0) << "word " << i + 17;
    }
    EXPECT_EQ(driver.Shape().hotSpotX, 1);
    EXPECT_EQ(driver.Shape().hotSpotY, 1);
    EXPECT_TRUE(driver.PointerVisible());
}

TEST_F(ShapeOperations, RestoreKeepsTheEditedImage) {
    shape.ClearShape();
    const MaskRows cleared = shape.maskRows;
    shape.RestoreDefaultPointer(mouse);
    EXPECT_EQ(shape.maskRows, cleared);
    EXPECT_EQ(driver.Shape().words[0], -24577);
    shape.ApplyPointerShape(mouse);
    EXPECT_EQ(driver.Shape().words[0], -1);
}

TEST_F(ShapeOperations, ClearAndPaintLeaveTheLivePointer) {
    shape.ApplyPointerShape(mouse);
    const ShapeBlock live = driver.Shape().words;
    driver.ClearCallLog();
    shape.ClearShape();
    shape.maskRows.SetCharacter(3, 3, '0');
    EXPECT_EQ(driver.Shape().words, live);
    EXPECT_TRUE(driver.CallLog().empty());
}

}  // namespace
}  // namespace glyph
