// Picking pens and painting cells with the left button.
#include <gtest/gtest.h>

#include <optional>

#include "editor/editor_screen.h"
#include "editor/main_loop.h"
#include "editor/painting.h"
#include "editor/pen_swatches.h"
#include "editor/program.h"
#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::RowText;

using testing::CellInteriorX;
using testing::CellInteriorY;
using testing::Harness;

// One left click as one pass of the loop.
void ClickPass(Harness& h, int x, int y) {
    // A click queues press and release together and one pass takes only the press, so the second
    // pass is needed to bring the button up before the next click.
    h.backend.Click(MouseButton::Left, x, y).Idle();
    RunOnePass(h.session);
    RunOnePass(h.session);  // the release
}

TEST(PenAt, HitBoxEdges) {
    struct Case {
        int x, y;
        std::optional<Pen> want;
    };
    // The WHITE rows bracket one box: x 336 to 353 and y 144 to 160 hit, while 335, 354, 143 and
    // 161 miss by one pixel.
    const Case cases[] = {
        {336, 112, Pen::Unchanged},
        {353, 128, Pen::Unchanged},
        {344, 150, Pen::White},
        {336, 144, Pen::White},
        {353, 160, Pen::White},
        {344, 176, Pen::Black},
        {344, 192, Pen::Black},
        {344, 208, Pen::Inverted},
        {353, 224, Pen::Inverted},
        // Misses: the frame, the rightmost inner column, the two top inner rows, the label.
        {335, 150, std::nullopt},
        {354, 150, std::nullopt},
        {355, 150, std::nullopt},
        {344, 141, std::nullopt},
        {344, 142, std::nullopt},
        {344, 143, std::nullopt},
        {344, 161, std::nullopt},
        {380, 150, std::nullopt},
        {400, 215, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PenAt(c.x, c.y), c.want) << c.x << "," << c.y;
    }
}

TEST(PickPen, ClickOnASwatchSetsThePenAndRedrawsTheIndicator) {
    Harness h;
    h.StartEditor();
    // The rows run in order on one editor, so each starts with the pen the row before left. The
    // second click, at x 380, lands on no swatch and must leave the 15 picked by the first.
    const struct {
        int x, y;
        int want;
    } clicks[] = {{344, 150, 15}, {380, 150, 15}, {344, 208, 12}, {344, 118, 11}, {344, 182, 0}};
    for (const auto& c : clicks) {
        PassInput input;
        input.pointer = {.x = c.x, .y = c.y, .leftDown = true};
        HandleLeftButton(h.session, input);
        EXPECT_EQ(h.PenColour(), c.want) << c.x << "," << c.y;
        EXPECT_EQ(h.Pixel(390, 290), c.want) << "indicator redrawn: " << c.x << "," << c.y;
        EXPECT_EQ(h.Pixel(375, 275), 7);
    }
}

TEST(PaintCell, EachPenInGridPreviewAndMasks) {
    struct Case {
        int swatchY;
        int colour;
        char screenMask, cursorMask;
    };
    // The two mask characters are the pen's bits: WHITE is 0 and 1, BLACK 0 and 0, INVERTED 1 and
    // 1, UNCHANGED 1 and 0. The last equals a cleared cell, so painting it only shows over another
    // pen.
    const Case cases[] = {
        {150, 15, '0', '1'}, {182, 0, '0', '0'}, {215, 12, '1', '1'}, {118, 11, '1', '0'}};
    for (const Case& c : cases) {
        Harness h;
        h.StartEditor();
        h.session.shape.ClearShape();
        DrawEditorScreen(h.session);
        ClickPass(h, 344, 150);  // WHITE first, so every pen's paint shows a change
        ClickPass(h, 45, 85);    // cell (3, 5)
        ClickPass(h, 344, c.swatchY);
        ClickPass(h, 45, 85);
        EXPECT_EQ(h.Pixel(CellInteriorX(3), CellInteriorY(5)), c.colour);
        // Cells are 20 pixels apart, so column 3 starts at x 40 and row 5 at y 80. The frame takes
        // that first pixel, and the interior runs from 41 to 57 across and 81 to 97 down.
        EXPECT_EQ(h.Pixel(41, 81), c.colour) << "interior corner";
        EXPECT_EQ(h.Pixel(57, 97), c.colour) << "interior corner";
        EXPECT_EQ(h.Pixel(40, 80), 7) << "frame kept";
        EXPECT_EQ(h.Pixel(GridGeometry::PreviewX(3), GridGeometry::PreviewY(5)), c.colour)
            << "preview takes the pen's own colour";
        // Rows 1 to 16 hold the screen mask and 17 to 32 the cursor mask, so cell row 5 is also
        // row 5 + 16 = 21. The other fifteen characters must keep their cleared values.
        EXPECT_EQ(RowText(h.session.shape.image, 5),
                  std::string("11") + c.screenMask + std::string(13, '1'));
        EXPECT_EQ(RowText(h.session.shape.image, 21),
                  std::string("00") + c.cursorMask + std::string(13, '0'));
        EXPECT_EQ(h.Pixel(CellInteriorX(4), CellInteriorY(5)), 11) << "neighbour untouched";
    }
}

