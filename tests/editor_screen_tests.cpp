// The editor screen as the user first sees it, and after C and after S.
#include <gtest/gtest.h>

#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::CellInteriorX;
using testing::CellInteriorY;
using testing::Harness;

TEST(EditorScreen, FirstScreenShowsTheDefaultArrow) {
    Harness h;
    h.backend.Key("q");
    ASSERT_EQ(h.Run(), 0);
    // The screen as it was at the quit: the editor screen is left in place by the
    // display, which only the window's closing takes away.
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 16; ++c) {
            // The top bit is the leftmost column: column 1 tests 0x8000 and column 16 tests
            // 0x0001. Words 0 to 15 of the shape hold the first mask and words 16 to 31 the
            // second, hence r - 1 and r + 15 for the same row.
            const auto bit = static_cast<uint16_t>(0x8000u >> (c - 1));
            const bool s = (DefaultShape[static_cast<size_t>(r - 1)] & bit) != 0;
            const bool k = (DefaultShape[static_cast<size_t>(r + 15)] & bit) != 0;
            // The two mask bits choose the pen: 1 and 1 is INVERTED (12), 1 and 0 UNCHANGED (11),
            // 0 and 1 WHITE (15), 0 and 0 BLACK (0).
            const int cell = s ? (k ? 12 : 11) : (k ? 15 : 0);
            // The preview shows the effect of inverting rather than the pen's own colour:
            // background 11 with all four bits flipped is 4.
            const int preview = cell == 12 ? 4 : cell;
            EXPECT_EQ(h.Pixel(CellInteriorX(c), CellInteriorY(r)), cell) << c << "," << r;
            // A second point near the opposite corner of the cell shows that the whole interior
            // was filled, not just the spot probed above.
            EXPECT_EQ(h.Pixel(GridGeometry::CellLeft(c) + 16, GridGeometry::CellTop(r) + 16), cell)
                << "whole interior";
            EXPECT_EQ(h.Pixel(GridGeometry::PreviewX(c), GridGeometry::PreviewY(r)), preview)
                << "preview " << c << "," << r;
            EXPECT_EQ(h.Pixel(GridGeometry::CellLeft(c), GridGeometry::CellTop(r)), 7) << "frame";
            EXPECT_EQ(h.Pixel(GridGeometry::CellLeft(c) + 19, GridGeometry::CellTop(r) + 5), 0)
                << "gap";
        }
    }
}

TEST(EditorScreen, LayoutOfTheRestOfTheScreen) {
    Harness h;
    // The pointer is parked off the grid, so that no pass paints a cell.
    h.backend.MouseTo(600, 300).Idle();
    h.Run();
    struct Probe {
        const char* what;
        int x, y, colour;
    };
    // Boxes are probed at opposite corners where possible, which pins their size as well as their
    // place. The test colours run down two columns, 0 to 7 on the left and 8 to 15 on the right.
    // The mark's arc is read 3 pixels either side of its centre (470, 359): lit on the left, open
    // on the right.
    const Probe probes[] = {
        {"sample box corner", 370, 30, 11},
        {"sample box far corner", 415, 70, 11},
        {"test area divider", 555, 150, 15},
        {"test area frame", 480, 30, 15},
        {"top left test colour", 500, 40, 0},
        {"left column colour 3", 500, 125, 3},
        {"right column colour 8", 600, 40, 8},
        {"right column colour 15", 600, 260, 15},
        {"left column colour 7", 500, 255, 7},
        {"UNCHANGED swatch", 345, 119, 11},
        {"WHITE swatch", 345, 151, 15},
        {"BLACK swatch", 345, 183, 0},
        {"INVERTED swatch", 345, 215, 12},
        {"swatch frame", 335, 109, 7},
        {"swatch frame far corner", 355, 225, 7},
        {"pen indicator", 390, 290, 11},
        {"pen indicator frame", 375, 275, 7},
        {"pen frame", 345, 250, 15},
        {"pen frame corner", 440, 310, 15},
        {"separator bar", 100, 327, 15},
        {"separator bar right end", 639, 325, 15},
        {"credits panel top edge", 500, 330, 11},
        {"credits panel left edge", 325, 400, 11},
        {"credits panel inside", 630, 470, 0},
        {"mark, full circle", 475, 359, 12},
        {"mark, arc", 467, 359, 12},
        {"mark, gap of the arc", 473, 359, 0},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(h.Pixel(p.x, p.y), p.colour) << p.what;
    }
    // One read of 28 characters checks both headings and the blanks between them, which puts the
    // second heading at column 66.
    EXPECT_EQ(h.Text(1, 47, 28), "Sample             Test Area");
    EXPECT_EQ(h.Text(8, 47, 9), "UNCHANGED");
    EXPECT_EQ(h.Text(14, 47, 8), "INVERTED");
    EXPECT_EQ(h.Text(17, 45, 10), "DRAW COLOR");
    EXPECT_EQ(h.Text(22, 1, 5), "Help:");
    EXPECT_EQ(h.Text(28, 1, 10), "  Q = Quit");
    EXPECT_EQ(h.Text(23, 53, 12), "        2026");
    EXPECT_EQ(h.TextColourAt(1, 47), 15);
    EXPECT_EQ(h.TextColourAt(22, 1), 15);
    EXPECT_EQ(h.TextColourAt(22, 53), 12);
    EXPECT_EQ(h.PenColour(), 11);
}

