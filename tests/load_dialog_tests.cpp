// The load dialog in whole runs: listing, picking, loading, rejecting, failing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "editor_harness.h"
#include "formats/editor/pointer_formats.h"
#include "formats/editor/validated_load.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::RowText;
using testing::SolidImage;

using testing::RowText;

using testing::CellInteriorX;
using testing::CellInteriorY;
using testing::DirectoryHarness;
using testing::Harness;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

constexpr keys::ScanCode kDown = keys::ScanCode::Down;
constexpr keys::ScanCode kUp = keys::ScanCode::Up;

// A binary file of an image that is all WHITE.
std::string WhiteFile() {
    // Returns the bytes of such a file and writes nothing. WHITE has 0 throughout the screen mask
    // and 1 throughout the cursor mask, which is how the tests recognise a load.
    const PointerImage rows = SolidImage(Pen::White);
    return BinaryFormat(rows);
}

using LoadFixture = DirectoryHarness;

// The script is L to open the list and Enter to take the entry already highlighted.
TEST_F(LoadFixture, LoadsTheOnlyFileAndKeepsTheLivePointer) {
    WriteWholeFile(dir / "WHITE.BIN", WhiteFile());
    h.backend.Key("l").Key("\r").Idle();
    EXPECT_EQ(h.Run(), 0);
    // Entry 0 is an empty placeholder, so the names start at index 1.
    EXPECT_EQ(h.session.fileList, (std::vector<std::string>{"", "WHITE.BIN"}));
    EXPECT_EQ(RowText(h.session.shape.image, 1), std::string(16, '0'));
    EXPECT_EQ(RowText(h.session.shape.image, 32), std::string(16, '1'));
    EXPECT_EQ(h.Pixel(CellInteriorX(1), CellInteriorY(1)), 15);
    EXPECT_EQ(h.backend.BellCount(), 0);
    // The labels take the colour the list left: 9, as the only name was highlighted.
    EXPECT_EQ(h.TextColourAt(8, 47), 9);
}

TEST_F(LoadFixture, EscapeLetsTheListGo) {
    WriteWholeFile(dir / "ONE.BIN", WhiteFile());
    WriteWholeFile(dir / "TWO.BIN", WhiteFile());
    // Esc comes with two names listed, so the single empty entry left shows that they were
    // dropped.
    h.backend.Key("l").Key("\x1b").Idle();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.session.fileList, (std::vector<std::string>{""}))
        << "a cancelled listing keeps no names";
}

TEST_F(LoadFixture, RejectedFileBeepsAndChangesNothing) {
    // One line, where an image has 32 mask rows. The refusal rings once, and mask row 1 must still
    // be the default shape's first word, at index 0.
    WriteWholeFile(dir / "ARROW.HEX", std::string("&H9FFF\r\n"));
    h.backend.Key("L").Key("\r").Idle();
    h.Run();
    EXPECT_EQ(h.backend.BellCount(), 1);
    EXPECT_EQ(h.session.shape.image.MaskRow(1), DefaultShape[0]);
}

TEST_F(LoadFixture, EscapeCancelsAndEnterOnAnEmptyListIsIgnored) {
    // Enter has nothing to pick here and must leave the dialog open, as the Esc after it is what
    // closes it.
    h.backend.Key("l").Key("\r").Key("\x1b").Idle();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_EQ(h.session.fileList.size(), 1u);
    EXPECT_EQ(h.session.shape.image.MaskRow(1), DefaultShape[0]);
    EXPECT_EQ(h.TextColourAt(8, 47), 15) << "an empty list leaves the panel's white";
}

