// glyphconv's command line: exit statuses and messages, standard input and output, sets,
// themes, animations and the sources for every toolchain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <streambuf>

#include "formats/dos_source/asm_export.h"
#include "formats/editor/pointer_formats.h"
#include "formats/editor/row_encoding.h"
#include "formats/windows/windows_cursor_reader.h"
#include "formats/x11/x_cursor_readers.h"
#include "glyphconv/glyphconv_cli.h"
#include "glyphconv_cli_run.h"
#include "model/little_endian.h"
#include "test_files.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::Cli;
using testing::DefaultImage;
using testing::FourPenShapes;
using testing::ReadWholeFile;
using testing::RowText;
using testing::TemporaryDirectory;
using testing::WithHotSpot;
using testing::WriteWholeFile;

// Three statuses are told apart: 0 for a run that did its work, 2 for a command line that is
// refused, and 1 for a run that failed on its files or on what they hold. The rows share one
// temporary directory, so a file written by one row is still there for the rows after it.
TEST(GlyphconvCli, ExitStatusesAndMessages) {
    TemporaryDirectory dir;
    PointerImage rows = DefaultImage();
    WriteWholeFile(dir / "A.BIN", BinaryFormat(rows));
    // One line where the hexadecimal reader wants 32, so the row that names this file gets past
    // opening it and ends with status 1 on its content.
    WriteWholeFile(dir / "bad.hex", "&H12\r\n");
    const std::string a = (dir / "A.BIN").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        // Searched for inside the error text, not compared with the whole of it. An empty string
        // is found in any text, so the help and version rows check only their status.
        std::string errContains;
    };
    // The order of the rows matters: the --crop 0,0 row near the end reads x.png, which the row
    // warning of 46 approximated pixels has written before it. Rows that are meant to write name
    // an output inside the temporary directory; bare names such as x.cur stand only in rows that
    // must stop with 1 or 2, so nothing is expected to appear in the working directory.
    const Case cases[] = {
        {{"--help"}, 0, ""},
        {{"--version"}, 0, ""},
        {{}, 2, "expected INPUT and OUTPUT"},
        {{a}, 2, "expected INPUT and OUTPUT"},
        {{"--bogus", a, "x.hex"}, 2, "unknown option '--bogus'"},
        {{"-x", a, "x.hex"}, 2, "unknown option '-x'"},
        {{a, "x.png", "--scale"}, 2, "--scale needs a value"},
        {{"--show=yes", a}, 2, "option '--show' takes no value"},
        {{"--scale=0", a, "x.png"}, 2, "--scale takes a whole number from 1 to 64, not '0'"},
        {{"--", "--help"}, 2, "expected INPUT and OUTPUT"},
        {{"--to", "gif", a, "x"}, 2, "unknown format 'gif'"},
        {{"--hotspot", "16,0", a, "x.cur"}, 2, "--hotspot takes X,Y"},
        {{"--crop", "1,2,3", a, "x.cur"},
         2,
         "--crop takes X,Y (the window's top-left pixel) or auto"},
        {{"--size", "0", a, "x.cur"}, 2, "--size takes a whole number from 1 to 1024"},
        {{"--invert", "keep", a, "x.xcur"}, 2, "--invert keep is for png"},
        {{"--scale", "0", a, "x.png"}, 2, "--scale takes"},
        {{a, (dir / "x.unknown").string()}, 2, "cannot tell the output format"},
        {{a, "-", "--to", "xbm"}, 2, "cannot go to standard output"},
        {{(dir / "missing.bin").string(), "x.hex"}, 1, "no such file"},
        {{(dir / "bad.hex").string(), (dir / "x.bin").string()}, 1, "bad.hex: expected 32 lines"},
        {{"--invert", "fail", a, (dir / "x.png").string()},
         1,
         "46 INVERTED pixels cannot be shown"},
        {{a, (dir / "x.png").string()}, 0, "warning: 46 INVERTED pixels approximated for png"},
        // Options the input or the output gives nothing to do are refused, not ignored.
        {{"--crop", "5,5", a, "x.cur"}, 2, "a bin file is always 16 x 16, so --crop has nothing"},
        {{"--size", "32", a, "x.cur"}, 2, "a bin file holds one image, so --size has none"},
        {{"--mask", a, a, "x.cur"}, 2, "a bin file is not an X bitmap, so it has no --mask"},
        {{"--scale", "8", a, "x.cur"}, 2, "--scale is for png; cur files have a size"},
        {{"--scale", "8", "--show", a}, 2, "--scale is for a png OUTPUT"},
        {{"--order", "sideways", a, "x.cur"}, 2, "--order takes screen-first or cursor-first"},
        {{"--bits", "middle", a, "x.cur"}, 2, "--bits takes msb or lsb"},
        {{"--order", "cursor-first", a, "x.cur"}, 2, "--order and --bits are for a listing"},
        {{"--crop", "0,0", (dir / "x.png").string(), "x.cur"},
         1,
         "x.png: a PNG picture of 16 x 16 pixels, the size of a pointer, so --crop has nothing to "
         "take"},
        {{"--hotspot", "3,4", a, (dir / "x.hex").string()}, 0, "hold no hot spot"},
        {{a, (dir / "nodir" / "x.hex").string()}, 1, "Path not found"},
    };
    for (const Case& c : cases) {
        Cli cli;
        EXPECT_EQ(cli.Run(c.args), c.status) << ::testing::PrintToString(c.args);
        EXPECT_NE(cli.err.str().find(c.errContains), std::string::npos)
            << ::testing::PrintToString(c.args) << ": " << cli.err.str();
    }
}

