// The save dialog in whole runs of the program, writing real files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "formats/writer_table.h"
#include "model/pointer_shape.h"
#include "editor_harness.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::RowText;

using testing::DirectoryHarness;
using testing::Harness;
using testing::Names;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// Runs the whole program on scripted input and checks what the save dialog leaves in a temporary
// directory and on the screen. Keys are queued on the harness's backend first and nothing happens
// until Run plays them, so the file and screen checks have to follow Run. Expected file contents
// come from handing the default shape straight to the format writer, which makes a byte-for-byte
// comparison possible without stored samples. The fault tests build a fresh directory and harness
// of their own and check that a refused save leaves the old file, the image and the editor intact.
std::string DefaultFile(FileFormat format) {
    PointerShape shape;
    shape.LoadDefaultShape();
    std::string error;
    return WrittenBytes(format, shape.image, error).value_or("");
}

struct SaveFixture : DirectoryHarness {
    // Presses S, the format key and types the name with Enter.
    void Save(const std::string& formatKey, const std::string& name) {
        // The order follows the dialog: the format is asked first, then the name, which Enter
        // ends. The call only queues keys, so several saves can be lined up for one Run.
        h.backend.Key("s").Key(formatKey).Type(name).Key("\r").Idle();
    }
};

TEST_F(SaveFixture, EachFormatByteForByte) {
    Save("1", "ARROW.BIN");
    Save("2", "ARROW.HEX");
    Save("3", "ARROW.BAS");
    // All three saves happen in one run, so each has to return to the editor or the next "s" would
    // not open the dialog again.
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(ReadWholeFile(dir / "ARROW.BIN"), DefaultFile(FileFormat::Binary));
    EXPECT_EQ(ReadWholeFile(dir / "ARROW.HEX"), DefaultFile(FileFormat::Hexadecimal));
    EXPECT_EQ(ReadWholeFile(dir / "ARROW.BAS"), DefaultFile(FileFormat::BasicData));
    // The complete listing also catches stray files, such as a temporary one left beside the
    // three.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"ARROW.BAS", "ARROW.BIN", "ARROW.HEX"}));
}

TEST_F(SaveFixture, ScreensAndTheirTexts) {
    // "x" names no format and must leave the dialog waiting, "1" then goes on to the name, and
    // Enter on an empty name cancels. The listing at the end of the test covers this run too.
    h.backend.Key("s").Key("x").Key("1").Key("\r").Idle();
    h.Run();
    // The name screen is what the last dialog screen showed; the editor was redrawn
    // over it, so read the format screen's texts through a second run.
    Harness format;
    format.session.directory = dir.path();
    // "7" chooses nothing, so the script ends with the format screen still up for the checks
    // below.
    format.backend.Key("s").Key("7");
    format.Run();
    EXPECT_EQ(format.Text(8, 27, 16), "       SAVE FILE");
    EXPECT_EQ(format.Text(10, 15, 41), " Choose a format:  press 1, 2, 3, or Esc.");
    EXPECT_EQ(format.Text(15, 15, 26), "  Esc to cancel Save File.");
    // The line starts at column 15 with two spaces, so column 17 is the "E" of "Esc", which has
    // its own colour.
    EXPECT_EQ(format.TextColourAt(15, 17), 12);
    EXPECT_EQ(format.TextColourAt(14, 17), 15);
    EXPECT_EQ(format.Pixel(100, 100), 15);
    EXPECT_EQ(format.Pixel(500, 400), 15);
    EXPECT_EQ(format.Pixel(300, 132), 15) << "bar under the title";
    EXPECT_EQ(format.Pixel(300, 398), 15) << "the format panel's bottom border";

    Harness name;
    name.session.directory = dir.path();
    // No Enter follows the name, so the run ends with it typed but not accepted.
    name.backend.Key("s").Key("2").Type("AB");
    name.Run();
    EXPECT_EQ(name.Text(10, 15, 17), " Enter a name: AB");
    EXPECT_EQ(name.Text(26, 15, 41), "       ENTER NOTHING TO CANCEL SAVE FILE.");
    EXPECT_EQ(name.TextColourAt(26, 22), 12);
    // The prompt takes 15 characters from column 15, which puts the typed "A" at column 30.
    EXPECT_EQ(name.TextColourAt(10, 30), 15) << "the name echoes in white";
    EXPECT_EQ(name.Pixel(300, 428), 15) << "the name panel is taller";
    EXPECT_TRUE(Names(dir.path()).empty()) << "closing the window mid-dialog writes nothing";
}

