// What the editor keeps when it ends, the file it starts with, and the title that tells.
#include <gtest/gtest.h>

#include <functional>

#include "editor/saved_state.h"
#include "editor_harness.h"
#include "formats/editor/pointer_formats.h"
#include "platform/key_codes.h"
#include "storage/unsaved_image.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::RowText;

using testing::CellInteriorX;
using testing::CellInteriorY;
using testing::Harness;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// A session saving and keeping in a directory of its own.
struct Session {
    // The paths are set before a test adds to the script, and the pointer is parked off the grid.
    // Nothing creates the directories above the kept file, so a test can tell from them whether
    // anything was written.
    Session() {
        h.session.directory = dir.path();
        h.session.unsavedPath = kept;
        h.backend.MouseTo(600, 400);
    }
    // WHITE into cell (column, 1), then the pointer off the grid.
    void Paint(int column = 1) {
        // The first click picks the pen and the second uses it, so their order matters. Painting a
        // cell that is already white would change nothing, which is why a second change in one
        // session needs another column.
        h.backend.Click(MouseButton::Left, 344, 150)
            .Click(MouseButton::Left, CellInteriorX(column), CellInteriorY(1));
        h.backend.MouseTo(600, 400).Idle();
    }
    // The keys follow the dialog: "s" opens it, "1" chooses the binary format, then come the name
    // and Return. The name is a bare one and lands in the session's directory, which the
    // constructor has set.
    void SaveAs(const std::string& name) {
        h.backend.Key("s").Key("1").Type(name).Key("\r").Idle();
    }
    bool Kept() const { return std::filesystem::exists(kept); }

    TemporaryDirectory dir;
    // Built from dir, so it has to be declared after it. The harness comes last and is destroyed
    // first, while the directory still exists.
    std::filesystem::path kept = dir / "state" / "glyphmonger" / "unsaved.BIN";
    Harness h;
};

// Gives the tests the members of Session as their own. A test that goes through a table makes a
// separate Session or Harness for each row instead, because a run ends the session it was given.
struct SessionFixture : ::testing::Test, Session {};

TEST_F(SessionFixture, EveryEndingKeepsAChangedImage) {
    struct Case {
        const char* ending;
        // Adds the ending to the script after the painting; nothing is played until Run. A stop
        // request sits inside Then for that reason, as calling it here directly would raise it
        // before the run had begun.
        std::function<void(HeadlessBackend&)> end;
    };
    // The row for the closed window adds no input at all, so that run ends when the script has
    // been used up. The two dialog rows stop the program while it waits for input in a nested
    // place, where the image has to be kept just as from the main loop.
    const Case cases[] = {
        {"Q", [](HeadlessBackend& b) { b.Key("q"); }},
        {"Esc", [](HeadlessBackend& b) { b.Key(std::string(keys::kEscapeKey)); }},
        {"the window closed", [](HeadlessBackend&) {}},
        {"a stop signal", [](HeadlessBackend& b) { b.Then([&b] { b.RequestStop(); }).Idle(3); }},
        {"a stop signal in the save dialog",
         [](HeadlessBackend& b) { b.Key("s").Then([&b] { b.RequestStop(); }).Idle(3); }},
        {"a stop signal in the name entry",
         [](HeadlessBackend& b) {
             b.Key("s").Key("1").Type("AB").Then([&b] { b.RequestStop(); }).Idle(3);
         }},
    };
    for (const Case& c : cases) {
        TemporaryDirectory state;
        Harness run;
        // The glyphmonger directory does not exist yet, so keeping the image has to create it as
        // well as the file.
        run.session.unsavedPath = state / "glyphmonger" / "unsaved.BIN";
        run.backend.Click(MouseButton::Left, 344, 150).Click(MouseButton::Left, 5, 5).Idle();
        c.end(run.backend);
        EXPECT_EQ(run.Run(), 0) << c.ending;
        const std::filesystem::path path = state / "glyphmonger" / "unsaved.BIN";
        // Checked before the file: had the click missed the cell there would be nothing to keep,
        // and the next expectation would fail for a misleading reason.
        EXPECT_EQ(RowText(run.session.shape.image, 1)[0], '0')
            << c.ending << ": the cell was painted";
        // The expected bytes come from the image still in memory after the run, so the kept file
        // has to be the whole image in the binary format, not just a file that exists.
        EXPECT_EQ(ReadWholeFile(path), BinaryFormat(run.session.shape.image)) << c.ending;
        EXPECT_EQ(run.backend.TerminalOutput(), "Unsaved image kept in " + path.string() + "\n")
            << c.ending;
        EXPECT_EQ(run.backend.ErrorOutput(), "") << c.ending;
    }
}

