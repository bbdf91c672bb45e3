// The added commands in whole runs: hot spot, undo and redo, transforms, the F1 panel.
#include <gtest/gtest.h>

#include "editor/command_table.h"
#include "editor/extra_keys_panel.h"
#include "editor/main_loop.h"
#include "formats/editor/pointer_formats.h"
#include "model/image_transforms.h"
#include "model/pen_edits.h"
#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::WithHotSpot;

using testing::MaskCharacter;
using testing::RowText;

using testing::CellInteriorX;
using testing::CellInteriorY;
using testing::Harness;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

const std::string kUndo(keys::kCtrlZKey);
const std::string kRedo(keys::kCtrlYKey);

// The middle of a grid cell given 0-15 from the top left, where the hot-spot mark is.
int MarkX(int x) {
    return GridGeometry::MiddleX(x + 1);
}
int MarkY(int y) {
    return GridGeometry::MiddleY(y + 1);
}

// A click on grid cell (x, y), both 0-15.
void ClickCell(Harness& h, int x, int y) {
    h.backend.Click(MouseButton::Left, MarkX(x), MarkY(y));
}

// H and a click on cell (x, y), with the poll in which H sees the button let go.
void SetHotSpot(Harness& h, int x, int y) {
    h.backend.Key("h");
    ClickCell(h, x, y);
    h.backend.Idle();
}

constexpr int kWhiteSwatchX = 344;
constexpr int kWhiteSwatchY = 150;

TEST(HotSpotCommand, AClickSetsItMarksItAndTryOutsUseIt) {
    Harness h;
    // The WHITE pen is picked first: the click that sets the hot spot must not paint.
    h.backend.Click(MouseButton::Left, kWhiteSwatchX, kWhiteSwatchY).Idle();
    SetHotSpot(h, 7, 3);
    h.backend.Key("t").MouseTo(600, 400).Idle();
    h.StartEditor();
    const PointerImage before = h.session.shape.image;
    h.RunPasses(3);
    EXPECT_EQ(h.session.shape.image.hotSpot, (HotSpot{7, 3}));
    EXPECT_EQ(h.session.shape.image, WithHotSpot(before, {7, 3})) << "the click painted nothing";
    EXPECT_EQ(h.PenColour(), 15) << "the pen stays picked";
    EXPECT_EQ(h.Pixel(MarkX(7), MarkY(3)), 7) << "the mark";
    EXPECT_EQ(h.Pixel(MarkX(7) + 3, MarkY(3)), 7);
    EXPECT_EQ(h.Pixel(MarkX(7) + 4, MarkY(3)), 11) << "the mark is small";
    EXPECT_EQ(h.Pixel(CellInteriorX(8), CellInteriorY(4)), 11) << "the pen colour shows";
    EXPECT_EQ(h.Text(30, 20, 20), std::string(20, ' ')) << "the prompt is gone";
    h.RunPasses(2);
    EXPECT_EQ(h.machine.driver.Shape().hotSpot.x, 7) << "T";
    EXPECT_EQ(h.machine.driver.Shape().hotSpot.y, 3);

    // R gives the default arrow its own hot spot; the right button tries the image out
    // with the image's.
    h.backend.Key("r").Press(MouseButton::Right).Idle().Release(MouseButton::Right);
    h.RunPasses(1);
    EXPECT_EQ(h.machine.driver.Shape().hotSpot.x, 1) << "R";
    h.RunPasses(1);
    EXPECT_EQ(h.machine.driver.Shape().hotSpot.x, 7) << "right button";
    EXPECT_EQ(h.machine.driver.Shape().hotSpot.y, 3);
}

TEST(HotSpotCommand, UndoAndRedo) {
    Harness h;
    h.backend.Key("H").MouseTo(600, 400).Idle(2);
    ClickCell(h, 0, 15);
    h.backend.Idle().Key(kUndo).Key(kRedo);
    h.StartEditor();
    h.RunPasses(1);
    EXPECT_EQ(h.session.shape.image.hotSpot, (HotSpot{0, 15}));
    EXPECT_EQ(h.TextColourAt(30, 20), -1) << "the prompt is cleared";
    h.RunPasses(1);
    EXPECT_EQ(h.session.shape.image.hotSpot, HotSpot{}) << "undone";
    EXPECT_NE(h.Pixel(MarkX(0), MarkY(15)), 7) << "the mark goes";
    EXPECT_NE(h.Pixel(MarkX(1), MarkY(1)), 7) << "1, 1 is not marked";
    h.RunPasses(1);
    EXPECT_EQ(h.session.shape.image.hotSpot, (HotSpot{0, 15})) << "redone";
    EXPECT_EQ(h.Pixel(MarkX(0), MarkY(15)), 7);
}