TEST_F(SaveFixture, CancelsWriteNothing) {
    h.backend.Key("s").Key("\x1b").Idle();
    h.backend.Key("s").Key("1").Key("\r").Idle();
    // None of 0, 4, space and Enter is a choice on the format screen; Esc is still needed to leave
    // it.
    h.backend.Key("s").Key("0").Key("4").Key(" ").Key("\r").Key("\x1b").Idle();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_TRUE(Names(dir.path()).empty());
    EXPECT_EQ(h.PenColour(), 11);
    EXPECT_EQ(h.Text(17, 45, 10), "DRAW COLOR") << "the editor was redrawn";
}

TEST_F(SaveFixture, ExtendedKeyScanCodeChoosesLikeATypedKey) {
    // The NUL of an extended key repaints the format screen; its scan code is then
    // judged as a typed key, so scan code 51 (the character "3") chooses Basic Data.
    h.backend.Key("s").Key(std::string{'\0', '3'}).Type("EXT").Key("\r").Idle();
    h.Run();
    // The name has no extension, so only the contents tell which format was chosen.
    EXPECT_EQ(ReadWholeFile(dir / "EXT"), DefaultFile(FileFormat::BasicData));
}

TEST_F(SaveFixture, NamesAreUsedAsTyped) {
    Save("1", "   ");
    Save("1", "ARROW");
    Save("1", "with space & (q)'s");
    h.Run();
    // Three spaces count as a name, unlike the empty entry that cancels. No extension is added to
    // "ARROW", and characters special to a shell reach the file name unchanged.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"   ", "ARROW", "with space & (q)'s"}));
}

TEST_F(SaveFixture, OverALongerFileAndKeepingItsMode) {
    // If the save wrote over the start without cutting the file, leftover "x" bytes would make the
    // comparison fail.
    WriteWholeFile(dir / "OLD.HEX", std::string(5000, 'x'));
    chmod((dir / "OLD.HEX").c_str(), 0640);
    Save("2", "OLD.HEX");
    h.Run();
    EXPECT_EQ(ReadWholeFile(dir / "OLD.HEX"), DefaultFile(FileFormat::Hexadecimal));
    struct stat info {};
    stat((dir / "OLD.HEX").c_str(), &info);
    // The mask drops the file type bits. A save that swaps in a new file has to carry 0640 over to
    // pass.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(SaveFixture, ThroughASymbolicLinkTheTargetIsReplaced) {
    WriteWholeFile(dir / "target.bin", "old");
    // The link's target is relative and so resolves in the link's own directory. Renaming a new
    // file onto the link would replace the link itself, which the checks below rule out.
    std::filesystem::create_symlink("target.bin", dir / "link.bin");
    Save("1", "link.bin");
    h.Run();
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.bin"));
    EXPECT_EQ(ReadWholeFile(dir / "target.bin"), DefaultFile(FileFormat::Binary));
}

struct FaultCase {
    const char* name;
    std::function<void(const TemporaryDirectory&)> prepare;
    std::string typed;
    std::string message;
};