TEST(PaintCell, InvertedPreviewIsTwelveUntilARepaintShowsFour) {
    Harness h;
    h.StartEditor();
    ClickPass(h, 344, 215);
    ClickPass(h, 250, 10);  // cell (13, 1): UNCHANGED in the default arrow
    EXPECT_EQ(h.Pixel(GridGeometry::PreviewX(13), GridGeometry::PreviewY(1)), 12);
    // Painting puts 12 in the preview, but a full redraw gives 4 there; the grid cell still shows
    // 12 after it.
    DrawEditorScreen(h.session);
    EXPECT_EQ(h.Pixel(GridGeometry::PreviewX(13), GridGeometry::PreviewY(1)), 4);
    EXPECT_EQ(h.Pixel(CellInteriorX(13), CellInteriorY(1)), 12);
}

TEST(PaintCell, FramesGapsAndTheGridsEdges) {
    struct Case {
        int x, y;
        int column, row;  // the cell painted, or 0 for none
    };
    // A click belongs to column x / 20 + 1, frame and gap included: 59 gives 3 and 319 gives 16,
    // while 320 would give 17 and paints nothing. Rows follow y in the same way.
    const Case cases[] = {
        {40, 80, 3, 5},   // on the cell's frame
        {59, 85, 3, 5},   // on the gap to its right
        {45, 99, 3, 5},   // on the gap below
        {319, 5, 16, 1},  // x 319 is column 16
        {5, 319, 1, 16},  // y 319 is row 16
        {320, 5, 0, 0},   // beyond the grid
        {5, 320, 0, 0},
    };
    for (const Case& c : cases) {
        Harness h;
        h.StartEditor();
        ClickPass(h, 344, 182);  // BLACK
        // Copied after the pen is picked, so the comparison below sees only what the click at the
        // grid's edge did.
        const PointerImage before = h.session.shape.image;
        ClickPass(h, c.x, c.y);
        if (c.column == 0) {
            EXPECT_EQ(h.session.shape.image, before) << c.x << "," << c.y;
            EXPECT_EQ(h.PenColour(), 0);
            continue;
        }
        EXPECT_EQ(h.Pixel(CellInteriorX(c.column), CellInteriorY(c.row)), 0) << c.x << "," << c.y;
        EXPECT_EQ(RowText(h.session.shape.image, c.row)[static_cast<size_t>(c.column - 1)], '0');
        EXPECT_EQ(RowText(h.session.shape.image, c.row + 16)[static_cast<size_t>(c.column - 1)],
                  '0');
    }
}

TEST(Painting, DragPaintsEverySampledCellAndTryOutShowsIt) {
    Harness h;
    h.StartEditor();
    ClickPass(h, 344, 150);  // WHITE
    h.session.shape.ClearShape();
    h.backend.MouseTo(10, 10).Press(MouseButton::Left).Idle();
    for (int column = 2; column <= 5; ++column) {
        h.backend.MouseTo(GridGeometry::MiddleX(column), 10).Idle();
    }
    h.backend.Release(MouseButton::Left).Key("t");
    // Six passes match what was queued: one for the press, four for columns 2 to 5, one for the
    // release and the key.
    for (int pass = 0; pass < 6; ++pass) {
        RunOnePass(h.session);
    }
    EXPECT_EQ(RowText(h.session.shape.image, 1), "0000011111111111");
    EXPECT_EQ(RowText(h.session.shape.image, 17), "1111100000000000");
    // The leftmost cell is the highest bit, so five white cells clear the top five screen bits
    // (0x07FF) and set the top five cursor bits (0xF800). Rows count from 0 here, which makes 16
    // the first cursor row.
    EXPECT_EQ(h.machine.driver.Shape().MaskRows()[0], 0x07FF);
    EXPECT_EQ(h.machine.driver.Shape().MaskRows()[16], 0xF800);
    // The live pointer, drawn by the driver over the screen at the hot spot.
    h.backend.MoveTo(201, 201);
    const std::vector<uint8_t> frame = h.backend.VisibleFrame();
    // x 200 and 204 are the first and last of the five white cells, so the image's left edge lies
    // one pixel left of the pointer's 201.
    EXPECT_EQ(frame[200 * 640 + 200], 15);
    EXPECT_EQ(frame[200 * 640 + 204], 15);
}

}  // namespace
}  // namespace glyph