TEST_F(SessionFixture, NothingIsWrittenWhenNothingWouldBeLost) {
    struct Case {
        const char* session;
        std::function<void(Session&)> script;
    };
    // In the last row the clearing is itself an unsaved change, and loading the saved file back
    // settles it. Return takes ONE.BIN there because it is the only file in that session's
    // directory.
    const Case cases[] = {
        {"untouched", [](Session&) {}},
        {"painted, then saved",
         [](Session& f) {
             f.Paint();
             f.SaveAs("MINE.BIN");
         }},
        {"painted, saved as hexadecimal",
         [](Session& f) {
             f.Paint();
             // Hexadecimal has no hot spot, yet it counts as a full save here because the hot spot
             // was never moved. AMovedHotSpotIsAChangeOnlyAFormatWithAHotSpotSaves covers the
             // other case.
             f.h.backend.Key("s").Key("2").Type("MINE.HEX").Key("\r").Idle();
         }},
        {"painted, saved, cleared, loaded back",
         [](Session& f) {
             f.Paint();
             f.SaveAs("ONE.BIN");
             f.h.backend.Key("c").Idle().Key("l").Key("\r").Idle();
         }},
    };
    for (const Case& c : cases) {
        Session f;
        c.script(f);
        f.h.backend.Key("q");
        EXPECT_EQ(f.h.Run(), 0) << c.session;
        // Looks for the topmost directory rather than the file, so that even an empty directory
        // left behind would fail the test.
        EXPECT_FALSE(std::filesystem::exists(f.dir / "state")) << c.session;
        EXPECT_EQ(f.h.backend.TerminalOutput(), "") << c.session;
    }
}

TEST_F(SessionFixture, AChangeAfterTheSaveIsKept) {
    // The save comes before the painting, so the file on disk holds the untouched arrow. The kept
    // image has to differ from it, which shows that the later state was kept and not the saved
    // one.
    SaveAs("MINE.BIN");
    Paint(2);
    h.backend.Key("q");
    EXPECT_EQ(h.Run(), 0);
    EXPECT_TRUE(Kept());
    EXPECT_NE(ReadWholeFile(kept), ReadWholeFile(dir / "MINE.BIN"));
}

