// glyphconv's readers of program source: C headers as a compiler reads them, listings
// of words from any language, identifiers, and telling a format from its content.
#include <gtest/gtest.h>

#include "formats/c_source/c_header_reader.h"
#include "formats/c_source/c_header_writer.h"
#include "formats/c_source/sdl_export.h"
#include "formats/inverted_stand_ins.h"
#include "formats/png/picture_export.h"
#include "formats/pointer_readers.h"
#include "formats/registry.h"
#include "formats/source_identifier.h"
#include "formats/windows/windows_cursor_writer.h"
#include "formats/x11/x_cursor_writers.h"
#include "glyphconv/read_advice_words.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::DefaultImage;

// The arrow without its INVERTED pixels, for formats whose pixels have no inverting pen.
PointerImage PlainArrow() {
    // The result is dereferenced unchecked, so this helper relies on WithoutInverted giving an
    // image for the default arrow under InvertPolicy::Black.
    return WithoutInverted(DefaultImage(), InvertPolicy::Black)->image;
}

// Starts from one header that glyphconv wrote itself and changes one spot per case. Harmless
// spellings must still read as the same arrow, and broken ones must give the exact message, file
// name and line number included, so a change in the writer's line layout shifts the expected
// numbers too.
TEST(GlyphconvImport, CHeadersReadAsACompilerWould) {
    const std::string good = WriteCHeader(DefaultImage(), "arrow");
    // Replaces the first occurrence only, on a fresh copy, so cases don't affect each other. The
    // text looked for must be in the header: if find gave npos, replace would throw
    // std::out_of_range and end the test.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // empty: reads the arrow
    };
    const Case cases[] = {
        {"as written", good, ""},
        {"a word in a comment", with("{", "{ /* 0x1234, */"), ""},
        {"a word in a line comment", with("{", "{ // 0x1234,\n"), ""},
        {"decimal and octal", with("0x9FFF", "40959"), ""},
        {"a suffix", with("0x9FFF", "0x9FFFu"), ""},
        {"too wide", with("0x9FFF", "0x1700F"), "a.h:21: 0x1700F does not fit 16 bits"},
        {"no comma", with("0x9FFF,", "0x9FFF"), "a.h:21: expected a comma, found \"0x8FFF\""},
        {"a bad digit", with("0x9FFF", "0x9FFG"), "a.h:21: expected a word, found \"0x9FFG\""},
        {"a hot spot past 15", with("arrow_HOT_X 1", "arrow_HOT_X 16"),
         "a.h:10: arrow_HOT_X must be a number from 0 to 15"},
        // The comment ends where the one before the function does, as a compiler reads it.
        {"an open comment", with("{", "{ /*"), "a.h:35: expected a word, found \"#\""},
        {"a comment never closed", good.substr(0, good.find('{') + 1) + " /* 0x9FFF",
         "a.h:20: expected a word, found \"/*\""},
    };
    for (const Case& c : cases) {
        const ReadResult read = ReadCHeader(c.text, "a.h");
        if (c.error.empty()) {
            // ASSERT leaves the test here, because the next line dereferences the image.
            ASSERT_TRUE(read.image) << c.name << ": " << read.error;
            EXPECT_EQ(*read.image, DefaultImage()) << c.name;
        } else {
            EXPECT_EQ(read.error, c.error) << c.name;
        }
    }
}

