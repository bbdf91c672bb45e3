// K, keyboard painting, in whole runs: the cursor, its moves, Space, the pens, H, leaving.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/keyboard_painting.h"
#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::MaskCharacter;
using testing::RowText;

using testing::Harness;

using Grid = GridGeometry;

// A pixel of the cursor's frame in cell (column, row).
uint8_t FramePixel(const Harness& h, int column, int row) {
    // Samples the cell at 2 pixels from its left and 9 from its top. This is a different point
    // from the interior one the tests also read, so a cell can show its pen's colour and the
    // cursor's frame at once.
    return h.Pixel(Grid::CellLeft(column) + 2, Grid::CellTop(row) + 9);
}

// Queues the key and hands back the harness, so that a test can go on chaining through .backend.
Harness& Ext(Harness& h, keys::ScanCode code) {
    h.backend.ExtendedKey(code);
    return h;
}

// Runs each list of moves from a fresh editor and compares the screen with the one taken just
// before K, pixel by pixel.
TEST(KeyboardPainting, TheCursorMovesWithTheKeysAndLeavesTheImageAlone) {
    using keys::ScanCode;
    struct Case {
        const char* name;
        std::vector<ScanCode> moves;
        GridCell want;
    };
    // Cells are counted from 1 to 16 and given as column, row. Home and End change the column
    // alone, Page Up and Page Down the row alone: End, Page Down, Home goes 16,1 then 16,16 then
    // 1,16.
    const Case cases[] = {
        {"it starts on the top left cell", {}, {1, 1}},
        {"right and down", {ScanCode::Right, ScanCode::Down, ScanCode::Right}, {3, 2}},
        {"up and left stop at the edge", {ScanCode::Up, ScanCode::Left}, {1, 1}},
        {"End and Page Down to the far edges", {ScanCode::End, ScanCode::PageDown}, {16, 16}},
        {"Home and Page Up back", {ScanCode::End, ScanCode::PageDown, ScanCode::Home}, {1, 16}},
        {"Page Up", {ScanCode::PageDown, ScanCode::End, ScanCode::PageUp}, {16, 1}},
        {"right and down stop at the far edge", {ScanCode::End, ScanCode::Right}, {16, 1}},
    };
    for (const Case& c : cases) {
        Harness h;
        // The Idle gives the editor one pass before K, in which the screen to compare with can be
        // taken.
        h.backend.MouseTo(600, 400).Idle().Key("k");
        for (ScanCode move : c.moves) {
            Ext(h, move);
        }
        h.StartEditor();
        h.RunPasses(1);
        const PointerImage rows = h.session.shape.image;
        const std::vector<uint8_t> before = h.ScreenPixels();
        // One pass for K and one for each move: three moves take 4 passes.
        h.RunPasses(1 + static_cast<int>(c.moves.size()));
        EXPECT_TRUE(h.session.keyboard.active) << c.name;
        EXPECT_EQ(h.session.keyboard.cell, c.want) << c.name;
        EXPECT_EQ(FramePixel(h, c.want.column, c.want.row), kKeyboardCursorColour) << c.name;
        EXPECT_EQ(h.session.shape.image, rows) << c.name << ": the arrows shift nothing";
        // The text is cut to the five characters read back: column 3 gives "X: 3 " with its blank,
        // while column 16 gives "X: 16 ", which loses its last one.
        EXPECT_EQ(h.Text(30, 5, 5), ("X: " + std::to_string(c.want.column) + " ").substr(0, 5))
            << c.name << ": row 30 shows the cursor's cell";
        EXPECT_EQ(h.Text(30, 12, 2), "Y:") << c.name;
        // Only the cursor's cell and the readout differ from the screen before K.
        const std::vector<uint8_t> after = h.ScreenPixels();
        for (size_t i = 0; i < after.size(); ++i) {
            // The pixels lie row after row, 640 to a row, so index 1283 is x 3, y 2. Text rows are
            // 16 pixels high, which puts row 30, the readout, at y 464 and below.
            const int x = static_cast<int>(i % 640);
            const int y = static_cast<int>(i / 640);
            if (Grid::CellAt(x, y) == c.want || y >= 29 * 16) {
                continue;
            }
            // ASSERT ends the test at the first differing pixel; EXPECT could print one message
            // for each of thousands.
            ASSERT_EQ(after[i], before[i]) << c.name << ": changed at " << x << "," << y;
        }
    }
}

