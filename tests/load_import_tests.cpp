// The editor's L with the other pointer formats: what glyphconv reads exactly loads,
// what it would have to approximate or cut is refused in the panel, and the rest beeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/saved_state.h"
#include "formats/c_source/c_header_writer.h"
#include "formats/editor/pointer_formats.h"
#include "formats/inverted_stand_ins.h"
#include "formats/png/picture_export.h"
#include "formats/windows/animated_cursor_writer.h"
#include "formats/windows/windows_cursor_writer.h"
#include "formats/x11/x_cursor_writers.h"
#include "model/pointer_shape.h"
#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::WithHotSpot;

using testing::RowText;

using testing::Harness;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// All WHITE but one INVERTED and one BLACK pixel, so every format shows its pens.
PointerImage Sample() {
    PointerImage image = PointerImage::Blank();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            image.Set(x, y, Pen::White);
        }
    }
    image.Set(3, 4, Pen::Inverted);
    image.Set(5, 6, Pen::Black);
    image.hotSpot = {7, 2};
    return image;
}

PointerImage SampleWithoutInverted() {
    return WithoutInverted(Sample(), InvertPolicy::Black)->image;
}

// Runs L and picks `name` from the listing. The script ends there, so a message the
// load shows stays on the screen: the user closes the window while it waits for a key.
// Closing keeps an unsaved image in the run's own state folder.
struct LoadRun {
    LoadRun(const TemporaryDirectory& dir, const std::string& name) {
        h.session.unsavedPath = state / "unsaved.BIN";
        Harness listing;
        listing.session.directory = dir.path();
        listing.backend.Key("l").Key("\x1b").Idle();
        listing.Run();
        const std::vector<std::string>& list = listing.session.fileList;
        const auto index = std::find(list.begin(), list.end(), name) - list.begin();
        h.session.directory = dir.path();
        h.backend.MouseTo(600, 400);
        h.backend.Key("l");
        for (int i = 1; i < index; ++i) {
            h.backend.ExtendedKey(keys::ScanCode::Down);
        }
        h.backend.Key("\r");
        h.Run();
    }
    TemporaryDirectory state;
    Harness h;
};

// One exact file of each format L takes besides the binary one.
struct ExactCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // the first is loaded
    PointerImage expected;
    bool keepsHotSpot;  // a hexadecimal file has none, and the editor takes 1, 1
};

std::vector<ExactCase> ExactCases() {
    PointerImage rows = Sample();
    std::string error;
    const XBitmapPair pair = WriteXBitmapPair(SampleWithoutInverted(), "s");
    return {
        {"hexadecimal", {{"S.HEX", HexadecimalFormat(rows)}}, WithHotSpot(Sample(), {}), false},
        {"Basic Data", {{"S.BAS", BasicDataFormat(rows)}}, Sample(), true},
        {"C header", {{"s.h", WriteCHeader(Sample(), "s")}}, Sample(), true},
        {"Windows cursor", {{"s.cur", WriteWindowsCursor(Sample())}}, Sample(), true},
        // An animated cursor loads the frame it shows first.
        {"Windows animated cursor",
         {{"s.ani", WriteAnimatedCursor({Sample(), PointerImage::Blank()}, 100)}},
         Sample(),
         true},
        {"X bitmap pair",
         {{"s.xbm", pair.source}, {"s_mask.xbm", pair.mask}},
         SampleWithoutInverted(),
         true},
        {"PNG", {{"s.png", PointerPng(Sample(), 1, error)}}, Sample(), true},
        // The mask in the other case of the bitmap's extension, as glyphconv once wrote it.
        {"X bitmap pair in capitals",
         {{"S.XBM", pair.source}, {"S_mask.xbm", pair.mask}},
         SampleWithoutInverted(),
         true},
        {"Xcursor",
         {{"s.xcur", WriteXcursor(SampleWithoutInverted())}},
         SampleWithoutInverted(),
         true},
    };
}

TEST(LoadImport, ExactPointersOfEveryFormatLoad) {
    const std::vector<ExactCase> cases = ExactCases();
    for (const ExactCase& c : cases) {
        TemporaryDirectory dir;
        for (const auto& [name, bytes] : c.files) {
            WriteWholeFile(dir / name, bytes);
        }
        LoadRun run(dir, c.files[0].first);
        EXPECT_EQ(run.h.session.shape.image, c.expected) << c.name;
        EXPECT_EQ(run.h.backend.BellCount(), 0) << c.name;
        EXPECT_EQ(run.h.session.shape.image.hotSpot, (c.keepsHotSpot ? HotSpot{7, 2} : HotSpot{}))
            << c.name;
        // A load of any format is a load: the title names the file, and closing the
        // window right after it has nothing to keep (an earlier run's kept image stays).
        EXPECT_EQ(WindowTitle(run.h.session), c.files[0].first + " \u2014 Glyphmonger") << c.name;
        EXPECT_FALSE(std::filesystem::exists(run.state / "unsaved.BIN")) << c.name;
    }
}