// Listings of the arrow's 32 words as other programs hold them, each in its language's
// notation with comments, sizes and line numbers that must not be taken for words.
// glyphconv's animated header reads back as its first frame, hot spot and all, and says
// so when there were more; a table that is not as glyphconv writes it is refused.
TEST(GlyphconvImport, AnAnimatedHeaderGivesItsFirstFrame) {
    // The two frames differ in pixels and in hot spot, and 4 differs from 9, so taking the wrong
    // frame or swapping x and y would show. The second frame's 15, 15 is the highest hot spot the
    // reader accepts.
    PointerImage first = PlainArrow();
    first.hotSpot = {4, 9};
    PointerImage second = PointerImage::Blank();
    second.hotSpot = {15, 15};
    const std::string two = WriteCHeaderFrames({first, second}, "wait", 2);
    // The animated form must be recognised as an ordinary C header from its text, as the read
    // below is given no format.
    ASSERT_EQ(FormatOfContent(two), FileFormat::CHeader);
    const ReadResult read =
        ReadPointerBytes(two, "wait.h", "wait.h", std::nullopt, {}, std::nullopt);
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_EQ(*read.image, first);
    // The count is asserted first, since the next line indexes the list.
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(read.warnings[0].text, "wait.h: an animated pointer; took the first frame");
    // Every frame with its own hot spot, and the rate: two BIOS ticks of 54.9 ms.
    EXPECT_EQ(read.frames, (std::vector<PointerImage>{first, second}));
    // 2 * 54.9 is 109.8 ms, which comes back as the whole number 110.
    EXPECT_EQ(read.frameDelay_ms, 110);
    // The same writer given a single frame: nothing is left out when reading it, so there must be
    // no warning.
    const ReadResult one = ReadCHeader(WriteCHeaderFrames({second}, "one", 2), "one.h");
    ASSERT_TRUE(one.image) << one.error;
    EXPECT_EQ(*one.image, second);
    EXPECT_TRUE(one.warnings.empty());

    // One edit to the animated header: from is replaced by to, and error is a part of the message
    // the reader must then give.
    struct Damage {
        const char* name;
        std::string from;
        std::string to;
        std::string error;
    };
    // Each edit breaks one rule and leaves the rest as written: 16 is the first value past the
    // range, and renaming wait_hot_y leaves the other tables in place. The last one puts a 1 in
    // front of a word's hex digits, so that 0x9FFF, say, would become 0x19FFF, more than 16 bits
    // hold.
    const Damage damages[] = {
        {"a hot spot past the image", "wait_hot_x[2] = {4", "wait_hot_x[2] = {16",
         "wait.h: an animated C header: its _hot_x table must hold numbers from 0 to 15"},
        {"a hot-spot table one short", "wait_hot_x[2] = {4, 15}", "wait_hot_x[1] = {4}",
         "wait.h: an animated C header of 2 frames whose hot-spot tables hold another number"},
        {"no hot_y table", "wait_hot_y", "wait_hot_q",
         "wait.h: an animated C header without its _hot_x, _hot_y and _frames tables"},
        {"frames of 31 words", "wait_frames[2][32]", "wait_frames[2][31]",
         "wait.h: an animated C header: its frames table is not \"[N][32] = {{ ... }}\""},
        {"a word too large", "{\n        0x", "{\n        0x1", "is not a 16-bit number"},
    };
    for (const Damage& d : damages) {
        std::string bytes = two;
        const size_t at = bytes.find(d.from);
        // The searched texts depend on the writer's exact spacing. If that changes, this stops
        // with the case's name instead of letting replace throw on npos.
        ASSERT_NE(at, std::string::npos) << d.name;
        bytes.replace(at, d.from.size(), d.to);
        const ReadResult refused = ReadCHeader(bytes, "wait.h");
        EXPECT_FALSE(refused.image) << d.name;
        EXPECT_NE(refused.error.find(d.error), std::string::npos)
            << d.name << ": " << refused.error;
    }
}

