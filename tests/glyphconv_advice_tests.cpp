// glyphconv's whole message for each thing a reader advises: the readers say what would
// help in their own terms, and glyphconv puts its option words into the text it prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "formats/png/picture_export.h"
#include "glyphconv/glyphconv_cli.h"
#include "model/little_endian.h"

namespace glyph {
namespace {

// A PNG of width x height pixels, transparent but for the pixels `ink` names, which are
// opaque black, and the pixels `grey` names, which are no pen exactly.
std::string PngWith(int width, int height, const std::vector<std::pair<int, int>>& ink,
                    const std::vector<std::pair<int, int>>& grey = {}) {
    // Four bytes a pixel, red, green, blue and alpha, all zero to begin with, which makes every
    // pixel transparent.
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height) * 4, 0);
    auto set = [&](std::pair<int, int> at, uint8_t value) {
        // The first of the pair is the column and the second the row: 2,2 in a picture 16 wide
        // starts at byte (2 * 16 + 2) * 4 = 136. Coordinates are not checked, so they must lie
        // inside the picture.
        const size_t index = static_cast<size_t>(at.second * width + at.first) * 4;
        pixels[index] = pixels[index + 1] = pixels[index + 2] = value;
        pixels[index + 3] = 255;
    };
    for (const auto& at : ink) {
        set(at, 0);
    }
    // Grey goes in after the ink, so a pixel named in both lists ends up grey.
    for (const auto& at : grey) {
        set(at, 128);
    }
    std::string error;
    return RgbaPng(pixels, width, height, error);
}

// An X bitmap of size x size pixels, all clear, with its hot spot at x, y.
std::string XBitmapWithHotSpot(int size, int x, int y) {
    // The hot spot is written as given, even outside the picture, because two of the cases need
    // one that lies outside the picture or the window.
    std::string text = "#define a_width " + std::to_string(size) + "\n#define a_height " +
                       std::to_string(size) + "\n#define a_x_hot " + std::to_string(x) +
                       "\n#define a_y_hot " + std::to_string(y) + "\nstatic char a_bits[] = {";
    // Each row is padded to whole bytes, so the rounding up comes before the multiplication by the
    // rows: size 16 gives 2 * 16 = 32 bytes and size 32 gives 4 * 32 = 128.
    const int bytes = (size + 7) / 8 * size;
    for (int i = 0; i < bytes; ++i) {
        text += i == 0 ? "0x00" : ", 0x00";
    }
    return text + "};\n";
}

// An Xcursor file whose only image is a transparent size x size one.
std::string XcursorOfOneSize(int size) {
    // The file header is the magic and three words, 16 bytes: the header's length, the version and
    // the number of entries in the table of contents. The one entry follows with the image type,
    // its nominal size and its position.
    std::string file = "Xcur";
    Put32(file, 16);
    Put32(file, 0x00010000);
    Put32(file, 1);
    Put32(file, 0xfffd0002);
    Put32(file, static_cast<uint32_t>(size));
    // The image chunk starts after the 16 bytes of header and the 12 of the single table entry. A
    // second entry would move it.
    Put32(file, 28);
    // The nine words of the image's header, 36 bytes as the first one says: length, type, nominal
    // size, version, width, height, hot spot x and y, and delay. Type and nominal size must repeat
    // those of the table entry.
    for (const uint32_t word :
         {36u, 0xfffd0002u, static_cast<uint32_t>(size), 1u, static_cast<uint32_t>(size),
          static_cast<uint32_t>(size), 0u, 0u, 0u}) {
        Put32(file, word);
    }
    // Each pixel is a 32-bit ARGB word, and zero is fully transparent; for size 24 this is 2304
    // bytes.
    file.append(static_cast<size_t>(size * size) * 4, '\0');
    return file;
}

// An Amiga pointer whose first line has one pixel of sprite colour 1.
std::string AmigaPointerWithColourOne() {
    std::string text =
        "/* for SetPointer */\n#define p_XOFFSET (-1)\n#define p_YOFFSET (-1)\n\nUWORD p[36] = {0, "
        "0";
    // Each line is two words, one for each bit plane. Only the top bit of the first line's first
    // word is set, so its leftmost pixel has colour 1 and all others colour 0. The 32 words, with
    // two before and two after them, make up the 36 the array declares.
    for (int line = 0; line < 16; ++line) {
        text += line == 0 ? ", 0x8000, 0x0000" : ", 0x0000, 0x0000";
    }
    return text + ", 0, 0};\n";
}

// A C listing of 32 words: 16 screen-mask words of `screen`, then 16 cursor-mask words
// of `cursor`.
std::string WordListing(unsigned screen, unsigned cursor) {
    std::string text = "int c[] = {";
    for (int i = 0; i < 32; ++i) {
        // "0x" with four digits and the terminator takes seven bytes, so a 16-bit value fits; a
        // larger one would be cut short by snprintf.
        char word[8];
        std::snprintf(word, sizeof word, "0x%04X", i < 16 ? screen : cursor);
        text += (i == 0 ? "" : ", ") + std::string(word);
    }
    return text + "};\n";
}