TEST(HotSpotCommand, PromptWhileWaiting) {
    Harness h;
    h.backend.MouseTo(130, 230).Idle().Key("h").Idle();
    h.StartEditor();
    h.RunPasses(1);
    // With no click to come, the run ends in the wait, as a window closed there would.
    EXPECT_THROW(h.RunPasses(1), CloseRequested);
    EXPECT_EQ(h.Text(30, 1, 39), "    X: 7   Y: 12   Hot spot: click cell");
    EXPECT_EQ(h.TextColourAt(30, 20), 14);
    EXPECT_EQ(h.TextColourAt(30, 5), 12) << "the readout keeps its colour";
    EXPECT_EQ(h.machine.display.TextColor(), 12);
}

// Off the grid the readout is blank, but the prompt stays while H waits: a user who
// moved away still sees what the editor waits for.
TEST(HotSpotCommand, ThePromptStaysWhileThePointerIsOffTheGrid) {
    Harness h;
    h.backend.MouseTo(500, 400).Idle().Key("h").Idle(3);
    h.StartEditor();
    h.RunPasses(1);
    EXPECT_THROW(h.RunPasses(1), CloseRequested);
    EXPECT_EQ(h.Text(30, 1, 39), std::string(19, ' ') + "Hot spot: click cell");
    EXPECT_EQ(h.TextColourAt(30, 20), 14);
}

TEST(HotSpotCommand, EscapeCancelsWithoutQuittingAndAHeldButtonMustBeLetGo) {
    Harness cancelled;
    cancelled.backend.Key("h").MouseTo(600, 400).Idle().Key("\x1b").Key("t").Idle();
    EXPECT_EQ(cancelled.Run(), 0);
    EXPECT_EQ(cancelled.session.shape.image.hotSpot, HotSpot{});
    EXPECT_EQ(cancelled.CountDriverCalls(9), 3) << "Esc cancelled H, then T ran";

    // A drag in progress when H comes does not set the hot spot where it is.
    Harness dragging;
    dragging.backend.MouseTo(50, 50).Press(MouseButton::Left).Idle().Key("h").Idle(2);
    dragging.backend.Release(MouseButton::Left).Idle();
    ClickCell(dragging, 9, 9);
    dragging.backend.Idle().Key("t").Idle();
    dragging.Run();
    EXPECT_EQ(dragging.session.shape.image.hotSpot, (HotSpot{9, 9}));
}

TEST(HotSpotCommand, TheSaveDialogWritesIt) {
    TemporaryDirectory dir;
    Harness h;
    h.session.directory = dir.path();
    SetHotSpot(h, 12, 2);
    for (const char* format : {"1", "2", "3"}) {
        h.backend.Key("s").Key(format).Type(std::string("A.") + format).Key("\r").Idle();
    }
    h.Run();
    const PointerImage image = h.session.shape.image;
    ASSERT_EQ(image.hotSpot, (HotSpot{12, 2}));
    EXPECT_EQ(ReadWholeFile(dir / "A.1"), BinaryFormat(image));
    EXPECT_EQ(ReadWholeFile(dir / "A.2"), HexadecimalFormat(image));
    EXPECT_EQ(ReadWholeFile(dir / "A.3"), BasicDataFormat(image));
    EXPECT_TRUE(ReadWholeFile(dir / "A.1").ends_with("\r\nHOTSPOT 12 2\r\n"));
}

TEST(HotSpotCommand, PaintingTheMarkedCellKeepsTheMark) {
    Harness h;
    SetHotSpot(h, 5, 5);
    h.backend.Click(MouseButton::Left, kWhiteSwatchX, kWhiteSwatchY).Idle();
    ClickCell(h, 5, 5);
    h.backend.Idle();
    h.Run();
    EXPECT_EQ(h.Pixel(CellInteriorX(6), CellInteriorY(6)), 15);
    EXPECT_EQ(h.Pixel(CellInteriorX(6) + 12, CellInteriorY(6) + 12), 15);
    EXPECT_EQ(h.Pixel(MarkX(5), MarkY(5)), 7);
    EXPECT_EQ(RowText(h.session.shape.image, 22)[5], '1') << "painted WHITE";
}