// Writes the arrow's 32 words in the notation of several languages and reads each listing back.
// Every text must first be recognised as a word listing, also those refused later, so the refusals
// tested here come from the reader and not from the format check.
TEST(GlyphconvImport, ListingsOfWordsFromAnywhereReadIn) {
    const PointerImage arrow = DefaultImage();
    std::vector<uint16_t> words;
    // MaskRow counts from 1. In the vector, entries 0 to 15 are the screen mask and 16 to 31 the
    // cursor mask.
    for (int i = 1; i <= 32; ++i) {
        words.push_back(arrow.MaskRow(i));
    }
    // The words from first, in notation, separated and with every eighth on a new line.
    auto list = [&](const char* format, const std::string& lineStart, size_t first = 0,
                    bool reversed = false) {
        std::string text;
        for (size_t n = 0; n < 32; ++n) {
            // Wraps around, so all 32 words appear whatever the start. From 16 the cursor mask
            // comes first; from 8 each half holds eight rows of either mask, which is what makes
            // the halves too close to tell apart.
            uint16_t word = words[(first + n) % 32];
            if (reversed) {
                uint16_t flipped = 0;
                for (int bit = 0; bit < 16; ++bit) {
                    // Bit n moves to bit 15 - n, so 0x9FFF becomes 0xFFF9.
                    flipped = static_cast<uint16_t>(flipped | (((word >> bit) & 1) << (15 - bit)));
                }
                word = flipped;
            }
            std::array<char, 16> number{};
            // The cast matters because a uint16_t passed to a variadic function becomes an int,
            // while %X and %u expect an unsigned int.
            std::snprintf(number.data(), number.size(), format, static_cast<unsigned>(word));
            // A new line starts at words 0, 8, 16 and 24, with no line break before the first. No
            // comma is written before a break, so the reader has to take the line break itself as
            // a separator.
            text += n % 8 == 0 ? (n == 0 ? "" : "\n") + lineStart : ", ";
            text += number.data();
        }
        return text;
    };
    // Its SDL data bytes' first half has every bit set and its second none.
    PointerImage topHalfBlack = PointerImage::Blank();
    // Rows 0 to 7 at two bytes a row make 16 bytes of set bits, followed by 16 of none. As 32
    // values with clearly different halves they would pass for a pointer if the reader looked at
    // count and contrast alone.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            topHalfBlack.Set(x, y, Pen::Black);
        }
    }
    // An empty order leaves the reader to work out which mask comes first. lsb says that the
    // leftmost pixel is in the lowest bit, and error is matched as a part of the message.
    struct Case {
        const char* name;
        std::string text;
        std::optional<WordOrder> order;
        bool lsb;
        std::string error;  // empty: reads the arrow
    };
    // The numbers around the lists are bait: array sizes, BASIC line numbers, and counts or hex
    // words in comments must not become entries. "The order named" repeats the text of "cursor
    // mask first", so naming the order has to give the same arrow as working it out.
    const Case cases[] = {
        {"C",
         "/* cursor 3 of 12, 0x1234 */\nunsigned short cursor[32] = {\n" + list("0x%04Xu", "    ") +
             "\n}; // 99\n",
         {},
         false,
         ""},
        {"C, an array of two",
         "static const WORD c[2][16] = {{" + list("0x%04x", "") + "}};",
         {},
         false,
         ""},
        {"Pascal",
         "const { 0..31, 77 } Arrow: array[0..31] of Word = (\n" + list("$%04X", "  ") + ");\n",
         {},
         false,
         ""},
        {"BASIC", "10 REM shape 1 of 2\n" + list("&H%04X", "20 DATA ") + " ' 123\n", {}, false, ""},
        {"BASIC in decimal", list("%u", "DATA "), {}, false, ""},
        {"nasm", "; 16 and 16\nshape: " + list("0%04Xh", "dw ") + "\n", {}, false, ""},
        {"cursor mask first", "int c[] = {" + list("%u", "", 16) + "};", {}, false, ""},
        {"bits the other way", "int c[] = {" + list("%u", "", 0, true) + "};", {}, true, ""},
        {"halves too close",
         "int c[] = {" + list("%u", "", 8) + "};",
         {},
         false,
         "too close to tell the screen mask from the cursor mask: name the order with --order"},
        {"the order named", "int c[] = {" + list("%u", "", 16) + "};", WordOrder::CursorFirst,
         false, ""},
        {"too few", "int c[] = {1, 2, 3};", {}, false, "a listing of 3 words; a pointer is 32"},
        // Bytes, such as glyphconv's own SDL cursor data, are never the driver's words,
        // even where 32 of them would make a pointer.
        {"SDL's bytes",
         WriteSdlCursor(topHalfBlack, "c", "C.BIN"),
         {},
         false,
         "a listing of bytes (its list is declared as 8-bit values)"},
        {"Pascal bytes",
         "const c: array[0..31] of Byte = (" + list("$%02X", "", 0) + ");",
         {},
         false,
         "a listing of bytes"},
        // A list's name is no type: "char" or "u8" inside a name is not a byte type.
        {"words named like bytes",
         "static const unsigned short hand_char[] = {" + list("0x%04X", "") + "};",
         {},
         false,
         ""},
        {"words named with u8",
         "unsigned short cursor_u8_free[] = {" + list("%u", "") + "};",
         {},
         false,
         ""},
        {"GLib's bytes",
         "static const guint8 c[] = {" + list("%u", "") + "};",
         {},
         false,
         "a listing of bytes"},
        {"not a number", "int c[] = {1, x, 3};", {}, false, "\"x\" in its list is not a 16-bit"},
    };
    for (const Case& c : cases) {
        ImportOptions options;
        options.order = c.order;
        options.leastSignificantBitFirst = c.lsb;
        EXPECT_EQ(FormatOfContent(c.text), FileFormat::WordListing) << c.name;
        const ReadResult read = ReadPointerBytes(c.text, "-", "l.txt", {}, options, {});
        if (!c.error.empty()) {
            EXPECT_FALSE(read.image) << c.name;
            // Searches ErrorInWords rather than the bare error, as one expected text names the
            // command line's --order option.
            EXPECT_NE(ErrorInWords(read).find(c.error), std::string::npos)
                << c.name << ": " << ErrorInWords(read);
            continue;
        }
        ASSERT_TRUE(read.image) << c.name << ": " << read.error;
        EXPECT_EQ(*read.image, arrow) << c.name;
        // Asserted because back() on an empty vector is undefined. A bare list has no place for a
        // hot spot, so each successful read must say which one it assumed.
        ASSERT_FALSE(read.warnings.empty()) << c.name;
        EXPECT_NE(read.warnings.back().text.find("holds no hot spot; took 1, 1"),
                  std::string::npos);
    }
    // glyphconv's own assembly and Pascal read back with the hot spot their constants
    // hold, also when the comment names a file in a folder called data.
    PointerImage aimed = DefaultImage();
    // 7 and 3 differ from each other and from the assumed 1, 1, so swapped or ignored constants
    // would show.
    aimed.hotSpot.x = static_cast<int16_t>(7);
    aimed.hotSpot.y = static_cast<int16_t>(3);
    struct Own {
        const char* name;
        std::string text;
    };
    // The constants appear in upper case in one sample and lower case in the other, and both must
    // be found. Their values, 7 and 3, must not be counted among the 32 words.
    const Own own[] = {
        {"nasm",
         "; c: made by glyphconv from data/gallery/CROSS.BIN.\nC_HOT_X equ 7\n"
         "C_HOT_Y equ 3\nc_shape:\n" +
             list("0x%04X", "    dw ") + "\n"},
        {"Pascal", "const\n  c_hot_x = 7;\n  c_hot_y = 3;\n  c_shape: array[0..31] of Word = (\n" +
                       list("$%04X", "  ") + ");\n"},
    };
    for (const Own& c : own) {
        const ReadResult read = ReadPointerBytes(c.text, "-", "c.txt", {}, {}, {});
        ASSERT_TRUE(read.image) << c.name << ": " << read.error;
        EXPECT_EQ(*read.image, aimed) << c.name;
        // Calling front() is harmless with no warnings, as gtest evaluates the streamed message
        // only when the expectation fails.
        EXPECT_TRUE(read.warnings.empty()) << c.name << ": " << read.warnings.front().text;
    }
}