// Work lost is a failing status, so that a caller can tell; 0 stays for nothing lost.
TEST_F(SessionFixture, AFailedKeepIsOneLineOnStderrAndStatusThree) {
    // A plain file used as a parent directory makes creating the path fail whatever rights the
    // user running the tests has, which a read-only directory would not do for root.
    WriteWholeFile(dir / "plain", "not a directory");
    struct Case {
        const char* where;
        std::filesystem::path path;
        const char* reason;
    };
    // The empty path is what UnsavedImagePath gives when it finds no usable home, so this row
    // stands for that result reaching the end of a session.
    const Case cases[] = {
        {"below a plain file", dir / "plain" / "glyphmonger" / "unsaved.BIN", "Not a directory"},
        {"no home directory", {}, "no home directory"},
    };
    for (const Case& c : cases) {
        Harness run;
        run.session.unsavedPath = c.path;
        run.backend.Click(MouseButton::Left, 344, 150).Click(MouseButton::Left, 5, 5).Key("q");
        EXPECT_EQ(run.Run(), 3) << c.where;
        const std::string& error = run.backend.ErrorOutput();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. Together with the newline count it pins the message to one line that opens
        // with the program's name.
        EXPECT_EQ(error.rfind("glyphmonger: could not keep the unsaved image", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.where << ": " << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << c.where;
        EXPECT_EQ(run.backend.TerminalOutput(), "") << c.where;
    }
}

// The window backend calls the program's handler when the display goes away and then
// ends the process with the status it returns; here the test calls it in the middle
// of the run, as the backend would, and reads what it kept.
TEST_F(SessionFixture, LosingTheDisplayKeepsTheImageThroughTheSameEnding) {
    WriteWholeFile(dir / "plain", "not a directory");
    struct Case {
        const char* session;
        bool paint;
        std::filesystem::path state;
        int status;
        bool kept;
    };
    // The status is 1 for a lost display, whether or not there was anything to keep, and 3 when
    // the image could not be kept. The last row aims below the plain file to force that failure.
    const Case cases[] = {
        {"a painted image", true, dir / "state" / "glyphmonger" / "unsaved.BIN", 1, true},
        {"nothing to lose", false, dir / "state" / "glyphmonger" / "unsaved.BIN", 1, false},
        {"a painted image with nowhere to keep it", true,
         dir / "plain" / "glyphmonger" / "unsaved.BIN", 3, false},
    };
    for (const Case& c : cases) {
        // The rows share one directory. Without this, the file kept by the first row would still
        // be there in the second, which expects none.
        std::filesystem::remove_all(dir / "state");
        Harness run;
        run.session.unsavedPath = c.state;
        if (c.paint) {
            run.backend.Click(MouseButton::Left, 344, 150).Click(MouseButton::Left, 5, 5);
        }
        // No ending returns -1, so a callback that never ran, or that stopped at its ASSERT, shows
        // up as a wrong status.
        int status = -1;
        std::string terminal;
        run.backend.Idle().Then([&] {
            // ASSERT leaves only this lambda, not the test. The script then goes on to its "q",
            // and status keeps its starting value.
            ASSERT_NE(run.backend.DisplayLoss(), nullptr) << c.session;
            status = run.backend.DisplayLoss()->OnDisplayLost();
            // Copied at this moment because the run goes on and ends a second time through "q",
            // which may print again. Read after Run, the output could hold more than the one line
            // checked below.
            terminal = run.backend.TerminalOutput();
        });
        run.backend.Key("q");
        run.Run();
        EXPECT_EQ(status, c.status) << c.session;
        EXPECT_EQ(std::filesystem::exists(c.state), c.kept) << c.session;
        if (c.kept) {
            EXPECT_EQ(ReadWholeFile(c.state), BinaryFormat(run.session.shape.image)) << c.session;
            EXPECT_EQ(terminal, "Unsaved image kept in " + c.state.string() + "\n") << c.session;
        }
        // The handler is there only while the program runs. A backend that still held it
        // afterwards could call into a session that is over.
        EXPECT_EQ(run.backend.DisplayLoss(), nullptr) << c.session << ": the run has ended";
    }
}

TEST_F(SessionFixture, AKeptImageReplacesTheOneBefore) {
    // The directory is made beforehand here, so this also covers keeping an image where an earlier
    // session has already left one.
    std::filesystem::create_directories(kept.parent_path());
    WriteWholeFile(kept, "an older image");
    Paint();
    h.backend.Key("q");
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(ReadWholeFile(kept), BinaryFormat(h.session.shape.image));
    // Counting the entries shows that the replacement leaves nothing but the kept file, which
    // comparing its contents alone would not.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(kept.parent_path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << "no temporary file is left beside it";
}

TEST_F(SessionFixture, AMovedHotSpotIsAChangeOnlyAFormatWithAHotSpotSaves) {
    struct Case {
        const char* session;
        const char* saveFormat;  // "" for no save
        bool kept;
    };
    // Formats 1 and 3 write the hot spot, so after them nothing is left to lose. Format 2 cannot
    // hold it, so the move is still unsaved after that save and the image is kept.
    const Case cases[] = {
        {"hot spot moved", "", true},
        {"moved, saved in binary", "1", false},
        {"moved, saved in Basic Data", "3", false},
        {"moved, saved in hexadecimal, which has no hot spot", "2", true},
    };
    for (const Case& c : cases) {
        Session f;
        // Cells are counted from 1 and the hot spot from 0, so a click in cell (8, 4) gives the
        // hot spot 7, 3 expected below.
        f.h.backend.Key("h").Click(MouseButton::Left, CellInteriorX(8), CellInteriorY(4)).Idle();
        if (*c.saveFormat != '\0') {
            f.h.backend.Key("s").Key(c.saveFormat).Type("SPOT").Key("\r").Idle();
        }
        f.h.backend.Key("q");
        EXPECT_EQ(f.h.Run(), 0) << c.session;
        EXPECT_EQ(f.h.session.shape.image.hotSpot, (HotSpot{7, 3})) << c.session;
        EXPECT_EQ(f.Kept(), c.kept) << c.session;
        if (c.kept) {
            EXPECT_EQ(ReadWholeFile(f.kept), BinaryFormat(f.h.session.shape.image))
                << c.session << ": the kept file holds the hot spot";
        }
    }
}

TEST_F(SessionFixture, AStartFileBringsItsHotSpot) {
    // The default arrow has its hot spot at 1, 1, so 7, 3 after the run can only have come from
    // the file. Loading it must not count as a change either, hence no kept image.
    PointerImage spot = PointerImage::DefaultArrow();
    spot.hotSpot = {7, 3};
    WriteWholeFile(dir / "SPOT.BIN", BinaryFormat(spot));
    h.session.startFile = dir / "SPOT.BIN";
    h.backend.Idle().Key("q");
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.session.shape.image.hotSpot, (HotSpot{7, 3}));
    EXPECT_FALSE(Kept());
}

TEST(UnsavedImagePath, FollowsTheBaseDirectoryRules) {
    struct Case {
        const char* stateHome;
        const char* home;
        const char* want;
    };
    // An absolute state directory wins. An empty or relative one is passed over for .local/state
    // below the home directory, and when that is not absolute either the result is an empty path.
    const Case cases[] = {
        {"/s", "/h", "/s/glyphmonger/unsaved.BIN"},
        {"", "/h", "/h/.local/state/glyphmonger/unsaved.BIN"},
        {"relative/dir", "/h", "/h/.local/state/glyphmonger/unsaved.BIN"},
        {"", "", ""},
        {"", "relative", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnsavedImagePath(c.stateHome, c.home).string(), c.want)
            << "'" << c.stateHome << "' '" << c.home << "'";
    }
}

TEST_F(SessionFixture, TheTitleFollowsTheFileAndItsChanges) {
    Paint();
    SaveAs("ARROW.BIN");
    h.backend.Idle(3);
    // Cell 1 is white from the first painting, so another cell is needed to make the image differ
    // from the saved file and bring the star back.
    Paint(2);
    h.backend.Key("q");
    EXPECT_EQ(h.Run(), 0);
    const std::vector<std::string> want = {
        "Glyphmonger",
        "*Glyphmonger",
        "ARROW.BIN \u2014 Glyphmonger",
        "*ARROW.BIN \u2014 Glyphmonger",
    };
    // Idle passes set nothing: each title appears once, when it changes.
    EXPECT_EQ(h.backend.Titles(), want);
}

TEST_F(SessionFixture, StartsWithTheFileNamed) {
    PointerShape cleared;
    // The cleared image is not the arrow a session starts with otherwise, so finding it after the
    // run shows that the file replaced the default.
    cleared.ClearShape();
    WriteWholeFile(dir / "BLANK.BIN", BinaryFormat(cleared.image));
    h.session.startFile = dir / "BLANK.BIN";
    h.backend.Idle().Key("q");
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.session.shape.image, cleared.image);
    EXPECT_EQ(h.Pixel(CellInteriorX(2), CellInteriorY(2)), 11) << "drawn from the file";
    ASSERT_FALSE(h.backend.Titles().empty());
    // The first title already carries the name, so the file is loaded before any title is set and
    // the plain "Glyphmonger" is never shown.
    EXPECT_EQ(h.backend.Titles().front(), "BLANK.BIN \u2014 Glyphmonger");
    EXPECT_FALSE(Kept()) << "the file is what the session started with";
}