// The forms every GNU tool takes give the same output as the spelled-out ones: a value
// after '=', an unambiguous abbreviation, options after the files, and "--" before a
// file whose name begins with '-'.
TEST(GlyphconvCli, OptionsAsGnuToolsTakeThem) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "-x.BIN", BinaryFormat(DefaultImage()));
    // The file's own name begins with a dash, but this path begins with the directory, so up to
    // the end of the loop it is an ordinary file argument. Only the last two runs use the bare
    // name.
    const std::string input = (dir / "-x.BIN").string();
    const std::string expected = (dir / "spelled.png").string();
    Cli cli;
    // The spelled-out form runs first because its picture is the reference for every form in the
    // loop, hence ASSERT and not EXPECT.
    ASSERT_EQ(cli.Run({"--scale", "4", input, expected}), 0) << cli.err.str();
    const std::vector<std::vector<std::string>> forms = {
        {"--scale=4", input, "OUT"},
        {"--sc", "4", input, "OUT"},
        {input, "OUT", "--scale", "4"},
        {"--scale=4", "--", input, "OUT"},
    };
    for (const std::vector<std::string>& form : forms) {
        std::vector<std::string> args = form;
        const std::string output = (dir / "form.png").string();
        // OUT marks the place of the output path, which differs from form to form. Whole arguments
        // are compared, so an input path that merely contains those letters is left as it is.
        std::replace(args.begin(), args.end(), std::string("OUT"), output);
        ASSERT_EQ(cli.Run(args), 0) << ::testing::PrintToString(form) << ": " << cli.err.str();
        EXPECT_EQ(ReadWholeFile(output), ReadWholeFile(expected)) << ::testing::PrintToString(form);
    }
    // A name that begins with '-' is a file after "--", as the shell hands it over.
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory belongs to the whole process. It is put back before the results are
    // checked, so the two statuses are kept in variables until then and later tests run where they
    // expect to.
    std::filesystem::current_path(dir.path());
    const int status = cli.Run({"--", "-x.BIN", "x.cur"});
    // The same name without the "--" before it is read as options, and the run is refused with 2
    // although the file exists.
    const int withoutEnd = cli.Run({"-x.BIN", "y.cur"});
    std::filesystem::current_path(before);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(withoutEnd, 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "x.cur"));
}