TEST(KeyboardPainting, SpaceAndThePensPaintAndEachSpaceIsOneUndoStep) {
    // The two characters are the pixel's bits in the screen mask, rows 1 to 16 of the image, and
    // in the cursor mask, rows 17 to 32. Each pen has its own pair.
    struct Case {
        const char* penKey;
        Pen pen;
        char screenMask, cursorMask;
    };
    const Case cases[] = {{"2", Pen::White, '0', '1'},
                          {"3", Pen::Black, '0', '0'},
                          {"4", Pen::Inverted, '1', '1'},
                          {"1", Pen::Unchanged, '1', '0'}};
    for (const Case& c : cases) {
        Harness h;
        h.backend.MouseTo(600, 400).Key("c").Key("3").Key("k").Key("3");  // 3 outside K: nothing
        // The first Space paints BLACK at 1,1. Then Right moves on, the case's pen is picked and
        // the second Space paints at column 2.
        h.backend.Key(" ").ExtendedKey(keys::ScanCode::Right).Key(c.penKey).Key(" ");
        h.StartEditor();
        // Five passes take C, 3, K, 3 and the first Space; the three after them take Right, the
        // pen's key and the second Space. Stopping in between gives the image that one undo should
        // bring back.
        h.RunPasses(5);
        const PointerImage afterFirst = h.session.shape.image;
        EXPECT_EQ(MaskCharacter(afterFirst, 1, 1), '0') << c.penKey << ": BLACK painted at 1, 1";
        h.RunPasses(3);
        EXPECT_EQ(h.session.pen, c.pen) << c.penKey;
        EXPECT_EQ(h.Pixel(390, 290), GridColour(c.pen)) << c.penKey << ": the indicator follows";
        // The arguments are row, then column. Row 17 is the cursor mask's first row, so both
        // checks look at the same pixel of the picture.
        EXPECT_EQ(MaskCharacter(h.session.shape.image, 1, 2), c.screenMask) << c.penKey;
        EXPECT_EQ(MaskCharacter(h.session.shape.image, 17, 2), c.cursorMask) << c.penKey;
        EXPECT_EQ(h.Pixel(Grid::InteriorX(2), Grid::InteriorY(1)), GridColour(c.pen)) << c.penKey;
        EXPECT_EQ(FramePixel(h, 2, 1), kKeyboardCursorColour) << c.penKey << ": frame kept";
        EXPECT_EQ(h.Pixel(Grid::InteriorX(1), Grid::InteriorY(1)), 0) << c.penKey;
        EXPECT_EQ(FramePixel(h, 1, 1), 0) << c.penKey << ": the old frame went";

        // "\x1a" is Ctrl+Z. It is sent while keyboard painting is on, and must undo without
        // leaving it.
        h.backend.Key("\x1a").Idle();
        h.RunPasses(2);
        // UNCHANGED on a cleared image changes nothing, which is no step: undo then
        // takes the BLACK one back.
        PointerShape cleared;
        // A cleared shape equals the image as the C key left it, before either Space.
        cleared.ClearShape();
        const PointerImage want = c.pen == Pen::Unchanged ? cleared.image : afterFirst;
        EXPECT_EQ(RowText(h.session.shape.image, 1), RowText(want, 1))
            << c.penKey << ": one Space undone";
        EXPECT_EQ(RowText(h.session.shape.image, 17), RowText(want, 17)) << c.penKey;
        EXPECT_TRUE(h.session.keyboard.active) << c.penKey;
        EXPECT_EQ(FramePixel(h, 2, 1), kKeyboardCursorColour) << c.penKey << ": drawn again";
    }
}

