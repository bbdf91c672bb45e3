// W and L with whole animations: every format W writes read back by the editor's own
// load and start, with each frame's image and hot spot and the rate; the frames a
// quit keeps; and the files of one image that stay one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/frames.h"
#include "editor/saved_state.h"
#include "formats/editor/pointer_formats.h"
#include "formats/inverted_stand_ins.h"
#include "formats/windows/animated_cursor_writer.h"
#include "formats/writer_table.h"
#include "editor_harness.h"

namespace glyph {
namespace {

using testing::Harness;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// Three frames that differ in every pen and in the hot spot, the first with an
// INVERTED pixel, which only some formats hold.
std::vector<PointerImage> Frames() {
    std::vector<PointerImage> frames(3, PointerImage::Blank());
    frames[0].Set(3, 4, Pen::Inverted);
    frames[0].Set(5, 6, Pen::Black);
    frames[0].hotSpot = {7, 2};
    frames[1].Set(0, 0, Pen::White);
    frames[1].hotSpot = {0, 0};
    frames[2].Set(15, 15, Pen::Black);
    frames[2].Set(14, 15, Pen::White);
    frames[2].hotSpot = {15, 15};
    return frames;
}

std::vector<PointerImage> WithoutInvertedPixels(std::vector<PointerImage> frames) {
    for (PointerImage& frame : frames) {
        frame = WithoutInverted(frame, InvertPolicy::Black)->image;
    }
    return frames;
}

struct Started {
    std::vector<PointerImage> frames;
    int rate_ms;
    std::string title;
};

// `glyphmonger FILE`, then Q at once.
Started StartWith(const std::filesystem::path& file) {
    Harness run;
    run.session.startFile = file;
    run.backend.Key("q");
    EXPECT_EQ(run.Run(), 0) << file << ": " << run.backend.ErrorOutput();
    return {WholeAnimation(run.session).frames, run.session.animation.frameDelay_ms,
            WindowTitle(run.session)};
}

// An animation of 150 ms a frame loads from a Windows animated cursor with its second
// frame shown; W writes it in each format, and each file starts the editor again with
// what the format holds.
TEST(AnimationFiles, EveryFormatWReadsBackWhole) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "start.ani", WriteAnimatedCursor(Frames(), 150));
    Harness h;
    h.session.directory = dir.path();
    h.session.startFile = dir / "start.ani";
    h.backend.MouseTo(600, 400).Idle().ExtendedKey(keys::ScanCode::PageDown).Idle();
    for (const char* name : {"OUT.ANI", "out.xcur", "out.h", "out.asm", "WALK.BIN", "walk.pas"}) {
        h.backend.Key("w").Type(name).Key("\r").Idle();
    }
    h.backend.Then([&] {
        EXPECT_EQ(WindowTitle(h.session), "WALK.BIN \u2014 Glyphmonger")
            << ".pas holds one frame, so the name that holds them all stays";
    });
    h.backend.Key("q");
    ASSERT_EQ(h.Run(), 0) << h.backend.ErrorOutput();
    ASSERT_EQ(WholeAnimation(h.session).frames, Frames()) << "the start file's frames";
    ASSERT_EQ(h.session.animation.frameDelay_ms, 150);

    struct Case {
        const char* file;
        std::vector<PointerImage> frames;
        int rate_ms;  // as the format holds it: jiffies, milliseconds, BIOS ticks
    };
    const Case cases[] = {
        {"OUT.ANI", Frames(), 150},
        {"out.xcur", WithoutInvertedPixels(Frames()), 150},
        {"out.h", Frames(), 170},
        // Numbered binary files hold no rate: the editor's own stays.
        {"WALK1.BIN", Frames(), kFrameDelayDefault_ms},
        // Any other binary file is one image, as always, even beside numbered ones.
        {"WALK2.BIN", {Frames()[1]}, kFrameDelayDefault_ms},
    };
    for (const Case& c : cases) {
        const Started started = StartWith(dir / c.file);
        EXPECT_EQ(started.frames, c.frames) << c.file;
        EXPECT_EQ(started.rate_ms, c.rate_ms) << c.file;
        EXPECT_EQ(started.title, std::string(c.file) + " \u2014 Glyphmonger")
            << c.file << ": loaded is saved";
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "WALK4.BIN"));
    EXPECT_NE(ReadWholeFile(dir / "out.asm").find("OUT_FRAME_COUNT equ 3"), std::string::npos);
    // A format of one image takes the frame shown, the second.
    const std::string pas = (dir / "walk.pas").string();
    std::string error;
    const auto one = WriteAs(FileFormat::Pascal, {Frames()[1], pas, "walk.pas"}, error);
    ASSERT_TRUE(one) << error;
    EXPECT_EQ(ReadWholeFile(pas), one->front().bytes);
}