TEST(GlyphconvCli, StandardInputAndOutputAndContentDetection) {
    PointerImage rows = DefaultImage();
    // One Cli serves the whole test: Run empties both streams before it starts, so each check sees
    // the text of the latest run only and must come before the next one.
    Cli cli;
    // A Basic Data file on standard input, detected from its content, out as hexadecimal.
    ASSERT_EQ(cli.Run({"-", "-", "--to", "hex"}, BasicDataFormat(rows)), 0) << cli.err.str();
    EXPECT_EQ(cli.out.str(), HexadecimalFormat(rows));
    // With --show the single file argument is an input, and the picture with its legend goes to
    // standard output.
    ASSERT_EQ(cli.Run({"--show", "-"}, BinaryFormat(rows)), 0);
    EXPECT_NE(cli.out.str().find("  .##............."), std::string::npos);
    EXPECT_NE(cli.out.str().find("~ INVERTED"), std::string::npos);
    // The command line is in order here and only the content is unknown, so the status is 1 and
    // not 2.
    EXPECT_EQ(cli.Run({"-", "-", "--to", "bin"}, "GIF89a"), 1);
    EXPECT_NE(cli.err.str().find("not a pointer file glyphconv knows"), std::string::npos);
}

// Takes everything written, and fails only when asked to pass it on, as a full disk does.
class FailingFlush : public std::streambuf {
  protected:
    // Reporting the full count tells the stream that every byte was taken, so writing leaves it in
    // a good state.
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    // Returning the character counts as success for the stream as long as it is not EOF.
    int overflow(int c) override { return c; }
    // A result of -1 makes the stream's flush set its bad bit. The failure therefore shows only to
    // a caller that flushes and then looks at the stream's state, which is what the test demands
    // of RunGlyphconv.
    int sync() override { return -1; }
};

TEST(GlyphconvCli, AFailedWriteToStandardOutputIsAnError) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "A.BIN", BinaryFormat(DefaultImage()));
    // RunGlyphconv is called directly because Cli writes to a string stream, whose flush has
    // nothing to fail on.
    FailingFlush full;
    std::ostream out(&full);
    std::istringstream in;
    std::ostringstream err;
    EXPECT_EQ(RunGlyphconv({(dir / "A.BIN").string(), "--to", "cur", "-"}, in, out, err), 1);
    EXPECT_EQ(err.str(), "glyphconv: standard output: the write failed\n");
}

TEST(GlyphconvCli, InputBeyondSixteenMegabytesIsRefusedUnread) {
    Cli cli;
    // The input is 16 * 1024 * 1024 + 1 = 16777217 bytes, one more than the limit. What the bytes
    // are makes no difference, since the size alone must end the run with status 1.
    EXPECT_EQ(cli.Run({"-", "x.bin"}, std::string(16 * 1024 * 1024 + 1, '1')), 1);
    EXPECT_EQ(cli.err.str(),
              "glyphconv: standard input: larger than 16 MB, more than glyphconv reads (an "
              "animated cursor of many large frames can be)\n");
}

TEST(GlyphconvCli, AnIncFileIsANasmFragment) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "CURSOR.BIN", BinaryFormat(DefaultImage()));
    Cli cli;
    ASSERT_EQ(cli.Run({(dir / "CURSOR.BIN").string(), (dir / "pointer.inc").string()}), 0)
        << cli.err.str();
    // No --to is given, so the extension alone picks the format. The expected text comes from the
    // writer itself: the identifier is the stem of the output file, pointer, and the source named
    // in it is the input's path as typed.
    EXPECT_EQ(ReadWholeFile(dir / "pointer.inc"),
              WriteNasmSource(DefaultImage(), "pointer", (dir / "CURSOR.BIN").string()));
}