TEST(KeyboardPainting, HSetsTheHotSpotAtTheCursorAndUndoTakesItBack) {
    Harness h;
    h.backend.MouseTo(600, 400).Key("k");
    // The cursor starts at 1,1, so Page Down takes it to 1,16 and Left has no room to move.
    Ext(h, keys::ScanCode::PageDown).backend.ExtendedKey(keys::ScanCode::Left).Key("h").Idle();
    h.StartEditor();
    h.RunPasses(5);
    // The hot spot counts from 0 and the cells from 1, so cell 1,16 becomes 0,15.
    EXPECT_EQ(h.session.shape.image.hotSpot, (HotSpot{0, 15}));
    EXPECT_EQ(h.Pixel(Grid::MiddleX(1), Grid::MiddleY(16)), Grid::kFrameColour) << "its mark";
    EXPECT_EQ(FramePixel(h, 1, 16), kKeyboardCursorColour);
    EXPECT_EQ(h.Text(30, 20, 8), "        ") << "no prompt: no click is awaited";
    h.backend.Key("\x1a").Idle();
    h.RunPasses(2);
    EXPECT_EQ(h.session.shape.image.hotSpot, HotSpot{});
}

TEST(KeyboardPainting, KOrEscLeavesTheScreenAsItWasAndTheArrowsShiftAgain) {
    // Both ways of leaving must give the same result, so each runs the same script in an editor of
    // its own.
    for (const std::string leave : {"k", "\x1b"}) {
        Harness h;
        h.backend.MouseTo(600, 400).Idle().Key("k");
        Ext(h, keys::ScanCode::Right).backend.Key(leave).Idle();
        h.StartEditor();
        h.RunPasses(1);
        // Taken after the Idle and before K. The four passes below then take K, Right, the leaving
        // key and the last Idle.
        const std::vector<uint8_t> before = h.ScreenPixels();
        const PointerImage rows = h.session.shape.image;
        h.RunPasses(4);
        EXPECT_FALSE(h.session.keyboard.active);
        EXPECT_EQ(h.ScreenPixels(), before) << "leaving removed the frame and the readout";
        EXPECT_EQ(h.session.shape.image, rows);
        // The same key moved only the cursor a moment ago; outside keyboard painting it must
        // change the image.
        h.backend.ExtendedKey(keys::ScanCode::Right).Idle();
        h.RunPasses(2);
        EXPECT_NE(h.session.shape.image, rows) << "Right shifts the image again";
    }
}

TEST(KeyboardPainting, OtherCommandsAndTheMouseWorkInsideIt) {
    Harness h;
    // WHITE picked and a click on the cursor's own cell; M mirrors; C repaints all.
    h.backend.MouseTo(600, 400).Key("k").Click(MouseButton::Left, 344, 150).Idle();
    h.backend.Click(MouseButton::Left, 10, 10).Idle().Key("m").Idle();
    h.StartEditor();
    h.RunPasses(6);
    EXPECT_TRUE(h.session.keyboard.active);
    // Mirroring takes column 1 to column 16. WHITE is 0 in the screen mask and 1 in the cursor
    // mask, so both rows are read there.
    EXPECT_EQ(MaskCharacter(h.session.shape.image, 1, 16), '0') << "painted, then mirrored";
    EXPECT_EQ(MaskCharacter(h.session.shape.image, 17, 16), '1');
    EXPECT_EQ(FramePixel(h, 1, 1), kKeyboardCursorColour) << "the frame survives both";
    h.backend.Key("c").Idle();
    h.RunPasses(2);
    EXPECT_EQ(FramePixel(h, 1, 1), kKeyboardCursorColour) << "and the repaint";
    EXPECT_TRUE(h.session.keyboard.active);
    // Q still quits, with nothing lost: the painted image was kept or saved first.
    h.backend.Key("q");
    // Starts at a value no normal end gives, so that passes which return without ending the
    // program fail the check below.
    int status = -1;
    try {
        // The passes that take what the script held before the Q, then the Q's.
        h.RunPasses(4);
    } catch (const ProgramEnd& end) {
        // Quitting arrives as an exception that carries the exit status, which lets the test look
        // at it without ending the test program.
        status = end.exitStatus;
    }
    EXPECT_EQ(status, 0) << "Q while keyboard painting did not end the program with status 0";
}

// insert reports false for a key already in the set, so a repeat is found within one command as
// well as between two.
TEST(KeyboardPainting, ItsKeysTakeNoKeyTwice) {
    std::set<std::string_view> seen;
    for (const Command& command : KeyboardPaintingCommands()) {
        for (std::string_view key : command.keys) {
            EXPECT_TRUE(seen.insert(key).second) << "a key is taken twice";
        }
    }
}

}  // namespace
}  // namespace glyph