TEST(GlyphconvAdvice, EveryReadersAdviceIsPrintedInGlyphconvsWords) {
    // The options are added to a fixed command line, so a case holds only what sets it apart. The
    // expected text includes the final newline of each message, and is one string even where two
    // warnings are printed.
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::string input;
        std::string err;  // all that glyphconv prints on standard error
    };
    // Some numbers in the messages follow from the inputs. Black pixels at 0,0 and 30,30 span 30 -
    // 0 + 1 = 31 each way, too wide for a 16 x 16 window. The words 0x00FF and 0x0F0F have eight
    // bits set each, so sixteen of either make 128 and the halves cannot be told apart, whereas
    // 0xFFFF against 0x0000 gives 256 against 0. The list in the last case must be kept in step
    // with the readable formats.
    const Case cases[] = {
        {"a larger picture",
         {},
         PngWith(32, 32, {{1, 1}}),
         "glyphconv: standard input: a PNG picture of 32 x 32 pixels; a pointer is 16 x 16: scale "
         "it down with --fit, or take a 16 x 16 window with --crop X,Y or --crop auto\n"},
        {"a pointer-sized picture and a window",
         {"--crop", "0,0"},
         PngWith(16, 16, {{1, 1}}),
         "glyphconv: standard input: a PNG picture of 16 x 16 pixels, the size of a pointer, so "
         "--crop has nothing to take\n"},
        {"pixels too far apart for a window",
         {"--crop", "auto"},
         PngWith(40, 40, {{0, 0}, {30, 30}}),
         "glyphconv: standard input: a PNG picture of 40 x 40 pixels: its visible pixels span 31 x "
         "31, more than 16 x 16 pixels, so no window holds them all (--crop X,Y takes one "
         "anyway)\n"},
        {"a larger picture scaled down",
         {"--fit"},
         PngWith(32, 32, {{2, 2}}),
         "glyphconv: warning: standard input: scaled the 32 x 32 picture down to 16 x 16 "
         "(--fit)\nglyphconv: warning: standard input: 1 pixel approximated (not exactly "
         "transparent, black, white or inverted; --strict refuses instead)\n"},
        {"approximated pixels",
         {},
         PngWith(16, 16, {{1, 1}}, {{2, 2}}),
         "glyphconv: warning: standard input: 1 pixel approximated (not exactly transparent, "
         "black, white or inverted; --strict refuses instead)\n"},
        {"approximated pixels refused",
         {"--strict"},
         PngWith(16, 16, {{1, 1}}, {{2, 2}}),
         "glyphconv: standard input: a PNG picture of 16 x 16 pixels: 1 pixel is not exactly one "
         "of the four pens, and --strict refuses to approximate them\n"},
        {"a hot spot outside the picture",
         {},
         XBitmapWithHotSpot(16, 20, 3),
         "glyphconv: standard input: an X bitmap of 16 x 16 pixels: its hot spot 20,3 lies outside "
         "the picture (give one with --hotspot X,Y)\n"},
        {"a hot spot outside the window",
         {"--crop", "0,0"},
         XBitmapWithHotSpot(32, 20, 20),
         "glyphconv: standard input: an X bitmap of 32 x 32 pixels: its hot spot 20,20 lies "
         "outside the window at 0,0 (give one with --hotspot X,Y)\n"},
        {"an X bitmap with no mask",
         {},
         XBitmapWithHotSpot(16, 2, 3),
         "glyphconv: warning: standard input: no mask found, so every pixel shows: BLACK where a "
         "bit is set, WHITE elsewhere (name the mask with --mask FILE)\n"},
        {"images none of which is a pointer's size",
         {},
         XcursorOfOneSize(24),
         "glyphconv: standard input: an Xcursor file with images 24 x 24; none is 16 x 16: scale "
         "one down with --fit, or take a 16 x 16 window with --crop X,Y or --crop auto (--size N "
         "picks the image)\n"},
        {"sprite colour 1",
         {},
         AmigaPointerWithColourOne(),
         "glyphconv: warning: standard input: 1 pixel approximated (sprite colour 1, which no pen "
         "has, read as BLACK; --strict refuses instead)\n"},
        {"sprite colour 1 refused",
         {"--strict"},
         AmigaPointerWithColourOne(),
         "glyphconv: standard input: 1 pixel of sprite colour 1, which no pen has, and --strict "
         "refuses to approximate them\n"},
        {"a listing with no hot spot",
         {},
         WordListing(0xFFFF, 0x0000),
         "glyphconv: warning: standard input: a listing of words holds no hot spot; took 1, 1 "
         "(give one with --hotspot X,Y)\n"},
        {"a listing whose halves are too close",
         {},
         WordListing(0x00FF, 0x0F0F),
         "glyphconv: standard input: a listing whose two halves set 128 and 128 bits, too close to "
         "tell the screen mask from the cursor mask: name the order with --order screen-first or "
         "--order cursor-first\n"},
        {"no format known",
         {},
         "nothing of a pointer here\n",
         "glyphconv: standard input: not a pointer file glyphconv knows (bin, hex, bas, cur, ani, "
         "h, xbm, xcur, png, curs, mform, amiga, words); if it is one, name its format with "
         "--from\n"},
    };
    for (const Case& c : cases) {
        // Both ends are "-", so the input is named "standard input" in every message, and with no
        // file name to go by the output format has to be given with --to.
        std::vector<std::string> args = {"-", "-", "--to", "bin"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::istringstream in(c.input);
        std::ostringstream out;
        std::ostringstream err;
        // Refusals and mere warnings run through the same loop. The status and the converted bytes
        // are not compared here, only the text on standard error.
        RunGlyphconv(args, in, out, err);
        // The whole text is compared, so an extra warning, a missing one or a change in their
        // order fails the case along with any change of wording.
        EXPECT_EQ(err.str(), c.err) << c.name;
    }
}

}  // namespace
}  // namespace glyph