TEST_F(LoadFixture, PanelTextsAndListColours) {
    WriteWholeFile(dir / "A.BIN", WhiteFile());
    WriteWholeFile(dir / "a-name-longer-than-twelve.bin", WhiteFile());
    h.backend.Key("l");
    // The script has no Enter or Esc, so the run stops with the dialog still on the screen and its
    // texts can be read.
    h.Run();  // the window closes while the picker waits
    EXPECT_EQ(h.Text(8, 35, 16), "       LOAD FILE");
    EXPECT_EQ(h.Text(19, 35, 26), "Press Esc to cancel.      ");
    EXPECT_EQ(h.Pixel(247, 200), 15) << "the dividing bar";
    // Thirteen cells: the marker in column 15, then a name of up to 12 characters from column 16.
    // That is why the colours are read at column 16.
    const std::string first = h.Text(8, 15, 13);
    const std::string second = h.Text(9, 15, 13);
    EXPECT_EQ(first[0], '*');
    EXPECT_EQ(second[0], ' ');
    EXPECT_EQ(h.TextColourAt(8, 16), 9);
    EXPECT_EQ(h.TextColourAt(9, 16), 11);
    // Sorted by name without case ('-' before '.'); the long name is shortened.
    EXPECT_EQ(first, "*A-NAME~1.BIN");
    EXPECT_EQ(second, " A.BIN       ");
    EXPECT_EQ(h.Text(10, 15, 12), std::string(12, ' '));
}

TEST_F(LoadFixture, MoreThanSeventeenFilesScrollByOne) {
    for (int i = 0; i < 20; ++i) {
        // Numbers from 100 to 119 all have three digits, so sorting by name is also sorting by
        // number.
        WriteWholeFile(dir / ("F" + std::to_string(100 + i) + ".BIN"), WhiteFile());
    }
    h.backend.Key("l");
    // The first entry is selected at the start, so 17 Downs select the 18th. Rows 8 to 24 show 17
    // entries, and the window has to move by one.
    for (int i = 0; i < 17; ++i) {
        h.backend.ExtendedKey(kDown);
    }
    h.Run();
    const std::vector<std::string>& list = h.session.fileList;
    // An ASSERT, because the lines below index the list up to 18 and a shorter one would be read
    // past its end. Twenty names and the empty entry 0 make 21.
    ASSERT_EQ(list.size(), 21u);
    // The 18th entry is selected, on row 24; the window shows entries 2 to 18.
    EXPECT_EQ(h.Text(24, 15, 9), "*" + list[18]);
    EXPECT_EQ(h.Text(8, 15, 9), " " + list[2]);

    // A second run goes down in the same way and comes back, to see the window scroll up again.
    Harness back;
    back.session.directory = dir.path();
    back.backend.Key("l");
    for (int i = 0; i < 17; ++i) {
        back.backend.ExtendedKey(kDown);
    }
    for (int i = 0; i < 17; ++i) {
        back.backend.ExtendedKey(kUp);
    }
    // With the first entry selected there is nowhere to go: the list must not wrap round or select
    // the empty entry 0.
    back.backend.ExtendedKey(kUp);  // on the first entry: ignored
    back.Run();
    EXPECT_EQ(back.Text(8, 15, 9), "*" + back.session.fileList[1]);
    // The window is back at its start, so row 24 shows entry 17, without the marker.
    EXPECT_EQ(back.Text(24, 15, 9), " " + back.session.fileList[17]);
}

TEST(LoadDialog, PicksTheSelectedFile) {
    // The list is sorted, so "one.bin" is always first and the bad "two.bin" second.
    struct Case {
        const char* name;
        int downs;
        int bells;
        bool loadsWhite;
    };
    const Case cases[] = {
        {"Enter on the first entry loads it", 0, 0, true},
        {"Down, Enter picks the second, which is refused", 1, 1, false},
    };
    for (const Case& c : cases) {
        TemporaryDirectory dir;
        WriteWholeFile(dir / "one.bin", WhiteFile());
        WriteWholeFile(dir / "two.bin", std::string("bad\r\n"));
        Harness h;
        h.session.directory = dir.path();
        h.backend.MouseTo(600, 400).Key("l");
        // The number of Downs is also the distance from the first name, so 1 selects "two.bin".
        for (int i = 0; i < c.downs; ++i) {
            h.backend.ExtendedKey(kDown);
        }
        h.backend.Key("\r").Idle();
        h.Run();
        // The order is checked before anything is concluded from the position picked.
        ASSERT_EQ(h.session.fileList, (std::vector<std::string>{"", "one.bin", "two.bin"}))
            << c.name;
        EXPECT_EQ(h.backend.BellCount(), c.bells) << c.name;
        // Compares two truths, so it also fails when the refused file changed the image. The
        // current name, too, is set only by a load that succeeded.
        EXPECT_EQ(RowText(h.session.shape.image, 1) == std::string(16, '0'), c.loadsWhite)
            << c.name;
        EXPECT_EQ(h.session.currentName, c.loadsWhite ? "one.bin" : "") << c.name;
    }
}

