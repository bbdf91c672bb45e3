// V in whole runs: the preview and the test area in each mode, the mode's name on row
// 30, and an image, grid and saved file that V leaves as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/extra_keys_panel.h"
#include "platform/key_codes.h"
#include "platform/video_mode_pointer.h"
#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::MaskCharacter;

using testing::Harness;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;

struct ModeView {
    VideoMode mode;
    std::string rowThirty;  // columns 59-79
    int across;             // screen pixels a mode pixel covers
    int down;
    uint8_t sampleValue;  // the mode's value for the sample box
    int stripes;          // the colours of the test area's stripes
};

// The modes in the order V shows them, starting from the first press.
const std::vector<ModeView>& ModesInOrder() {
    static const std::vector<ModeView> modes = {
        {VideoMode::Vga320x200x256, "320 x 200 x 256 (13h)", 2, 2, 11, 16},
        {VideoMode::Ega320x200x16, "320 x 200 x 16 (0Dh) ", 2, 2, 11, 16},
        {VideoMode::Cga320x200x4, "320 x 200 x 4 (04h)  ", 2, 2, 1, 4},
        {VideoMode::Cga640x200x2, "640 x 200 x 2 (06h)  ", 1, 2, 1, 2},
    };
    return modes;
}

std::vector<uint8_t> Region(const Harness& h, int left, int top, int right, int bottom) {
    std::vector<uint8_t> pixels;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            pixels.push_back(h.Pixel(x, y));
        }
    }
    return pixels;
}

bool Bit(int16_t word, int column) {
    return ((static_cast<uint16_t>(word) >> (15 - column)) & 1u) != 0;
}

// Every pixel of the 16 x 16 image where the mode shows it with its top-left mode
// pixel at screen (left, top) over mode pixels of the colour `under(column)`.
template <typename Under>
void ExpectImage(const Harness& h, const ModeView& view, int left, int top, Under under,
                 const std::string& where) {
    const PointerWords& words = h.session.shape.pointerWords;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            const uint8_t value =
                DriverPixel(view.mode, Bit(words[static_cast<size_t>(row)], column),
                            Bit(words[static_cast<size_t>(row + 16)], column), under(column));
            const uint8_t expected = DisplayColour(view.mode, value);
            for (int dy = 0; dy < view.down; ++dy) {
                for (int dx = 0; dx < view.across; ++dx) {
                    const int x = left + column * view.across + dx;
                    const int y = top + row * view.down + dy;
                    ASSERT_EQ(h.Pixel(x, y), expected)
                        << view.rowThirty << " " << where << ": image pixel (" << column << ", "
                        << row << ") at screen (" << x << ", " << y << ")";
                }
            }
        }
    }
}

TEST(VideoModeView, VShowsEachModeAndComesBackToTheEditorsOwn) {
    Harness h;
    // The default arrow with an odd hot spot: T hands the image's words to the driver,
    // so pointerWords holds the image the test expects in every mode.
    h.backend.MouseTo(600, 420).Idle();
    h.StartEditor();
    h.session.shape.image.hotSpot = {5, 3};
    h.session.shape.ApplyPointerShape(h.session.mouse);
    h.RunPasses(1);
    const std::vector<uint8_t> before = Region(h, 0, 0, 639, 463);
    const std::vector<uint8_t> leftPart = Region(h, 0, 0, 330, 463);
    const PointerImage rows = h.session.shape.image;

    for (const ModeView& view : ModesInOrder()) {
        h.backend.Key("v");
        h.RunPasses(1);
        EXPECT_EQ(h.Text(30, 59, 21), view.rowThirty);
        EXPECT_EQ(h.session.shape.image, rows) << view.rowThirty;
        EXPECT_EQ(Region(h, 0, 0, 330, 463), leftPart) << view.rowThirty << ": grid and help";
        // The preview: the image over the sample box's colour, in the middle of the box,
        // and the box's light cyan all round it.
        const int width = 16 * view.across;
        const int previewLeft = 394 - width / 2;
        ExpectImage(
            h, view, previewLeft, 33, [&](int) { return view.sampleValue; }, "preview");
        EXPECT_EQ(h.Pixel(370, 30), 11) << view.rowThirty;
        EXPECT_EQ(h.Pixel(415, 70), 11) << view.rowThirty;
        // The test area: stripes of the mode's colours, the driver's position at the
        // middle mode pixel and the image placed by the hot spot in the mode's pixels.
        const int middleX = 149 / view.across / 2;
        const int middleY = 239 / view.down / 2;
        const int imageLeft = middleX - 5;
        const int imageTop = middleY - 3;
        ExpectImage(
            h, view, 481 + imageLeft * view.across, 31 + imageTop * view.down,
            [&](int column) { return static_cast<uint8_t>((imageLeft + column) % view.stripes); },
            "test area");
        EXPECT_EQ(h.Pixel(481, 31), DisplayColour(view.mode, 0)) << view.rowThirty;
        EXPECT_EQ(h.Pixel(481 + view.across, 31), DisplayColour(view.mode, 1)) << view.rowThirty;
        EXPECT_EQ(h.Pixel(480, 100), 15) << "the test area's frame";
    }

    h.backend.Key("v");
    h.RunPasses(1);
    EXPECT_EQ(h.Text(30, 59, 21), "640 x 480 x 16 (12h) ");
    EXPECT_EQ(Region(h, 0, 0, 639, 463), before) << "back in the editor's own mode";
    EXPECT_EQ(h.session.shape.image, rows);
    EXPECT_EQ(h.session.shape.image.hotSpot, (HotSpot{5, 3}));
}