// A transparent 16 x 16 PNG with one opaque mid-grey pixel, which no pen is.
std::string PngWithGreyPixel() {
    std::vector<uint8_t> pixels(16 * 16 * 4, 0);
    pixels[0] = pixels[1] = pixels[2] = 128;
    pixels[3] = 255;
    std::string error;
    return RgbaPng(pixels, 16, 16, error);
}

TEST(LoadImport, WhatNeedsGlyphconvIsRefusedInThePanel) {
    // A grey pixel in a PNG, and a cursor whose only image is 32 x 32.
    const PointerImage image = SampleWithoutInverted();
    std::string big = WriteWindowsCursor(image);
    big[4] = 1;  // the directory now lists only the 32 x 32 image
    std::copy_n(big.begin() + 22, 16, big.begin() + 6);
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
        std::string reason;  // empty: a file no reader takes, which only beeps
    };
    const Case cases[] = {
        {"an anti-aliased picture", "grey.png", "", "Not exact: 1 pixel."},
        {"a large cursor", "big.cur", big, "Larger than 16 x 16."},
        {"a picture of something else", "x.gif", "GIF89a", ""},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        WriteWholeFile(dir / c.file, c.bytes.empty() ? PngWithGreyPixel() : c.bytes);
        LoadRun run(dir, c.file);
        EXPECT_EQ(run.h.session.shape.image.MaskRow(1), DefaultShape[0]) << c.name;
        EXPECT_EQ(run.h.backend.BellCount(), 1) << c.name;
        if (c.reason.empty()) {
            EXPECT_EQ(run.h.Text(21, 35, 26), std::string(26, ' ')) << c.name;
            continue;
        }
        EXPECT_EQ(run.h.Text(21, 35, static_cast<int>(c.reason.size())), c.reason) << c.name;
        EXPECT_EQ(run.h.Text(22, 35, 26), "Convert it with glyphconv.") << c.name;
        EXPECT_EQ(run.h.Text(23, 35, 14), "Press any key.") << c.name;
        EXPECT_EQ(run.h.TextColourAt(21, 35), 12) << c.name;
    }
}

// The command line's FILE is read as L reads it: every exact format starts the editor
// with the file loaded and named, and what L refuses is one line and status 1.
TEST(LoadImport, TheStartFileIsReadAsLReadsIt) {
    for (const ExactCase& c : ExactCases()) {
        TemporaryDirectory dir;
        for (const auto& [name, bytes] : c.files) {
            WriteWholeFile(dir / name, bytes);
        }
        Harness run;
        run.session.startFile = dir / c.files[0].first;
        run.backend.Key("q");
        EXPECT_EQ(run.Run(), 0) << c.name << ": " << run.backend.ErrorOutput();
        EXPECT_EQ(run.session.shape.image, c.expected) << c.name;
        EXPECT_EQ(WindowTitle(run.session), c.files[0].first + " \u2014 Glyphmonger") << c.name;
    }
    const PointerImage image = SampleWithoutInverted();
    std::string big = WriteWindowsCursor(image);
    big[4] = 1;  // the directory now lists only the 32 x 32 image
    std::copy_n(big.begin() + 22, 16, big.begin() + 6);
    struct Refusal {
        const char* file;
        std::string bytes;
        const char* reason;
    };
    const Refusal refusals[] = {
        {"grey.png", PngWithGreyPixel(), "Not exact: 1 pixel. Convert it with glyphconv."},
        {"big.cur", big, "Larger than 16 x 16. Convert it with glyphconv."},
        {"x.gif", "GIF89a", "not a pointer file that Glyphmonger reads"},
    };
    for (const Refusal& r : refusals) {
        TemporaryDirectory dir;
        WriteWholeFile(dir / r.file, r.bytes);
        Harness run;
        run.session.startFile = dir / r.file;
        run.backend.Key("q");
        EXPECT_EQ(run.Run(), 1) << r.file;
        EXPECT_EQ(run.backend.ErrorOutput(),
                  "glyphmonger: " + (dir / r.file).string() + ": " + r.reason + "\n");
        EXPECT_EQ(run.machine.display.Mode(), DisplayMode::StartupText) << "no window opened";
    }
}

// A copy of a file's old bytes that a killed save left is named when the file is
// loaded, by L and at the start, so that it is never lost unseen.
TEST(LoadImport, ACopyOfOldBytesIsNamedWhenItsFileLoads) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "T.BIN", BinaryFormat(Sample()));
    WriteWholeFile(dir / "T.BIN.glyphmonger-old", BinaryFormat(PointerImage::Blank()));
    LoadRun run(dir, "T.BIN");
    EXPECT_EQ(run.h.session.shape.image, Sample()) << "the file itself loads";
    EXPECT_EQ(run.h.Text(21, 35, 24), "A copy of its old bytes:");
    EXPECT_EQ(run.h.Text(22, 35, 21), "T.BIN.glyphmonger-old");

    Harness start;
    start.session.startFile = dir / "T.BIN";
    start.backend.Key("q");
    EXPECT_EQ(start.Run(), 0);
    EXPECT_EQ(start.backend.ErrorOutput(),
              "glyphmonger: " + (dir / "T.BIN").string() +
                  ": the old bytes of a save that did not finish are in " +
                  (dir / "T.BIN.glyphmonger-old").string() + "\n");
}

}  // namespace
}  // namespace glyph
