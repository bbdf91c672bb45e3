// Names between code page 437 and UTF-8, the listing's order, the ~N picker names,
// and what the dialogs do with them on real files, also in a directory of 2^15 files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "editor_harness.h"
#include "formats/editor/pointer_formats.h"
#include "storage/file_names.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::RowText;
using testing::SolidImage;

using testing::RowText;

using testing::DirectoryHarness;
using testing::Harness;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// Checks name conversion, ordering and shortening on plain strings first, then the same rules
// through the save and load dialogs on temporary directories. Those later tests create the files,
// queue the keys and only then run the editor. The all-white image made here has sixteen zeros as
// its first mask row, unlike the default arrow, so finding that row in the session afterwards
// shows that this file was loaded.
std::string WhiteFile() {
    const PointerImage rows = SolidImage(Pen::White);
    return BinaryFormat(rows);
}

TEST(FileNames, CodePage437AndUtf8) {
    struct Case {
        const char* name;
        std::string typed;   // code page 437, as the line entry holds it
        std::string onDisk;  // UTF-8
    };
    // These hold in both directions. Some literals are split because a hex escape takes in every
    // hex digit after it: \xa4 followed directly by "and" would swallow the a.
    const Case cases[] = {
        {"ASCII stays", "ARROW.BIN", "ARROW.BIN"},
        {"e acute", "caf\x82.BIN", "caf\xc3\xa9.BIN"},
        {"n tilde and u acute",
         "\xa4"
         "and\xa3.BIN",
         "\xc3\xb1"
         "and\xc3\xba.BIN"},
        {"box drawing and Greek", "\xc9\xe0", "\xe2\x95\x94\xce\xb1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp437ToUtf8(c.typed), c.onDisk) << c.name;
        EXPECT_EQ(Utf8ToCp437(c.onDisk), c.typed) << c.name;
    }
    // Each upper byte must survive the way there and back, so no two of them may share a UTF-8
    // form.
    for (int byte = 128; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(one)), one) << "byte " << byte;
    }
    // One direction only, since a question mark cannot lead back. A well-formed character without
    // a counterpart gives one mark, so six bytes become two; malformed input gives one mark for
    // each byte, so the three surrogate bytes become three.
    const Case shownOnly[] = {
        {"characters code page 437 lacks", "??.bin", "\xe6\x97\xa5\xe6\x9c\xac.bin"},
        {"a stray continuation byte", "?x", "\x80x"},
        {"a cut sequence at the end", "a?", "a\xc3"},
        {"an overlong slash", "??", "\xc0\xaf"},
        {"a surrogate", "???", "\xed\xa0\x80"},
    };
    for (const Case& c : shownOnly) {
        EXPECT_EQ(Utf8ToCp437(c.onDisk), c.typed) << c.name;
    }
}

// The window's title must be well-formed UTF-8 whatever bytes a name holds, and read
// as the picker shows the name.
TEST(FileNames, ShownNameIsThePickersFormInUtf8) {
    struct Case {
        const char* name;
        std::string onDisk;
        std::string shown;
    };
    const Case cases[] = {
        {"ASCII stays", "ARROW.BIN", "ARROW.BIN"},
        {"what code page 437 has stays", "caf\xc3\xa9.BIN", "caf\xc3\xa9.BIN"},
        {"bytes outside UTF-8", "\xff\xfe-invalid.BIN",
         "?"
         "?-invalid.BIN"},
        {"a Latin-1 byte", "lat\xe9.BIN", "lat?.BIN"},
        {"a character code page 437 lacks", "\xe2\x82\xac.BIN", "?.BIN"},
        {"a control character as its glyph", "a\x01", "a\xe2\x98\xba"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownName(c.onDisk), c.shown) << c.name;
    }
}

TEST(FileNames, WhatDosRefusesInAFileName) {
    for (const char c : std::string_view("*?\"+,:;<=>[]|\\\x01\x1f\x7f")) {
        // The code is printed as a number because some of these characters are not printable.
        EXPECT_FALSE(DosAcceptsFileName(std::string("A") + c + ".BIN")) << "character " << int(c);
    }
    struct Case {
        const char* name;
        std::string typed;
        bool accepted;
    };
    // Only the part after the last slash is judged: + passes in a directory name, while = fails in
    // the file name.
    const Case cases[] = {
        {"a plain 8.3 name", "ARROW.BIN", true},
        {"blanks, brackets of other kinds, & and '", "my (1) & 'x'.BIN", true},
        {"code page 437 letters", "caf\x82.BIN", true},
        {"a path whose directories DOS never sees", "sub+dir/ARROW.BIN", true},
        {"the refused character in the file part", "sub/A=B.BIN", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DosAcceptsFileName(c.typed), c.accepted) << c.name;
    }
}

