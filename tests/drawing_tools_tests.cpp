// The drawing tools in whole runs: G's fill, Shift+click's line, E's rectangles and Y's
// mirror painting, each through the real keys and clicks, its pixels and its undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/drawing_tools.h"
#include "editor/editor_screen.h"
#include "model/pixel_shapes.h"
#include "test_support.h"

namespace glyph {
namespace {

using testing::CellInteriorX;
using testing::CellInteriorY;
using testing::Harness;
using Grid = GridGeometry;

// A point inside the BLACK swatch; the layout test of the editor screen reads black one pixel
// away, at (345, 183).
constexpr int kBlackSwatchX = 344;
constexpr int kBlackSwatchY = 182;

// Cells count from 1 and image pixels from 0, so a click on cell (12, 4) is expected at pixel (11,
// 3). The click takes effect only when later passes run.
void ClickCell(Harness& h, int column, int row) {
    h.backend.Click(MouseButton::Left, Grid::MiddleX(column), Grid::MiddleY(row));
}

// The editor started with `image` in the grid and the BLACK pen picked.
void StartWith(Harness& h, const PointerImage& image) {
    h.StartEditor();
    h.session.shape.image = image;
    // Assigning the image does not touch the screen, so the grid is redrawn by hand before a test
    // reads pixels from it.
    RedrawGrid(h.session);
    h.backend.Click(MouseButton::Left, kBlackSwatchX, kBlackSwatchY).Idle();
    h.RunPasses(2);
}

// A WHITE wall down column 8 (pixel x = 7) splits the blank image in two.
PointerImage WalledImage() {
    PointerImage image;
    // The wall runs the full height, so a fill cannot leak round its end: x 0 to 6 stay apart from
    // x 8 to 15.
    for (int y = 0; y < kImageSize; ++y) {
        image.Set(7, y, Pen::White);
    }
    return image;
}

// Builds the expected picture. The image comes by value, so the caller's copy stays as it was and
// one expectation can be built on another.
PointerImage Painted(PointerImage image, const std::vector<Pixel>& pixels, Pen pen) {
    for (const Pixel p : pixels) {
        image.Set(p.x, p.y, pen);
    }
    return image;
}

TEST(FillCommand, FillsTheRegionOnlyWithOneUndoStepAndEscCancels) {
    Harness h;
    StartWith(h, WalledImage());
    // The prompt is looked at from inside the script, because the same run of passes also takes
    // the click, after which the prompt is gone.
    h.backend.Key("g").Then(
        [&] { EXPECT_EQ(h.Text(30, 20, 16), "Fill: click cell") << "the prompt while G waits"; });
    ClickCell(h, 3, 10);
    h.backend.Idle();
    h.RunPasses(1);
    const PointerImage filled =
        Painted(WalledImage(), RectanglePixels({0, 0}, {6, 15}, true), Pen::Black);
    EXPECT_EQ(h.session.shape.image, filled) << "the left of the wall, not the wall or beyond";
    // Cell (1, 16) is pixel (0, 15), a corner of the region away from the clicked pixel (2, 9), so
    // the fill must have spread. Cell (9, 1) below is pixel (8, 0), just past the wall, and keeps
    // the UNCHANGED colour 11.
    EXPECT_EQ(h.Pixel(CellInteriorX(1), CellInteriorY(16)), 0) << "the grid shows it";
    EXPECT_EQ(h.Pixel(Grid::PreviewX(7), Grid::PreviewY(1)), 0) << "and the preview";
    EXPECT_EQ(h.Pixel(CellInteriorX(9), CellInteriorY(1)), 11);
    EXPECT_EQ(h.Text(30, 20, 16), std::string(16, ' ')) << "the prompt is gone";

    // Esc gives G up without quitting; the click after it paints one cell as usual.
    h.backend.Key("g").Key("\x1b").Idle();
    ClickCell(h, 12, 4);
    h.backend.Idle().Key(std::string(keys::kCtrlZKey)).Idle().Key(std::string(keys::kCtrlZKey));
    h.backend.Idle();
    h.RunPasses(3);
    PointerImage oneCell = filled;
    oneCell.Set(11, 3, Pen::Black);
    EXPECT_EQ(h.session.shape.image, oneCell);
    // Two undos reach the walled image only if the G given up with Esc left no undo step of its
    // own.
    h.RunPasses(4);
    EXPECT_EQ(h.session.shape.image, WalledImage()) << "two undo steps: the click, the fill";
}

TEST(LineCommand, ShiftClickDrawsFromTheCellPaintedLast) {
    Harness h;
    StartWith(h, PointerImage{});
    ClickCell(h, 2, 3);
    // Shift is held for this one click only; left down, it would turn the plain click below into a
    // line as well.
    h.backend.Idle().HoldShift(true);
    ClickCell(h, 12, 7);
    h.backend.HoldShift(false).Idle();
    // A plain click after it is one cell again, with no line to it.
    ClickCell(h, 16, 16);
    h.backend.Idle().Key(std::string(keys::kCtrlZKey)).Idle();
    // Everything up to the first undo is already queued; the pass counts stop the editor after the
    // line, then after the plain click, then after the undo.
    h.RunPasses(4);
    const PointerImage line = Painted(PointerImage{}, LinePixels({1, 2}, {11, 6}), Pen::Black);
    EXPECT_EQ(h.session.shape.image, line);
    // Cell (7, 5) is pixel (6, 4), the exact midpoint of (1, 2) and (11, 6).
    EXPECT_EQ(h.Pixel(CellInteriorX(7), CellInteriorY(5)), 0) << "a cell in the line's middle";
    h.RunPasses(2);
    PointerImage plus = line;
    plus.Set(15, 15, Pen::Black);
    EXPECT_EQ(h.session.shape.image, plus);
    h.RunPasses(2);
    EXPECT_EQ(h.session.shape.image, line) << "undo takes the plain click back";
    h.backend.Key(std::string(keys::kCtrlZKey)).Idle();
    h.RunPasses(2);
    EXPECT_EQ(h.session.shape.image, Painted(PointerImage{}, {{1, 2}}, Pen::Black))
        << "and then the whole line in one step";
}

TEST(RectangleCommand, OutlineWithEFilledWithShiftEAndEscBetweenCorners) {
    struct Case {
        const char* name;
        const char* key;
        const char* prompt;
        bool filled;
    };
    const Case cases[] = {
        {"E", "e", "Box: click corner 1", false},
        {"Shift+E", "E", "Solid box: corner 1", true},
    };
    for (const Case& c : cases) {
        // A fresh editor for each case keeps the pixels and undo steps of the first out of the
        // second.
        Harness h;
        StartWith(h, PointerImage{});
        h.backend.Key(c.key).Then([&] { EXPECT_EQ(h.Text(30, 20, 19), c.prompt) << c.name; });
        // The corners go from lower right to upper left, so the tool must accept them in either
        // order. Pixels (10, 8) and (3, 1) span 8 by 8: 28 pixels as an outline, 64 when solid.
        ClickCell(h, 11, 9);
        h.backend.Idle();
        ClickCell(h, 4, 2);
        h.backend.Idle();
        h.RunPasses(1);
        EXPECT_EQ(h.session.shape.image,
                  Painted(PointerImage{}, RectanglePixels({10, 8}, {3, 1}, c.filled), Pen::Black))
            << c.name;
        h.backend.Key(std::string(keys::kCtrlZKey)).Idle();
        h.RunPasses(2);
        EXPECT_EQ(h.session.shape.image, PointerImage{}) << c.name << ": one undo step";

        // Esc after the first corner gives the rectangle up.
        h.backend.Key(c.key);
        // The image must still be blank afterwards, so the first corner's click may not leave a
        // painted cell behind.
        ClickCell(h, 2, 2);
        h.backend.Idle().Key("\x1b").Idle();
        h.RunPasses(2);
        EXPECT_EQ(h.session.shape.image, PointerImage{}) << c.name;
        EXPECT_EQ(h.Text(30, 20, 19), std::string(19, ' ')) << c.name;
    }
}

TEST(MirrorCommand, EveryToolPaintsTheMirrorWhileItIsOn) {
    Harness h;
    StartWith(h, PointerImage{});
    h.backend.Key("y").MouseTo(100, 100).Idle();
    h.RunPasses(2);
    EXPECT_EQ(h.Text(30, kDrawingStateColumn, 6), "Mirror");
    EXPECT_EQ(h.Text(30, 5, 2), "X:") << "beside the readout";

    ClickCell(h, 3, 5);
    h.backend.Idle().Key("e");
    ClickCell(h, 1, 12);
    h.backend.Idle();
    ClickCell(h, 2, 13);
    h.backend.Idle();
    // K's Space too.
    h.backend.Key("k").Key(" ").Key("k").Idle();
    h.RunPasses(6);
    // The mirror of pixel x is 15 - x: the click at (2, 4) also gives (13, 4), and K's Space at
    // (0, 0) also gives (15, 0).
    PointerImage want = Painted(PointerImage{}, {{2, 4}, {13, 4}, {0, 0}, {15, 0}}, Pen::Black);
    want = Painted(want, RectanglePixels({0, 11}, {1, 12}, false), Pen::Black);
    // The box over x 0 to 1 comes back over x 14 to 15 in the same rows. At 2 by 2 an outline has
    // no inside to leave empty.
    want = Painted(want, RectanglePixels({14, 11}, {15, 12}, false), Pen::Black);
    EXPECT_EQ(h.session.shape.image, want);
    EXPECT_EQ(h.Pixel(CellInteriorX(14), CellInteriorY(5)), 0) << "the mirror cell on the grid";

    // Off again: the note goes and a click paints its own cell alone.
    h.backend.Key("y").Idle();
    ClickCell(h, 5, 16);
    h.backend.MouseTo(100, 100).Idle();
    h.RunPasses(4);
    EXPECT_EQ(h.Text(30, kDrawingStateColumn, 6), std::string(6, ' '));
    // The whole image is compared, so a leftover mirror pixel at (11, 15) would fail here.
    EXPECT_EQ(h.session.shape.image, Painted(want, {{4, 15}}, Pen::Black));
}

}  // namespace
}  // namespace glyph