TEST(VideoModeView, PaintingRepaintsAndDialogsKeepTheMode) {
    Harness h;
    h.StartEditor();
    h.session.shape.ApplyPointerShape(h.session.mouse);
    h.backend.Key("v");
    h.RunPasses(1);
    const ModeView& view = ModesInOrder()[0];

    // WHITE on the top-left cell: the preview's top-left 2 x 2 block turns white, and
    // the 1:1 preview pixel painting sets is drawn over by the mode's view.
    h.backend.Click(MouseButton::Left, 344, 150).Idle().Click(MouseButton::Left, 10, 10).Idle();
    h.RunPasses(4);
    EXPECT_EQ(MaskCharacter(h.session.shape.image, 1, 1), '0');
    EXPECT_EQ(MaskCharacter(h.session.shape.image, 17, 1), '1');
    h.session.shape.ApplyPointerShape(h.session.mouse);
    ExpectImage(
        h, view, 378, 33, [&](int) { return view.sampleValue; }, "after painting");

    // C, the F1 panel and undo all draw the screen again, in the same mode; row 30 names
    // it again in the next pass, as the readout comes back after a full repaint.
    for (const char* step : {"c", "F1", "undo"}) {
        if (std::string(step) == "F1") {
            // One key for each of the panel's pages.
            h.backend.ExtendedKey(keys::ScanCode::F1);
            for (size_t page = 0; page < LayOutExtraKeys(EditorCommands()).size(); ++page) {
                h.backend.Key("x");
            }
        } else if (std::string(step) == "undo") {
            h.backend.Key(std::string(keys::kCtrlZKey));
        } else {
            h.backend.Key(step);
        }
        h.backend.Idle();
        h.RunPasses(2);
        h.session.shape.ApplyPointerShape(h.session.mouse);
        EXPECT_EQ(h.Text(30, 59, 21), view.rowThirty) << step;
        ExpectImage(
            h, view, 378, 33, [&](int) { return view.sampleValue; }, step);
    }
}

TEST(VideoModeView, RowThirtyKeepsTheReadoutBesideTheName) {
    Harness h;
    h.backend.MouseTo(50, 70).Key("v").Idle().MouseTo(600, 400).Idle();
    h.StartEditor();
    h.RunPasses(2);
    EXPECT_EQ(h.Text(30, 1, 16), "    X: 3   Y: 4 ");
    EXPECT_EQ(h.Text(30, 59, 21), "320 x 200 x 256 (13h)");
    h.RunPasses(1);
    EXPECT_EQ(h.Text(30, 1, 58), std::string(58, ' ')) << "off the grid";
    EXPECT_EQ(h.Text(30, 59, 21), "320 x 200 x 256 (13h)");
}

TEST(VideoModeView, SavedBytesAreTheSameInEveryMode) {
    std::vector<std::string> saved;
    for (int presses = 0; presses <= 5; ++presses) {
        TemporaryDirectory directory;
        Harness h;
        h.session.directory = directory.path();
        for (int i = 0; i < presses; ++i) {
            h.backend.Key("v");
        }
        // WHITE on a cell, then a save in the binary format.
        h.backend.Click(MouseButton::Left, 344, 150).Idle().Click(MouseButton::Left, 70, 90).Idle();
        h.backend.Key("s").Key("1").Type("P.BIN").Key("\r").Idle().Key("q");
        EXPECT_EQ(h.Run(), 0) << presses << " presses of V";
        saved.push_back(ReadWholeFile(directory / "P.BIN"));
        EXPECT_EQ(saved.back(), saved.front()) << presses << " presses of V";
    }
    EXPECT_EQ(saved.front().size(), 576u);
}

}  // namespace
}  // namespace glyph
