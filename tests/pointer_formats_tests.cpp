// The three file formats, byte for byte, and the row encoder they write with.
#include <gtest/gtest.h>

#include "formats/editor/pointer_formats.h"
#include "formats/editor/row_encoding.h"
#include "model/pointer_shape.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::DefaultImage;

std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < file.size()) {
        const size_t end = file.find("\r\n", at);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; the break
        // below then keeps npos out of the arithmetic.
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(file.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// hex is what EncodeRow gives, and word is RowWord of that text as a signed 16-bit number: &H9FFF
// is 40959, and 40959 - 65536 is -24577.
struct EncodeCase {
    std::string row;
    std::string hex;
    int word;
};

TEST(EncodeRow, TableOfRows) {
    // Four characters make one digit, and the blanks, 2 and 9 in the last row count as 0 bits: "1
    // 1 ", "2 9 " and "1111" become A, 0 and F, which is 2575.
    const EncodeCase cases[] = {
        {"1001111111111111", "&H9FFF", -24577},
        {"0000000110000000", "&H0180", 384},
        {"1111111111111111", "&HFFFF", -1},
        {"0000000000000000", "&H0000", 0},
        {"1000000000000000", "&H8000", -32768},
        {"0111111111111111", "&H7FFF", 32767},
        // The trim counts only blanks; tabs stay and add nothing.
        {"  1111000000000001  ", "&HF001", -4095},
        {"\t111", "&H7", 7},
        // Groups are counted from the right; leftover characters give no digit.
        {"11111", "&HF", 15},
        {"", "&H", 0},
        {"   ", "&H", 0},
        {"1 1 2 9 1111", "&HA0F", 2575},
    };
    for (const EncodeCase& c : cases) {
        const std::string hex = EncodeRow(c.row);
        EXPECT_EQ(hex, c.hex) << "row \"" << c.row << "\"";
        EXPECT_EQ(RowWord(hex), c.word) << "row \"" << c.row << "\"";
    }
}

TEST(MaskRowText, BothWaysAndOnlySixteenBits) {
    EXPECT_EQ(MaskRowText(0x9FFF), "1001111111111111");
    EXPECT_EQ(MaskRowText(0x0000), "0000000000000000");
    EXPECT_EQ(MaskRowBits("1001111111111111"), 0x9FFF);
    // Unlike EncodeRow, MaskRowBits does not trim or skip: a length other than 16, a blank or a
    // digit 2 gives no value.
    for (const char* refused :
         {"", "100111111111111", "10011111111111111", "100111111111111 ", "1001111111111112"}) {
        EXPECT_FALSE(MaskRowBits(refused).has_value()) << '"' << refused << '"';
    }
    // 257 is 0x0101, so the 256 values tried hold each byte value in both halves and end exactly
    // at 0xFFFF. The counter is wider than 16 bits because a 16-bit one would wrap and never pass
    // the limit.
    for (uint32_t bits = 0; bits <= 0xFFFF; bits += 257) {
        EXPECT_EQ(MaskRowBits(MaskRowText(static_cast<uint16_t>(bits))), bits);
    }
}

TEST(Formats, SizesAndLineEnds) {
    for (const PointerImage& rows : {DefaultImage(), PointerImage::Blank()}) {
        // 32 lines of 16 digits and CR LF make 576 bytes, and 32 of &H, four digits and CR LF make
        // 256. The BASIC file has 32 lines of 34 + 2 bytes after 150 bytes of heading, 1302 in
        // all.
        EXPECT_EQ(BinaryFormat(rows).size(), 576u);
        EXPECT_EQ(HexadecimalFormat(rows).size(), 256u);
        EXPECT_EQ(BasicDataFormat(rows).size(), 1302u);
        EXPECT_EQ(Lines(BinaryFormat(rows)).size(), 32u);
        EXPECT_EQ(Lines(HexadecimalFormat(rows)).size(), 32u);
        EXPECT_EQ(Lines(BasicDataFormat(rows)).size(), 36u);
        EXPECT_TRUE(BasicDataFormat(rows).ends_with("\r\n"));
    }
}

TEST(Formats, DefaultShapeLineByLine) {
    const PointerImage rows = DefaultImage();
    const std::vector<std::string> binary = Lines(BinaryFormat(rows));
    const std::vector<std::string> hex = Lines(HexadecimalFormat(rows));
    const std::vector<std::string> basic = Lines(BasicDataFormat(rows));
    EXPECT_EQ(binary[0], "1001111111111111");
    EXPECT_EQ(binary[31], "0000000000000000");
    EXPECT_EQ(hex[0], "&H9FFF");
    EXPECT_EQ(hex[16], "&H0000");
    EXPECT_EQ(hex[29], "&H0180");
    EXPECT_EQ(basic[0], "REM  Refer to the Glyphmonger documentation file for");
    EXPECT_EQ(basic[1], "REM  information on how to use this basic data file ");
    EXPECT_EQ(basic[2], "REM  with your QB45 basic program. ");
    EXPECT_EQ(basic[3], "   ");
    EXPECT_EQ(basic[4], "DATA &H9FFF : REM 1001111111111111");
    EXPECT_EQ(basic[35], "DATA &H0000 : REM 0000000000000000");
    // Four heading lines come first, so the rows start at 4. The keyword and its blank, the word,
    // the REM part and the digits come to 5 + 6 + 7 + 16 = 34.
    for (size_t i = 4; i < 36; ++i) {
        EXPECT_EQ(basic[i].size(), 34u);
    }
}

TEST(Formats, ClearedImageInHexadecimal) {
    const PointerImage rows = PointerImage::Blank();
    const std::vector<std::string> hex = Lines(HexadecimalFormat(rows));
    // A cleared image is UNCHANGED throughout, which is screen bits of 1 in the first 16 rows and
    // cursor bits of 0 in the rest.
    for (size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(hex[i], i < 16 ? "&HFFFF" : "&H0000") << i;
    }
}

}  // namespace
}  // namespace glyph