// Each program-source export is found by its name or its extension, names its
// identifier after the output file, and is never read back as another pointer (some
// read back as a listing of their words). Real compilers and interpreters run them
// in the script tests.
TEST(GlyphconvCli, ProgramSourceForEveryToolchain) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "A.BIN", BinaryFormat(DefaultImage()));
    const std::string a = (dir / "A.BIN").string();
    struct Case {
        // Options only; the loop adds the input and the output after them.
        std::vector<std::string> args;
        const char* output;
        std::string contains;
    };
    // Rows with --to write to arrow.txt, so the extension cannot be what picked the format; rows
    // without it rely on the extension. The bytes sought in TRY.COM straddle two words: 9FFF and
    // 8FFF stored low byte first are FF 9F FF 8F, and 9F FF 8F is the tail of that. The 68 bytes
    // are 32 words of two bytes and a hot spot of two words.
    const Case cases[] = {
        {{"--to", "freebasic"}, "arrow.txt", "\nPrivate Function arrow_set_pointer() As Long"},
        {{}, "arrow.bi", "dosmemput(@arrow_shape(0), 64, __tb)"},
        {{}, "arrow.pas", "unit arrow;"},
        {{"--to", "pascal"}, "arrow.txt", "  if realintr($33, r) then"},
        {{"--to", "qb64"}, "arrow.txt", "PUT (px, py), arrow.xorpic(), XOR"},
        {{"--to", "gwbasic"}, "arrow.txt", "10020 DATA 1,1\r\n10030 DATA &H9FFF,"},
        {{"--to", "sdl"}, "arrow.txt", "SDL_CreateCursor(arrow_data, arrow_mask, 16, 16,"},
        {{"--to", "allegro4"}, "arrow.txt", "    \".##.............\",\n"},
        // The program's last 68 bytes are the words and the hot spot it reads.
        {{}, "TRY.COM", std::string("\x9F\xFF\x8F", 3)},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(a);
        args.push_back((dir / c.output).string());
        Cli cli;
        ASSERT_EQ(cli.Run(args), 0) << c.output << ": " << cli.err.str();
        const std::string written = ReadWholeFile(dir / c.output);
        EXPECT_NE(written.find(c.contains), std::string::npos) << c.output << ":\n" << written;
        // Two outcomes are accepted: the reader turns the file away with status 1, or the bytes it
        // sends out are exactly the pointer that went in. Success with any other shape fails the
        // check, as that would be a source silently taken for a different pointer.
        const int status = cli.Run({(dir / c.output).string(), "--to", "bin", "-"});
        EXPECT_TRUE(status == 1 || cli.out.str() == BinaryFormat(DefaultImage()))
            << c.output << ": " << cli.out.str();
    }
}

// Several inputs make one file that names each pointer after its input; a C compiler
// takes the header whole, and its first pointer reads back.
TEST(GlyphconvCli, ASetOfPointersInOneFile) {
    TemporaryDirectory dir;
    const std::vector<PointerImage> shapes = FourPenShapes();
    const char* names[] = {"ARROW.BIN", "WAIT.BIN", "HAND.BIN"};
    std::vector<std::string> args;
    // Only three of the shapes are used, one for each name. The file's stem becomes the pointer's
    // name in the set, where a single pointer takes the name of its output.
    for (size_t i = 0; i < 3; ++i) {
        WriteWholeFile(dir / names[i], BinaryFormat(shapes[i]));
        args.push_back((dir / names[i]).string());
    }
    Cli cli;
    for (const char* output : {"pointers.h", "pointers.asm", "pointers.pas", "pointers.bi"}) {
        // A copy for each output, so args keeps holding just the three inputs for the next round
        // and for the checks after the loop.
        std::vector<std::string> run = args;
        run.push_back((dir / output).string());
        ASSERT_EQ(cli.Run(run), 0) << output << ": " << cli.err.str();
        const std::string text = ReadWholeFile(dir / output);
        for (const char* name : {"ARROW", "WAIT", "HAND"}) {
            EXPECT_NE(text.find(std::string(name) + "_shape"), std::string::npos)
                << output << " lacks " << name;
        }
    }
    // The program uses an array and a hot spot macro of each pointer, so a missing or clashing
    // name stops the build. The header is found because it lies in the same directory as use.c.
    WriteWholeFile(dir / "use.c",
                   "#include \"pointers.h\"\n"
                   "int main(void) { return ARROW_shape[0] + WAIT_shape[0] + HAND_shape[0] + "
                   "ARROW_HOT_X + WAIT_HOT_Y + HAND_HOT_X > 0 ? 0 : 1; }\n");
    // With -Werror any warning under strict C89 makes the compiler return non-zero. The program is
    // only built, not run.
    const std::string build = "cc -std=c89 -pedantic -Wall -Werror -o " + (dir / "use").string() +
                              " " + (dir / "use.c").string();
    EXPECT_EQ(std::system(build.c_str()), 0);
    ASSERT_EQ(cli.Run({(dir / "pointers.h").string(), "--to", "bin", "-"}), 0) << cli.err.str();
    EXPECT_EQ(cli.out.str(), BinaryFormat(shapes[0]));

    // The second ARROW.BIN lies in a folder this test does not create. The run must still end with
    // 2 and speak of the clash, so equal names are reported ahead of a file that is not there.
    std::vector<std::string> twice = {args[0], (dir / "x" / "ARROW.BIN").string(),
                                      (dir / "p.h").string()};
    EXPECT_EQ(cli.Run(twice), 2);
    EXPECT_NE(cli.err.str().find("would both be named ARROW"), std::string::npos) << cli.err.str();
    // This changes args for good, adding a fourth entry, so it comes after the last use of the
    // three inputs. A .cur is not among the outputs for a set.
    args.push_back((dir / "p.cur").string());
    EXPECT_EQ(cli.Run(args), 2);
    EXPECT_NE(cli.err.str().find("a set of pointers goes to h, asm"), std::string::npos);
}