TEST(EditorScreen, CreditsStayInsideThePanelAndClearOfTheMark) {
    Harness h;
    h.backend.MouseTo(600, 300).Idle();
    h.Run();
    // With the help block skipped, this checks column 41 beside it and row 29 up to column 41.
    // Column 41 covers x 320 to 327, where the panel's left edge is drawn, so text there would run
    // into the line.
    for (int row = 22; row <= 29; ++row) {
        for (int column = 1; column <= 41; ++column) {
            if (row >= 22 && row <= 28 && column <= 40) {
                continue;  // the help block
            }
            EXPECT_EQ(h.machine.screen.CellText(row, column), ' ') << row << "," << column;
        }
    }
    // The row's string counts from 0, so offset 40 is column 41 and the 40 blanks reach column 80.
    EXPECT_EQ(h.machine.screen.RowText(27).substr(40), std::string(40, ' '));
    // No lit pixel of the credits' glyphs within one pixel of the mark's square.
    for (int y = 352; y <= 366; ++y) {
        for (int x = 463; x <= 477; ++x) {
            // The mark has radius 6 about (470, 359), and the loops go one pixel further on each
            // side. Points within the circle are excused; the corner (464, 353) gives 36 + 36 =
            // 72, more than 36, so it must be black.
            const bool mark = (x - 470) * (x - 470) + (y - 359) * (y - 359) <= 36;
            if (!mark) {
                EXPECT_EQ(h.Pixel(x, y), 0) << x << "," << y;
            }
        }
    }
}

// The labels have no fixed colour of their own: a redraw prints them in whatever text colour the
// screen before it left set.
TEST(EditorScreen, LabelColourFollowsTheScreenBefore) {
    Harness h;
    h.backend.MouseTo(600, 300).Key("c").Idle();
    h.Run();
    EXPECT_EQ(h.TextColourAt(8, 47), 12) << "after C the labels take the credits' red";
    EXPECT_EQ(h.TextColourAt(17, 45), 12);

    // A new editor repeats the C that turned the labels red, so the white found at the end must
    // come from S and Esc.
    Harness save;
    save.backend.MouseTo(600, 300).Key("c").Key("s").Key("\x1b").Idle();
    save.Run();
    EXPECT_EQ(save.TextColourAt(8, 47), 15) << "after S they are white again";
}

TEST(EditorScreen, ClearedImageIsAllUnchanged) {
    Harness h;
    // Capital C here and small c in the test above: the command answers to both.
    h.backend.MouseTo(600, 300).Key("C").Idle();
    h.Run();
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 16; ++c) {
            EXPECT_EQ(h.Pixel(CellInteriorX(c), CellInteriorY(r)), 11);
            // The preview agrees with the grid here, because an UNCHANGED pixel lets the sample's
            // background, also 11, show through.
            EXPECT_EQ(h.Pixel(GridGeometry::PreviewX(c), GridGeometry::PreviewY(r)), 11);
        }
    }
}

}  // namespace
}  // namespace glyph