TEST(Undo, ADragIsOneStepAndSoAreClearAndLoad) {
    TemporaryDirectory dir;
    PointerImage white;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            white.Set(x, y, Pen::White);
        }
    }
    white.hotSpot = {3, 12};
    WriteWholeFile(dir / "WHITE.BIN", BinaryFormat(white));

    Harness h;
    h.session.directory = dir.path();
    h.backend.Click(MouseButton::Left, kWhiteSwatchX, kWhiteSwatchY).Idle();
    h.backend.MouseTo(10, 310).Press(MouseButton::Left).Idle();
    for (int column = 2; column <= 4; ++column) {
        h.backend.MouseTo(GridGeometry::MiddleX(column), 310).Idle();
    }
    h.backend.Release(MouseButton::Left).Idle();
    h.backend.Key("c").Key("l").Key("\r").MouseTo(600, 400).Idle();
    h.StartEditor();
    PointerShape arrow;
    arrow.LoadDefaultShape();
    h.RunPasses(7);
    const PointerImage painted = h.session.shape.image;
    EXPECT_EQ(RowText(painted, 32), "1111000000000000");
    h.RunPasses(3);
    EXPECT_EQ(h.session.shape.image, white);
    EXPECT_EQ(h.session.shape.image.hotSpot, (HotSpot{3, 12})) << "the load takes the file's";
    EXPECT_EQ(h.Pixel(MarkX(3), MarkY(12)), 7);

    struct Step {
        std::string key;
        PointerImage want;
        HotSpot wantHotSpot;
        const char* name;
    };
    PointerShape cleared;
    cleared.ClearShape();
    const Step steps[] = {
        {kUndo, cleared.image, {}, "undo the load"},     {kUndo, painted, {}, "undo the clear"},
        {kUndo, arrow.image, {}, "undo the whole drag"}, {kRedo, painted, {}, "redo the drag"},
        {kUndo, arrow.image, {}, "and undo it again"},
    };
    for (const Step& step : steps) {
        h.backend.Key(step.key);
        h.RunPasses(1);
        EXPECT_EQ(h.session.shape.image, step.want) << step.name;
        EXPECT_EQ(h.session.shape.image.hotSpot, step.wantHotSpot) << step.name;
        EXPECT_EQ(h.backend.BellCount(), 0) << step.name;
    }
    EXPECT_EQ(h.Pixel(CellInteriorX(2), CellInteriorY(16)), 11) << "the grid follows";
    EXPECT_EQ(h.PenColour(), 11) << "the load's repaint reset the pen, undo kept it";
    h.backend.Key(kUndo);
    h.RunPasses(1);
    EXPECT_EQ(h.backend.BellCount(), 1) << "nothing left to undo";
    EXPECT_EQ(h.machine.driver.Shape().MaskRows()[0], 0x9FFF) << "the live pointer never changed";
}

// Every command that changes the whole image: the transforms move the hot spot with
// the pixels, the pen edits leave it; each is one undo step and leaves the pen picked.
TEST(ImageCommands, EachKeyChangesTheImageAndUndoes) {
    using Change = void (*)(PointerImage&);
    struct Case {
        std::string key;
        Change change;
    };
    using enum ImageTransform;
    const Case cases[] = {
        {"m", [](PointerImage& i) { TransformImage(i, MirrorLeftRight); }},
        {"F", [](PointerImage& i) { TransformImage(i, FlipTopBottom); }},
        {"o", [](PointerImage& i) { TransformImage(i, RotateClockwise); }},
        {keys::ExtendedKey(keys::ScanCode::Up),
         [](PointerImage& i) { TransformImage(i, ShiftUp); }},
        {keys::ExtendedKey(keys::ScanCode::Down),
         [](PointerImage& i) { TransformImage(i, ShiftDown); }},
        {keys::ExtendedKey(keys::ScanCode::Left),
         [](PointerImage& i) { TransformImage(i, ShiftLeft); }},
        {keys::ExtendedKey(keys::ScanCode::Right),
         [](PointerImage& i) { TransformImage(i, ShiftRight); }},
        {"i", SwapBlackAndWhite},
        {"B", OutlineWhiteInBlack},
    };
    for (const Case& c : cases) {
        const std::string name =
            keys::IsExtended(c.key) ? "scan " + std::to_string(c.key[1]) : c.key;
        Harness h;
        h.backend.Click(MouseButton::Left, kWhiteSwatchX, kWhiteSwatchY).Idle();
        SetHotSpot(h, 3, 5);
        h.backend.MouseTo(600, 400).Idle().Key(c.key).Key(kUndo);
        h.StartEditor();
        h.RunPasses(4);
        const PointerShape before = h.session.shape;
        PointerShape want = before;
        c.change(want.image);
        ASSERT_NE(want.image, before.image) << name << " changes the arrow";
        h.RunPasses(1);
        EXPECT_EQ(h.session.shape.image, want.image) << name;
        EXPECT_EQ(h.session.shape.pointerWords, before.pointerWords)
            << name << ": the live pointer stays";
        EXPECT_EQ(h.PenColour(), 15) << name << ": the pen stays picked";
        // The grid shows the new image: each cell's colour is its pen's.
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const Pen pen = want.image.At(x, y);
                ASSERT_EQ(h.Pixel(CellInteriorX(x + 1), CellInteriorY(y + 1)),
                          static_cast<int>(pen))
                    << name << " cell " << x << "," << y;
            }
        }
        const HotSpot spot = want.image.hotSpot;
        EXPECT_EQ(h.Pixel(MarkX(spot.x), MarkY(spot.y)), 7) << name;
        if (spot != HotSpot{3, 5}) {
            EXPECT_NE(h.Pixel(MarkX(3), MarkY(5)), 7) << name << ": the old mark is gone";
        }
        h.RunPasses(1);
        EXPECT_EQ(h.session.shape.image, before.image) << name << " undone";
        EXPECT_EQ(h.session.shape.image.hotSpot, (HotSpot{3, 5})) << name << " undone";
    }
}