// A theme folder: index.theme, a cursor for each role given, its other names as links
// (a name given as a role keeps its own file), and roles that are not file names refused.
TEST(GlyphconvCli, AnXcursorThemeFolder) {
    TemporaryDirectory dir;
    const std::vector<PointerImage> shapes = FourPenShapes();
    WriteWholeFile(dir / "ARROW.BIN", BinaryFormat(shapes[0]));
    WriteWholeFile(dir / "WAIT.BIN", BinaryFormat(shapes[2]));
    // The last part of this path also becomes the theme's name, which the check for Name=image in
    // index.theme relies on.
    const std::string theme = (dir / "image").string();
    Cli cli;
    ASSERT_EQ(cli.Run({"--theme", theme, (dir / "ARROW.BIN").string() + "=left_ptr",
                       (dir / "WAIT.BIN").string() + "=watch",
                       (dir / "ARROW.BIN").string() + "=default"}),
              0)
        << cli.err.str();
    EXPECT_NE(ReadWholeFile(dir / "image" / "index.theme").find("Name=image\n"), std::string::npos);
    const auto cursors = dir / "image" / "cursors";
    // read_symlink gives the target as stored. It must be the bare name of the neighbouring file,
    // without a directory, so the links still hold when the theme folder is moved.
    EXPECT_EQ(std::filesystem::read_symlink(cursors / "arrow"), "left_ptr");
    EXPECT_EQ(std::filesystem::read_symlink(cursors / "wait"), "watch");
    EXPECT_FALSE(std::filesystem::is_symlink(cursors / "default")) << "given as a role itself";
    // Read through the link, so this also proves that the link leads to a real cursor file.
    const ReadResult read = ReadXcursor(ReadWholeFile(cursors / "arrow"), "arrow", {});
    ASSERT_TRUE(read.image) << read.error;
    // Xcursor pixels have no inverting pen, so the expected image is the arrow with its INVERTED
    // pixels turned black.
    EXPECT_EQ((*read.image), WithoutInverted(shapes[0], InvertPolicy::Black)->image);
    // A role becomes a file name under the theme, so one that holds a path is refused as a usage
    // error. The last check does the same for an input with no role at all.
    EXPECT_EQ(cli.Run({"--theme", theme, (dir / "ARROW.BIN").string() + "=../escape"}), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
    EXPECT_EQ(cli.Run({"--theme", theme, (dir / "ARROW.BIN").string()}), 2);
}

// Frames in order with one delay: a RIFF animated cursor whose frames are whole .cur
// files, an Xcursor file of every frame at both sizes, and a C table of frames.
TEST(GlyphconvCli, AnimatedPointers) {
    TemporaryDirectory dir;
    const std::vector<PointerImage> shapes = FourPenShapes();
    PointerImage second = shapes[3];
    WriteWholeFile(dir / "W1.BIN", BinaryFormat(shapes[0]));
    // The hot spot 7,3 differs from the first frame's 1,1, and its x from its y, so frames or axes
    // that changed places would show in the tables checked below.
    WriteWholeFile(dir / "W2.BIN", BinaryFormat(WithHotSpot(second, {7, 3})));
    const std::string w1 = (dir / "W1.BIN").string();
    const std::string w2 = (dir / "W2.BIN").string();
    Cli cli;
    ASSERT_EQ(cli.Run({"--delay", "100", w1, w2, (dir / "wait.ani").string()}), 0) << cli.err.str();
    const std::string ani = ReadWholeFile(dir / "wait.ani");
    // The part before the first icon takes 68 bytes; a shorter file ends the test here, before the
    // reads at fixed offsets.
    ASSERT_GT(ani.size(), 68u);
    EXPECT_EQ(ani.substr(0, 4), "RIFF");
    // A RIFF size leaves out the four letters and the size field itself, 8 bytes together.
    EXPECT_EQ(Get32(ani, 4), ani.size() - 8);
    EXPECT_EQ(ani.substr(8, 8), "ACONanih");
    // The chunk's length stands at 16 and its data starts at 20 with a size field of its own.
    // Those 36 bytes end at 56, where the LIST of frames begins.
    EXPECT_EQ(Get32(ani, 20), 36u) << "the header's size";
    EXPECT_EQ(Get32(ani, 24), 2u) << "frames";
    // 100 ms * 60 / 1000 = 6.
    EXPECT_EQ(Get32(ani, 48), 6u) << "100 ms in 1/60 s";
    // The four bytes at 60 are the list's length. They are copied from the file under test, so
    // only the words on both sides are checked.
    EXPECT_EQ(ani.substr(56, 12), std::string("LIST") + ani.substr(60, 4) + "fram");
    const size_t firstIcon = 68;
    EXPECT_EQ(ani.substr(firstIcon, 4), "icon");
    const uint32_t iconSize = Get32(ani, firstIcon + 4);
    const ReadResult frame1 = ReadWindowsCursor(ani.substr(firstIcon + 8, iconSize), "f1", {});
    ASSERT_TRUE(frame1.image) << frame1.error;
    EXPECT_EQ(*frame1.image, shapes[0]);
    // Each chunk has 8 bytes of letters and length before its data, and data of odd length is
    // followed by one pad byte that the length does not count. A frame of 327 bytes would put the
    // next chunk at 68 + 8 + 327 + 1 = 404.
    const size_t secondIcon = firstIcon + 8 + iconSize + iconSize % 2;
    const ReadResult frame2 =
        ReadWindowsCursor(ani.substr(secondIcon + 8, Get32(ani, secondIcon + 4)), "f2", {});
    ASSERT_TRUE(frame2.image) << frame2.error;
    EXPECT_EQ(*frame2.image, second);

    ASSERT_EQ(cli.Run({"--delay", "100", w1, w2, (dir / "wait.xcur").string()}), 0);
    const ReadResult xcur = ReadXcursor(ReadWholeFile(dir / "wait.xcur"), "wait.xcur", {});
    ASSERT_TRUE(xcur.image) << xcur.error;
    EXPECT_EQ(xcur.warnings.back().text, "wait.xcur: an animated cursor; took the first frame");

    ASSERT_EQ(cli.Run({"--delay", "110", w1, w2, (dir / "wait.h").string()}), 0);
    const std::string header = ReadWholeFile(dir / "wait.h");
    // The delay is now counted in ticks: 110 ms gives 2, which fits the PC timer's tick of about
    // 55 ms.
    EXPECT_NE(header.find("#define wait_FRAME_COUNT 2\n#define wait_DELAY_TICKS 2\n"),
              std::string::npos)
        << header;
    EXPECT_NE(header.find("wait_hot_x[2] = {1, 7}"), std::string::npos) << header;
    // nasm assembles the frames and the loop their comment gives, as it stands.
    ASSERT_EQ(cli.Run({"--delay", "110", w1, w2, (dir / "wait.asm").string()}), 0);
    const std::string fragment = ReadWholeFile(dir / "wait.asm");
    EXPECT_NE(fragment.find("WAIT_DELAY_TICKS equ 2\nwait_hot:\n    dw 1, 1\n    dw 7, 3\n"),
              std::string::npos)
        << fragment;
    std::string loop;
    // The range runs from the first instruction in the comment to the end of its .done: label. If
    // the label is absent, the inner search yields npos and so does the outer one, which the
    // second ASSERT catches.
    const size_t from = fragment.find(";         xor     si, si");
    const size_t to = fragment.find("\n", fragment.find("; .done:"));
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    for (size_t at = from; at < to;) {
        const size_t end = fragment.find('\n', at);
        // Drops the two characters "; " at the head of each line. The length is unsigned, so every
        // line in the range must have at least those two characters before its newline.
        loop += fragment.substr(at + 2, end - at - 2) + "\n";
        at = end + 1;
    }
    // The data is included after ret, so it does not lie in the path of execution. With cpu 8086,
    // nasm rejects instructions of later processors.
    WriteWholeFile(dir / "loop.asm",
                   "cpu 8086\norg 100h\n" + loop + "ret\n%include \"wait.asm\"\n");
    const std::string build = "nasm -f bin -I " + dir.path().string() + "/ -o " +
                              (dir / "loop.com").string() + " " + (dir / "loop.asm").string();
    EXPECT_EQ(std::system(build.c_str()), 0) << loop;
    // Two frames do not fit a PNG output, and a delay of 0 is refused even for a format that takes
    // frames.
    EXPECT_EQ(cli.Run({"--delay", "100", w1, w2, (dir / "wait.png").string()}), 2);
    EXPECT_EQ(cli.Run({"--delay", "0", w1, w2, (dir / "wait.ani").string()}), 2);
}

// nasm itself assembles the fragment: the 32 words come out in the driver's order and
// the hot spot as the pair of equ values, for each of the shapes with all four pens.
TEST(GlyphconvCli, NasmTakesTheAssemblyFragment) {
    TemporaryDirectory dir;
    int index = 0;
    for (const PointerImage& image : FourPenShapes()) {
        SCOPED_TRACE("shape " + std::to_string(index++));
        WriteWholeFile(dir / "SHAPE.BIN", BinaryFormat(image));
        // The option's X,Y form, built from the shape's own hot spot, so the equ values can be
        // compared with the image.
        const std::string spot =
            std::to_string(image.hotSpot.x) + "," + std::to_string(image.hotSpot.y);
        Cli cli;
        ASSERT_EQ(cli.Run({"--hotspot", spot, (dir / "SHAPE.BIN").string(),
                           (dir / "arrow.asm").string()}),
                  0)
            << cli.err.str();
        const std::string fragment = ReadWholeFile(dir / "arrow.asm");
        EXPECT_NE(fragment.find("from " + (dir / "SHAPE.BIN").string()), std::string::npos)
            << fragment;
        EXPECT_EQ(fragment, WriteNasmSource(image, "arrow", (dir / "SHAPE.BIN").string()));
        // Three words follow the included shape. With no org the output starts at address 0, so
        // the last of them, the address of arrow_shape, is 0 only if nothing was put before the
        // first word.
        WriteWholeFile(dir / "use.asm",
                       "%include \"arrow.asm\"\n"
                       "dw ARROW_HOT_X, ARROW_HOT_Y, arrow_shape\n");
        const std::string build = "nasm -f bin -I " + dir.path().string() + "/ -o " +
                                  (dir / "use.bin").string() + " " + (dir / "use.asm").string();
        ASSERT_EQ(std::system(build.c_str()), 0);
        const std::string bytes = ReadWholeFile(dir / "use.bin");
        // 32 shape words and 3 added ones make 70 bytes. ASSERT, because the reads below go up to
        // byte 69.
        ASSERT_EQ(bytes.size(), 70u);
        for (int i = 1; i <= 32; ++i) {
            // RowText counts its 32 rows from 1, while the bytes count from 0: row 1 is at byte 0
            // and row 32 at byte 62.
            std::string row = RowText(image, i);
            // The step through uint16_t keeps a word with its top bit set from being
            // sign-extended. 9FFF held as -24577 would become FFFF9FFF if widened directly, and
            // would never equal what Get16 returns.
            EXPECT_EQ(Get16(bytes, static_cast<size_t>(2 * (i - 1))),
                      static_cast<uint32_t>(static_cast<uint16_t>(RowWord(EncodeRow(row)))))
                << "word " << i;
        }
        EXPECT_EQ(Get16(bytes, 64), static_cast<uint32_t>(image.hotSpot.x));
        EXPECT_EQ(Get16(bytes, 66), static_cast<uint32_t>(image.hotSpot.y));
        EXPECT_EQ(Get16(bytes, 68), 0u) << "arrow_shape labels the first word";
    }
}

}  // namespace
}  // namespace glyph