// Checks how a path becomes a name: folder and ending go, a run of other characters becomes one
// underscore, and underscores at the ends are dropped. A leading digit gets "pointer_" in front, a
// name with nothing left becomes "pointer", and case is kept.
TEST(GlyphconvImport, IdentifiersAreValidAndNeverReserved) {
    struct Case {
        const char* path;
        const char* identifier;
    };
    const Case cases[] = {
        {"dir/my-cursor.xbm", "my_cursor"},
        {"1st.h", "pointer_1st"},
        {"_x_.h", "x"},
        {"a--b.h", "a_b"},
        {"-.h", "pointer"},
        {"ARROW.h", "ARROW"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IdentifierFor(c.path), c.identifier) << c.path;
    }
    // The include guard has to keep the case of the name. If both were turned to upper case, a
    // program including the two headers would skip the second as already seen.
    const std::string upper = WriteCHeader(DefaultImage(), IdentifierFor("ARROW.h"));
    const std::string lower = WriteCHeader(DefaultImage(), IdentifierFor("arrow.h"));
    EXPECT_NE(upper.find("#ifndef ARROW_POINTER_H"), std::string::npos);
    EXPECT_NE(lower.find("#ifndef arrow_POINTER_H"), std::string::npos);
}

// Pairs whole files from glyphconv's writers with short fragments, which shows that a format is
// told from its opening text without a complete file. Unsupported or blank content must give no
// format rather than a guess.
TEST(GlyphconvImport, FormatsAreToldByContent) {
    std::string error;
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<FileFormat> format;
    };
    // The icon's bytes are given with their length, as a std::string made from the bare literal
    // would end at the first zero and be empty. They are the header of an .ico file, whose type 1
    // differs from a cursor's 2, yet both count as WindowsCursor.
    const Case cases[] = {
        {"Xcursor", WriteXcursor(PlainArrow()), FileFormat::Xcursor},
        {"PNG", PointerPng(PlainArrow(), 1, error), FileFormat::Png},
        {"cursor", WriteWindowsCursor(DefaultImage()), FileFormat::WindowsCursor},
        {"icon", std::string("\0\0\1\0\1\0", 6), FileFormat::WindowsCursor},
        {"X bitmap", WriteXBitmapPair(PlainArrow(), "a").source, FileFormat::XBitmap},
        {"X bitmap after a comment", "/* x */\n#define a_width 16\n", FileFormat::XBitmap},
        {"C header", WriteCHeader(DefaultImage(), "a"), FileFormat::CHeader},
        {"binary", "1111111111111111\r\n", FileFormat::Binary},
        {"hexadecimal", "&HFFFF\r\n", FileFormat::Hexadecimal},
        {"Basic Data", "REM x\r\n", FileFormat::BasicData},
        {"GIF", "GIF89a", std::nullopt},
        {"blanks", "  \r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatOfContent(c.bytes), c.format) << c.name;
    }
}

}  // namespace
}  // namespace glyph