TEST(FileNames, SortedByNameIgnoringCase) {
    std::vector<std::string> names = {"b.bin", "a.bin", "C", "A.BIN", "ab", "_x", "10", "9"};
    SortNamesIgnoringCase(names);
    // Digits compare as characters, so 10 precedes 9. The underscore comes after C, which needs
    // folding to upper case, as it lies between Z and a in ASCII. A.BIN and a.bin tie when folded;
    // the capital goes first although it came second in the input.
    EXPECT_EQ(names,
              (std::vector<std::string>{"10", "9", "A.BIN", "a.bin", "ab", "b.bin", "C", "_x"}));
}

TEST(FileNames, PickerNamesAreUniqueAndFitTheField) {
    struct Case {
        const char* name;
        std::vector<std::string> full;
        std::vector<std::string> shown;
    };
    // Entry 0 is blank and stays so, which keeps both lists in step by index. A short name is six
    // characters, ~N and at most three of the last extension: 6 + 2 + 1 + 3 = 12. Names are also
    // numbered when they would merely look the same, as two different characters both shown as a
    // question mark do.
    const Case cases[] = {
        {"short names as they are", {"", "A.BIN", "two.dots.txt"}, {"", "A.BIN", "two.dots.txt"}},
        {"long names numbered",
         {"", "a_very_long_name.bin", "a_very_long_other.bin", "README-for-all"},
         {"", "A_VERY~1.BIN", "A_VERY~2.BIN", "README~1"}},
        {"a real name like a short one is kept and skipped",
         {"", "A_VERY~1.BIN", "a_very_long_name.bin"},
         {"", "A_VERY~1.BIN", "A_VERY~2.BIN"}},
        {"names that look alike on screen",
         {"", "\xe6\x97\xa5.bin", "\xe6\x9c\xac.bin", "\xc3\xa9.bin"},
         {"", "?~1.BIN", "?~2.BIN", "\x82.bin"}},
        {"a long extension keeps three characters",
         {"", "picture.jpeg.backup"},
         {"", "PICTUR~1.BAC"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickerNames(c.full), c.shown) << c.name;
    }
    // With four-digit numbers ~N takes five places, so the stem must shrink for the name to stay
    // within 12.
    std::vector<std::string> many = {""};
    for (int i = 0; i < 2000; ++i) {
        many.push_back("a long common prefix " + std::to_string(i) + ".bin");
    }
    const std::vector<std::string> shown = PickerNames(many);
    // Skips the blank entry 0; a repeated name would make the set smaller than 2000.
    const std::set<std::string> distinct(shown.begin() + 1, shown.end());
    EXPECT_EQ(distinct.size(), 2000u);
    for (const std::string& name : distinct) {
        EXPECT_LE(name.size(), 12u) << name;
    }
}

using NamesFixture = DirectoryHarness;

TEST_F(NamesFixture, ATypedNameIsSavedAsUtf8) {
    h.backend.Key("s").Key("1").Type("caf\x82.BIN").Key("\r").Idle();
    EXPECT_EQ(h.Run(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "caf\xc3\xa9.BIN"));
    // The typed code page byte must not reach the disk as it is.
    EXPECT_FALSE(std::filesystem::exists(dir / "caf\x82.BIN"));
}

TEST_F(NamesFixture, AUtf8NameIsShownInCodePage437AndOpened) {
    WriteWholeFile(dir /
                       "\xc3\xb1"
                       "and\xc3\xba.BIN",
                   WhiteFile());
    // No key follows, so the run ends with the picker still open and its list on screen.
    h.backend.Key("l");
    h.Run();
    EXPECT_EQ(h.Text(8, 15, 10),
              "*\xa4"
              "and\xa3.BIN");

    // A second run picks the entry, which works only if the shown name leads back to the UTF-8
    // one.
    Harness load;
    load.session.directory = dir.path();
    load.backend.MouseTo(600, 400).Key("l").Key("\r").Idle();
    load.Run();
    EXPECT_EQ(load.backend.BellCount(), 0);
    EXPECT_EQ(RowText(load.session.shape.image, 1), std::string(16, '0'));
}

TEST_F(NamesFixture, AShortenedNameOpensTheFullName) {
    // Sorts first and holds no pointer, so opening the wrong one of these two similar names would
    // not give the white row.
    WriteWholeFile(dir / "a_very_long_name_one.bin", "not a pointer\r\n");
    WriteWholeFile(dir / "a_very_long_name_two.bin", WhiteFile());
    h.backend.Key("l").ExtendedKey(keys::ScanCode::Down).Key("\r").Idle();
    h.Run();
    EXPECT_EQ(h.session.fileList[2], "a_very_long_name_two.bin");
    EXPECT_EQ(h.backend.BellCount(), 0);
    EXPECT_EQ(RowText(h.session.shape.image, 1), std::string(16, '0'));
}

// Past 2^15 entries no count wraps and the last file can be reached and opened.
TEST_F(NamesFixture, EveryFileOfAHugeDirectoryIsReachable) {
    // 2^15 + 1, beyond what a signed 16-bit count can hold (32767).
    constexpr int kFiles = 32769;
    for (int i = 1; i < kFiles; ++i) {
        char name[16];
        // Five padded digits make the name order the same as the number order.
        snprintf(name, sizeof name, "F%05d.BIN", i);
        close(open((dir / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    }
    WriteWholeFile(dir / "F32769.BIN", WhiteFile());
    // Up and Down after End must come back to the last entry, the only file with content.
    h.backend.Key("l")
        .ExtendedKey(keys::ScanCode::End)
        .ExtendedKey(keys::ScanCode::Up)
        .ExtendedKey(keys::ScanCode::Down)
        .Key("\r")
        .Idle();
    h.Run();
    // One more than the files, for the blank entry 0.
    ASSERT_EQ(h.session.fileList.size(), static_cast<size_t>(kFiles) + 1);
    EXPECT_EQ(h.session.fileList[32768], "F32768.BIN");
    EXPECT_EQ(RowText(h.session.shape.image, 1), std::string(16, '0')) << "F32769.BIN loaded";

    Harness picking;
    picking.session.directory = dir.path();
    picking.backend.Key("l")
        .ExtendedKey(keys::ScanCode::End)
        .ExtendedKey(keys::ScanCode::Up)
        .ExtendedKey(keys::ScanCode::PageUp);
    picking.Run();
    // End shows entries 32753 to 32769; Up moves inside the window; Page Up moves 17
    // entries and scrolls just enough.
    EXPECT_EQ(picking.Text(8, 15, 11), "*F32751.BIN");
    // Rows 8 to 24 hold 17 entries. Page Up from 32768 selects 32768 - 17 = 32751 at the top,
    // which puts 32751 + 16 = 32767 here.
    EXPECT_EQ(picking.Text(24, 15, 11), " F32767.BIN");
}

TEST_F(NamesFixture, HomeAndPageKeysMoveThroughTheList) {
    for (int i = 1; i <= 40; ++i) {
        // Empty files will do, as none is opened; 101 to 140 keep the same width and so sort by
        // number.
        WriteWholeFile(dir / ("N" + std::to_string(100 + i)), "");
    }
    struct Case {
        const char* name;
        std::vector<keys::ScanCode> keys;
        std::string topRow;  // row 8
        int selectedRow;
        std::string selected;
    };
    using S = keys::ScanCode;
    // Page Down moves 17 entries and scrolls only until the selection shows: N101 to N118 puts
    // N102 on top. A third one would pass the end (135 + 17 = 152), so it stops at N140 with N124
    // on top.
    const Case cases[] = {
        {"Page Down", {S::PageDown}, " N102", 24, "*N118"},
        {"Page Down twice", {S::PageDown, S::PageDown}, " N119", 24, "*N135"},
        {"Page Down past the end", {S::PageDown, S::PageDown, S::PageDown}, " N124", 24, "*N140"},
        {"End then Home", {S::End, S::Home}, "*N101", 8, "*N101"},
        {"Page Up at the top", {S::Down, S::PageUp}, "*N101", 8, "*N101"},
    };
    for (const Case& c : cases) {
        // A new run for each case, so that each starts on the first entry.
        Harness run;
        run.session.directory = dir.path();
        run.backend.Key("l");
        for (keys::ScanCode key : c.keys) {
            run.backend.ExtendedKey(key);
        }
        run.Run();
        EXPECT_EQ(run.Text(8, 15, 5), c.topRow) << c.name;
        EXPECT_EQ(run.Text(c.selectedRow, 15, 5), c.selected) << c.name;
    }
}

}  // namespace
}  // namespace glyph