// A name that is not UTF-8 loads, and the title shows it as the picker does, in
// well-formed UTF-8, replacing the title of the file before it.
TEST_F(SessionFixture, ATitleForANameThatIsNotUtf8) {
    PointerShape cleared;
    cleared.ClearShape();
    WriteWholeFile(dir / "A.BIN", BinaryFormat(cleared.image));
    // The escape ends at the dot, which is not a hexadecimal digit, so the name holds the single
    // byte E9. Followed by a dot, that byte is not valid UTF-8.
    WriteWholeFile(dir / "lat\xe9.BIN", BinaryFormat(cleared.image));
    h.session.startFile = dir / "A.BIN";
    h.session.directory = dir.path();
    // The listing is A.BIN, lat?.BIN.
    h.backend.Idle().Key("l").ExtendedKey(keys::ScanCode::Down).Key("\r").Idle().Key("q");
    EXPECT_EQ(h.Run(), 0);
    const std::vector<std::string> want = {"A.BIN \u2014 Glyphmonger",
                                           "lat?.BIN \u2014 Glyphmonger"};
    EXPECT_EQ(h.backend.Titles(), want);
}

TEST_F(SessionFixture, AStartFileThatCannotBeLoadedIsOneLineAndStatusOne) {
    WriteWholeFile(dir / "TEXT.TXT", "hello\r\n");
    std::filesystem::create_directory(dir / "FOLDER");
    // The link's target is relative to its own directory, so it points to itself and opening it
    // fails without the file counting as missing.
    std::filesystem::create_symlink("LOOP", dir / "LOOP");
    struct Case {
        const char* name;
        const char* reason;
    };
    // Each row fails at a different point: no such name, a name that cannot be followed, a file
    // that opens but is in no known format, and a directory in place of a file.
    const Case cases[] = {
        {"MISSING.BIN", "File not found"},
        {"LOOP", "Path/File access error"},
        {"TEXT.TXT", "not a pointer file that Glyphmonger reads"},
        {"FOLDER", "Path/File access error"},
    };
    for (const Case& c : cases) {
        Harness run;
        run.session.startFile = dir / c.name;
        run.backend.Key("q");
        EXPECT_EQ(run.Run(), 1) << c.name;
        EXPECT_EQ(run.backend.ErrorOutput(),
                  "glyphmonger: " + (dir / c.name).string() + ": " + c.reason + "\n");
        EXPECT_EQ(run.machine.display.Mode(), DisplayMode::StartupText) << "no window opened";
    }
}

TEST_F(SessionFixture, AHeldEscapeEndsTheDialogButNeverTheEditor) {
    struct Case {
        const char* dialog;
        const char* key;
    };
    const Case cases[] = {{"save", "s"}, {"load", "l"}};
    const std::string escape(keys::kEscapeKey);
    for (const Case& c : cases) {
        Harness run;
        run.session.directory = dir.path();
        // The press cancels the dialog; its repeats go on while the editor is back.
        run.backend.Key(c.key).HoldKey(escape, 4).ReleaseKey(escape);
        run.backend.Click(MouseButton::Left, 344, 150).Click(MouseButton::Left, 5, 5).Idle();
        // A fresh press still quits at once, before the idle passes behind it.
        run.backend.Key(escape).Idle(2);
        EXPECT_EQ(run.Run(), 0) << c.dialog;
        EXPECT_EQ(RowText(run.session.shape.image, 1)[0], '0')
            << c.dialog << ": the editor went on";
        // The two idle passes after the last Escape must be left over. A finished script would
        // mean that the press did not end the run and the end of the input did.
        EXPECT_FALSE(run.backend.ScriptFinished()) << c.dialog;
    }
}

}  // namespace
}  // namespace glyph
