// The frames of an animated pointer in whole runs: Insert, Delete, Page Down and Up,
// row 30's note, the onion skin, undo across frames, P and the rate.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "editor/drawing_tools.h"
#include "editor/frames.h"
#include "formats/editor/pointer_formats.h"
#include "test_support.h"

namespace glyph {
namespace {

using testing::CellInteriorX;
using testing::CellInteriorY;
using testing::Harness;
using Grid = GridGeometry;

constexpr int kBlackSwatchX = 344;
constexpr int kBlackSwatchY = 182;
constexpr int kWhiteSwatchX = 344;
constexpr int kWhiteSwatchY = 150;

void ClickCell(Harness& h, int column, int row) {
    h.backend.Click(MouseButton::Left, Grid::MiddleX(column), Grid::MiddleY(row));
}

HeadlessBackend& Ext(Harness& h, keys::ScanCode code) {
    return h.backend.ExtendedKey(code);
}

// A pixel inside the onion mark of cell (column, row), and one of its grey frame.
uint8_t OnionPixel(const Harness& h, int column, int row) {
    return h.Pixel(Grid::CellLeft(column) + 13, Grid::CellTop(row) + 5);
}
uint8_t OnionFramePixel(const Harness& h, int column, int row) {
    return h.Pixel(Grid::CellLeft(column) + 11, Grid::CellTop(row) + 3);
}

std::string Note(const Harness& h) {
    return h.Text(30, kDrawingStateColumn, 20);
}

TEST(Frames, EachFrameKeepsItsImageAndHotSpotAndUndoCoversThem) {
    Harness h;
    h.backend.Key("c").MouseTo(600, 400).Idle();
    h.StartEditor();
    h.RunPasses(2);
    EXPECT_EQ(Note(h), std::string(20, ' ')) << "one frame: nothing on row 30";

    // Frame 1 gets a BLACK cell; Insert copies it as frame 2, which gets another cell
    // and its own hot spot.
    h.backend.Click(MouseButton::Left, kBlackSwatchX, kBlackSwatchY).Idle();
    ClickCell(h, 2, 2);
    h.backend.Idle().MouseTo(600, 400).Idle();
    Ext(h, keys::ScanCode::Insert).Idle();
    ClickCell(h, 5, 5);
    h.backend.Idle().Key("h");
    ClickCell(h, 8, 8);
    h.backend.Idle().MouseTo(600, 400).Idle();
    h.RunPasses(11);
    EXPECT_EQ(Note(h), "Frame 2/2 100 ms    ");
    const Animation two = WholeAnimation(h.session);
    ASSERT_EQ(two.frames.size(), 2u);
    EXPECT_EQ(two.frames[0].At(1, 1), Pen::Black);
    EXPECT_EQ(two.frames[0].At(4, 4), Pen::Unchanged);
    EXPECT_EQ(two.frames[0].hotSpot, HotSpot{});
    EXPECT_EQ(two.frames[1].At(4, 4), Pen::Black);
    EXPECT_EQ(two.frames[1].hotSpot, (HotSpot{7, 7}));
    // The onion skin: frame 1's BLACK cell shows as a mark in frame 2's grid, framed
    // in grey, with the cell's own colour around it.
    EXPECT_EQ(OnionPixel(h, 2, 2), 0);
    EXPECT_EQ(OnionFramePixel(h, 2, 2), 7);
    EXPECT_EQ(h.Pixel(CellInteriorX(3), CellInteriorY(2)), 11) << "the cell itself";
    EXPECT_EQ(OnionPixel(h, 3, 3), 11) << "no mark where frame 1 is UNCHANGED";
    EXPECT_EQ(OnionFramePixel(h, 3, 3), 11);

    // Page Up goes back to frame 1 (its grid, its note, frame 2's onion skin); Page
    // Down around the end to frame 1 again from frame 2.
    Ext(h, keys::ScanCode::PageUp).Idle();
    h.RunPasses(2);
    EXPECT_EQ(Note(h), "Frame 1/2 100 ms    ");
    EXPECT_EQ(h.session.shape.image, two.frames[0]);
    EXPECT_EQ(OnionPixel(h, 5, 5), 0) << "frame 2, before frame 1 around the end";
    EXPECT_EQ(h.Pixel(CellInteriorX(2), CellInteriorY(2)), 0);
    Ext(h, keys::ScanCode::PageDown).Idle();
    Ext(h, keys::ScanCode::PageDown).Idle();
    h.RunPasses(4);
    EXPECT_EQ(h.session.animation.current, 0u);

    // Delete removes frame 1; with one frame left the note and the marks go, and a
    // second Delete rings the bell. Undo brings frame 1 back, going to a frame is no step.
    const int bells = h.backend.BellCount();
    Ext(h, keys::ScanCode::Delete).Idle();
    Ext(h, keys::ScanCode::Delete).Idle();
    h.RunPasses(4);
    EXPECT_EQ(h.session.shape.image, two.frames[1]);
    EXPECT_EQ(Note(h), std::string(20, ' '));
    EXPECT_EQ(OnionFramePixel(h, 5, 5), 0) << "the cell's own BLACK, no grey mark";
    EXPECT_EQ(h.backend.BellCount(), bells + 1);
    h.backend.Key(std::string(keys::kCtrlZKey)).Idle();
    h.RunPasses(2);
    EXPECT_EQ(WholeAnimation(h.session), two);
    h.backend.Key(std::string(keys::kCtrlZKey)).Idle().Key(std::string(keys::kCtrlZKey)).Idle();
    h.RunPasses(4);
    EXPECT_EQ(h.session.animation.frames.size(), 2u) << "the hot spot, then frame 2's cell";
    EXPECT_EQ(WholeAnimation(h.session).frames[1].At(4, 4), Pen::Unchanged);
    h.backend.Key(std::string(keys::kCtrlZKey)).Idle();
    h.RunPasses(2);
    EXPECT_EQ(h.session.animation.frames.size(), 1u) << "and then the Insert";
    h.backend.Key(std::string(keys::kCtrlYKey)).Idle();
    h.RunPasses(2);
    EXPECT_EQ(h.session.animation.frames.size(), 2u) << "redo";
}

TEST(Frames, PlayShowsEachFrameInThePreviewAndTheLivePointerUntilAKey) {
    Harness h;
    h.backend.Key("c").MouseTo(600, 400).Idle();
    h.backend.Click(MouseButton::Left, kBlackSwatchX, kBlackSwatchY).Idle();
    ClickCell(h, 1, 1);
    h.backend.Idle();
    Ext(h, keys::ScanCode::Insert).Idle();
    // Frame 2 paints its top-left pixel WHITE instead.
    h.backend.Click(MouseButton::Left, kWhiteSwatchX, kWhiteSwatchY).Idle();
    ClickCell(h, 1, 1);
    h.backend.Idle().MouseTo(600, 400).Idle();
    h.backend.Key("t").Idle().Key("-").Key("-").Idle();
    h.StartEditor();
    h.RunPasses(17);
    EXPECT_EQ(h.session.animation.frameDelay_ms, 80);
    EXPECT_EQ(Note(h), "Frame 2/2 80 ms     ");

    // Each empty wait of the play is one frame's time: frame 2, frame 1, frame 2.
    const int previewX = Grid::PreviewX(1);
    const int previewY = Grid::PreviewY(1);
    h.backend.Key("p").Then([&] {
        EXPECT_EQ(h.Pixel(previewX, previewY), 15) << "frame 2 first";
        EXPECT_EQ(h.machine.driver.Shape().At(0, 0), Pen::White) << "the live pointer too";
    });
    h.backend.Idle().Then([&] {
        EXPECT_EQ(h.Pixel(previewX, previewY), 0) << "then frame 1";
        EXPECT_EQ(h.machine.driver.Shape().At(0, 0), Pen::Black);
    });
    h.backend.Idle().Then(
        [&] { EXPECT_EQ(h.Pixel(previewX, previewY), 15) << "and around again"; });
    h.backend.Key("x").Idle();
    h.RunPasses(2);
    EXPECT_EQ(h.Pixel(previewX, previewY), 15) << "the current frame's preview back";
    EXPECT_EQ(h.session.shape.pointerWords, h.session.shape.image.MaskRows())
        << "the live pointer is the current frame again";
    EXPECT_EQ(h.session.animation.frames.size(), 2u) << "the key that ended it did nothing else";
}

TEST(WriteAnimation, NumberedBinaryFilesOneAFrameAndARefusedName) {
    testing::TemporaryDirectory dir;
    Harness h;
    h.session.directory = dir.path();
    h.backend.Key("c").MouseTo(600, 400).Idle();
    h.backend.Click(MouseButton::Left, kBlackSwatchX, kBlackSwatchY).Idle();
    ClickCell(h, 4, 4);
    h.backend.Idle().Key("h");
    ClickCell(h, 4, 4);
    h.backend.Idle();
    Ext(h, keys::ScanCode::Insert).Idle();
    ClickCell(h, 9, 9);
    h.backend.Idle().MouseTo(600, 400).Idle();
    // A name of no format W writes is refused in the panel, and nothing is written.
    h.backend.Key("w").Type("WALK.XYZ").Key("\r").Then([&] {
        EXPECT_EQ(h.Text(12, 15, 39), "Use .ANI .XCUR .H .ASM .PAS .BI or .BIN");
    });
    h.backend.Key("x").Idle();
    h.backend.Key("w").Type("walk.bin").Key("\r").Idle();
    h.StartEditor();
    // The run ends where the script does, as a window closed there would.
    EXPECT_THROW(h.RunPasses(100), CloseRequested);
    const Animation animation = WholeAnimation(h.session);
    ASSERT_EQ(animation.frames.size(), 2u);
    EXPECT_EQ(testing::ReadWholeFile(dir / "walk1.bin"),
              BinaryFormat(animation.frames[0]));
    EXPECT_EQ(testing::ReadWholeFile(dir / "walk2.bin"),
              BinaryFormat(animation.frames[1]));
    EXPECT_NE(testing::ReadWholeFile(dir / "walk1.bin").find("HOTSPOT 3 3"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "WALK.XYZ"));
    EXPECT_FALSE(std::filesystem::exists(dir / "walk.bin")) << "no file of the name itself";
    EXPECT_EQ(h.backend.BellCount(), 1) << "the refusal";
    EXPECT_EQ(h.PenColour(), 0) << "the pen stays picked";
    EXPECT_EQ(Note(h), "Frame 2/2 100 ms    ") << "the editor is back";
}

TEST(Animation, FramesRateAndBounds) {
    Animation animation;
    EXPECT_FALSE(animation.RemoveCurrent()) << "the only frame stays";
    animation.frames[0].Set(0, 0, Pen::Black);
    ASSERT_TRUE(animation.InsertCopy());
    EXPECT_EQ(animation.current, 1u);
    EXPECT_EQ(animation.frames[1], animation.frames[0]);
    animation.Next();
    EXPECT_EQ(animation.current, 0u) << "around the end";
    animation.Previous();
    EXPECT_EQ(animation.current, 1u) << "and back";
    ASSERT_TRUE(animation.RemoveCurrent());
    EXPECT_EQ(animation.current, 0u) << "the last removed: the one before is current";
    while (animation.InsertCopy()) {
    }
    EXPECT_EQ(animation.frames.size(), kFrameLimit);
    for (const auto& [steps, want] : {std::pair{-100, 20}, std::pair{200, 1000}}) {
        for (int i = 0; i < std::abs(steps); ++i) {
            animation.ChangeDelay(steps < 0 ? -kFrameDelayStep_ms : kFrameDelayStep_ms);
        }
        EXPECT_EQ(animation.frameDelay_ms, want);
    }
}

}  // namespace
}  // namespace glyph