// Each case runs twice: once up to the message, to read it on the screen, and once with a further
// key, to see the editor return.
TEST(LoadFaults, TheEditorComesBackWithTheImage) {
    struct Case {
        const char* name;
        std::string contents;
        bool makeUnreadable;
        std::string message;
    };
    const Case cases[] = {
        {"trailing blanks", WhiteFile() + "   ", false, "Input past end of file"},
        {"an unreadable file", WhiteFile(), true, "Path/File access error"},
    };
    for (const Case& c : cases) {
        // Mode 0 does not stop root from reading, so the load would succeed and no message would
        // come.
        if (c.makeUnreadable && geteuid() == 0) {
            continue;  // root reads every file
        }
        TemporaryDirectory dir;
        WriteWholeFile(dir / "F.BIN", c.contents);
        if (c.makeUnreadable) {
            chmod((dir / "F.BIN").c_str(), 0);
        }
        Harness h;
        h.session.directory = dir.path();
        // The script ends with the Enter, so the run stops while the message still stands at row
        // 21.
        h.backend.MouseTo(600, 400).Key("l").Key("\r");
        h.Run();
        EXPECT_EQ(h.Text(21, 35, static_cast<int>(c.message.size())), c.message) << c.name;
        EXPECT_EQ(h.TextColourAt(21, 35), 12) << c.name;
        Harness back;
        back.session.directory = dir.path();
        // The K is the key that answers the message. After it the editor's panel is back, with one
        // bell rung and the default image kept.
        back.backend.MouseTo(600, 400).Key("l").Key("\r").Key("k").Idle();
        EXPECT_EQ(back.Run(), 0) << c.name;
        EXPECT_EQ(back.backend.BellCount(), 1) << c.name;
        EXPECT_EQ(back.session.shape.image.MaskRow(1), DefaultShape[0]) << c.name;
        EXPECT_EQ(back.Text(17, 45, 10), "DRAW COLOR") << c.name;
    }
}

TEST(LoadFaults, NamesThatCannotBeOpened) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "gone.bin", WhiteFile());
    // The file existed a moment ago, like a name listed by the dialog and deleted before it was
    // picked.
    std::filesystem::remove(dir / "gone.bin");
    // Opening a fifo for reading normally blocks until somebody opens it for writing. Nobody does
    // here, so a loader that waited would hang the test.
    ASSERT_EQ(mkfifo((dir / "fifo.bin").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "dir.bin");
    struct Case {
        const char* name;
        FileError error;
    };
    // The first element names its type so that the type of the whole list can be deduced; the
    // others may then be plain braces.
    for (const Case& c : {Case{"gone.bin", FileError::FileNotFound},
                          {"fifo.bin", FileError::PathFileAccessError},
                          {"dir.bin", FileError::PathFileAccessError}}) {
        PointerImage rows;
        // Calls the loader directly, without the dialog, so the outcome and the exact error can be
        // compared instead of a text on the screen.
        const LoadResult result = LoadBinaryPointerFile(dir / c.name, rows);
        EXPECT_EQ(result.outcome, LoadOutcome::Failed) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
    }
}

}  // namespace
}  // namespace glyph