TEST(ExtraKeysPanel, ShowsTheKeysAndAnyKeyRestoresTheScreen) {
    Harness h;
    // After the first repaint the editor's texts have the colour that repaint left, as
    // after C, S or L; the panel must not change it.
    h.backend.Key("c");
    h.backend.Click(MouseButton::Left, kWhiteSwatchX, kWhiteSwatchY).MouseTo(600, 400).Idle();
    h.backend.ExtendedKey(keys::ScanCode::F1);
    // A key turns each page, an arrow key closes the last one and must not also shift
    // the image.
    const size_t pages = LayOutExtraKeys(EditorCommands()).size();
    ASSERT_GE(pages, 2u);
    for (size_t page = 1; page < pages; ++page) {
        h.backend.ExtendedKey(keys::ScanCode::Up);
    }
    h.backend.ExtendedKey(keys::ScanCode::Right).Idle();
    h.StartEditor();
    h.RunPasses(3);
    const std::vector<uint8_t> before = h.ScreenPixels();
    const PointerImage rows = h.session.shape.image;
    h.RunPasses(2);
    const std::vector<uint8_t> after = h.ScreenPixels();
    for (size_t i = 0; i < after.size(); ++i) {
        ASSERT_EQ(after[i], before[i])
            << "the editor screen is back as it was; first change at " << i % 640 << "," << i / 640;
    }
    EXPECT_EQ(h.session.shape.image, rows);
    EXPECT_EQ(h.PenColour(), 15);
}

TEST(ExtraKeysPanel, DrawnLikeTheDialogs) {
    Harness h;
    h.backend.MouseTo(600, 400).ExtendedKey(keys::ScanCode::F1);
    h.StartEditor();
    // With no key to close it, the run ends in the panel's key wait, as a window
    // closed there would.
    EXPECT_THROW(h.RunPasses(1), CloseRequested);
    EXPECT_EQ(h.Text(8, 27, 17), "       EXTRA KEYS");
    EXPECT_EQ(h.Text(12, 15, 41), "  H        set the hot spot: click a cell");
    EXPECT_EQ(h.Text(13, 15, 16), "  Ctrl+Z   undo ");
    // The panel grows with the command table, page by page; the last line of the first
    // page is below its entries and says there is more.
    const ExtraKeysLayout layout = LayOutExtraKeys(EditorCommands()).front();
    EXPECT_LE(layout.entries.size(), kExtraKeysPageLines);
    EXPECT_EQ(h.Text(layout.closeRow, 15, 25), "  Press any key for more.");
    EXPECT_EQ(h.TextColourAt(layout.closeRow, 17), 12);
    EXPECT_EQ(h.TextColourAt(12, 17), 15);
    EXPECT_EQ(h.Pixel(100, 100), 15) << "the white frame";
    EXPECT_EQ(h.Pixel(110, 110), 0) << "the black panel";
    EXPECT_EQ(h.Pixel(300, 132), 15) << "the bar under the title";
    EXPECT_EQ(h.Pixel(300, layout.outerBottom), 15) << "the frame's bottom edge";
    EXPECT_EQ(h.Pixel(300, layout.outerBottom + 2), 0) << "just below its last line";
    EXPECT_FALSE(h.machine.driver.PointerVisible());
}

}  // namespace
}  // namespace glyph