// L reads every frame as the start does, and with several frames a change to any of
// them is unsaved: the quit keeps them all, and the editor started on the kept file
// has them back.
TEST(AnimationFiles, LLoadsEveryFrameAndTheQuitKeepsThem) {
    TemporaryDirectory dir;
    TemporaryDirectory state;
    WriteWholeFile(dir / "walk.ani", WriteAnimatedCursor(Frames(), 200));
    Harness h;
    h.session.directory = dir.path();
    h.session.unsavedPath = state / "unsaved.BIN";
    h.backend.MouseTo(600, 400).Idle().Key("l").Key("\r").Idle();
    h.backend.Then([&] {
        EXPECT_EQ(h.session.animation.frames.size(), 3u);
        EXPECT_EQ(WindowTitle(h.session), "walk.ani \u2014 Glyphmonger");
    });
    // The last frame loses its hot spot's move: a change of a frame not first.
    h.backend.ExtendedKey(keys::ScanCode::PageUp).Idle().Key("c").Idle();
    h.backend.Then([&] { EXPECT_EQ(WindowTitle(h.session), "*walk.ani \u2014 Glyphmonger"); });
    h.backend.Key("q");
    ASSERT_EQ(h.Run(), 0) << h.backend.ErrorOutput();
    std::vector<PointerImage> edited = Frames();
    edited[2] = h.session.shape.image;
    ASSERT_NE(edited[2], Frames()[2]);
    const Started kept = StartWith(state / "unsaved.BIN");
    EXPECT_EQ(kept.frames, edited);
    EXPECT_EQ(kept.rate_ms, 200);
}

// L of NAME1.BIN is the classic load: the NAME2.BIN beside it is another file of the
// folder, not a frame, so the screen is the one L always showed. Only naming NAME1.BIN
// at the start asks for its numbered files.
TEST(AnimationFiles, LOfANumberedBinaryFileLoadsThatFileAlone) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "FOO1.BIN", BinaryFormat(Frames()[1]));
    WriteWholeFile(dir / "FOO2.BIN", BinaryFormat(Frames()[2]));
    Harness h;
    h.session.directory = dir.path();
    h.backend.MouseTo(600, 400).Idle().Key("l").Key("\r").Idle();
    h.backend.Then([&] {
        EXPECT_EQ(h.session.animation.frames.size(), 1u);
        EXPECT_EQ(h.session.shape.image, Frames()[1]);
        EXPECT_EQ(WindowTitle(h.session), "FOO1.BIN \u2014 Glyphmonger");
    });
    h.backend.Key("q");
    ASSERT_EQ(h.Run(), 0) << h.backend.ErrorOutput();
    EXPECT_EQ(StartWith(dir / "FOO1.BIN").frames,
              (std::vector<PointerImage>{Frames()[1], Frames()[2]}));
}

// A classic session keeps the classic binary file, and one frame compares as before.
TEST(AnimationFiles, OneFrameKeepsTheClassicFile) {
    TemporaryDirectory state;
    Harness h;
    h.session.unsavedPath = state / "unsaved.BIN";
    h.backend.MouseTo(600, 400).Idle().Key("c").Idle().Key("q");
    ASSERT_EQ(h.Run(), 0);
    EXPECT_EQ(ReadWholeFile(state / "unsaved.BIN"), BinaryFormat(h.session.shape.image));
    EXPECT_EQ(KeptImageBytes(h.session), BinaryFormat(h.session.shape.image));
}

}  // namespace
}  // namespace glyph