TEST(SaveFaults, TheEditorComesBackAndNothingIsLost) {
    const FaultCase cases[] = {
        {"missing directory", [](const TemporaryDirectory&) {}, "nodir/A.BIN", "Path not found"},
        {"a directory of that name",
         [](const TemporaryDirectory& d) { std::filesystem::create_directory(d / "A.BIN"); },
         "A.BIN", "Path/File access error"},
        {"a read-only file",
         [](const TemporaryDirectory& d) {
             WriteWholeFile(d / "A.BIN", "keep me");
             // Write permission goes, but the file stays readable for the later comparison.
             chmod((d / "A.BIN").c_str(), 0444);
         },
         "A.BIN", "Path/File access error"},
        {"a FIFO", [](const TemporaryDirectory& d) { mkfifo((d / "A.BIN").c_str(), 0600); },
         "A.BIN", "Path/File access error"},
        // A device made in the test's own folder (as /dev/null is one), so that a fault
        // of the device check replaces nothing of the machine's (a FIFO where only root
        // may make a device).
        {"a device",
         [](const TemporaryDirectory& d) {
             if (mknod((d / "A.BIN").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
                 mkfifo((d / "A.BIN").c_str(), 0600);
             }
         },
         "A.BIN", "Path/File access error"},
        // Names DOS refuses are refused as DOS did, before anything is written.
        {"a wildcard", [](const TemporaryDirectory&) {}, "A*.BIN", "Bad file name"},
        {"a comma and quotes", [](const TemporaryDirectory&) {}, "with,comma \"q\"",
         "Bad file name"},
        {"a backslash", [](const TemporaryDirectory&) {}, "SUB\\A.BIN", "Bad file name"},
        {"a drive-like colon", [](const TemporaryDirectory&) {}, "C:A.BIN", "Bad file name"},
    };
    for (const FaultCase& c : cases) {
        TemporaryDirectory dir;
        c.prepare(dir);
        // Taken after prepare, so the obstacle itself belongs to the expected listing.
        const auto before = Names(dir.path());
        // Only a regular file is read: opening a FIFO for reading would block until a writer came.
        // An empty string means there are no contents to compare later.
        const std::string oldContents =
            std::filesystem::is_regular_file(dir / "A.BIN") ? ReadWholeFile(dir / "A.BIN") : "";
        Harness h;
        h.session.directory = dir.path();
        h.backend.MouseTo(600, 400).Key("c");  // an image worth keeping
        // "k" answers the message's wait for a key, so that the editor can come back.
        h.backend.Key("s").Key("1").Type(c.typed).Key("\r").Key("k").Idle();
        EXPECT_EQ(h.Run(), 0) << c.name;
        EXPECT_EQ(h.backend.BellCount(), 1) << c.name;
        EXPECT_EQ(h.backend.ErrorOutput(), "") << c.name;
        EXPECT_EQ(Names(dir.path()), before) << c.name << ": no temporary file left";
        if (!oldContents.empty()) {
            EXPECT_EQ(ReadWholeFile(dir / "A.BIN"), oldContents) << c.name;
        }
        // The image left by "c" has to survive the failed save.
        EXPECT_EQ(RowText(h.session.shape.image, 1), std::string(16, '1')) << c.name;
        EXPECT_EQ(h.Text(17, 45, 10), "DRAW COLOR") << c.name << ": the editor is back";
        EXPECT_EQ(h.TextColourAt(17, 45), 15) << c.name;
    }
}

TEST(SaveFaults, MessageIsShownInThePanel) {
    struct Case {
        const char* typed;
        std::string shown;
    };
    const Case cases[] = {
        {"nodir/A.BIN", "Path not found  Press any key."},
        {"A?.BIN", "Bad file name  Press any key."},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        Harness h;
        h.session.directory = dir.path();
        // Nothing follows Enter, so the message is still on the screen when Run returns.
        h.backend.Key("s").Key("1").Type(c.typed).Key("\r");
        h.Run();  // the script ends while the message waits for its key
        EXPECT_EQ(h.Text(12, 15, static_cast<int>(c.shown.size())), c.shown) << c.typed;
        EXPECT_EQ(h.TextColourAt(12, 15), 12) << c.typed;
    }
}

TEST(SaveFaults, FullDiskKeepsTheOldFile) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "A.BAS", "the old file");
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    // SIGXFSZ ends the process by default. With it ignored, a write past the limit fails with an
    // error the program can handle, so this has to come before the limit is lowered.
    sigaction(SIGXFSZ, &ignore, &previous);
    struct rlimit small = old;
    // Only the soft limit drops. The hard limit stays, so an unprivileged process may raise the
    // soft one again.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    Harness h;
    h.session.directory = dir.path();
    h.backend.MouseTo(600, 400).Key("s").Key("3").Type("A.BAS").Key("\r").Key("k").Idle();
    const int status = h.Run();
    // Limit and signal action belong to the whole process, so both are restored before any check
    // can fail or print, the limit first while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadWholeFile(dir / "A.BAS"), "the old file");
    // A partly written temporary file would show up here.
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"A.BAS"}));
    EXPECT_EQ(h.backend.BellCount(), 1);
}

}  // namespace
}  // namespace glyph
