// The three file formats, byte for byte.
#include <gtest/gtest.h>

#include "files/pointer_formats.h"
#include "model/pointer_shape.h"
#include "test_support.h"

namespace glyph {
namespace {

using testing::DefaultRows;

MaskRows ClearedRows() {
    PointerShape shape;
    shape.ClearShape();
    return shape.maskRows;
}

std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < file.size()) {
        const size_t end = file.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(file.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(Formats, SizesAndLineEnds) {
    for (MaskRows rows : {DefaultRows(), ClearedRows()}) {
        const MaskRows before = rows;
        EXPECT_EQ(BinaryFormat(rows).size(), 576u);
        EXPECT_EQ(HexadecimalFormat(rows).size(), 256u);
        EXPECT_EQ(BasicDataFormat(rows).size(), 1302u);
        EXPECT_EQ(rows, before) << "the trim leaves rows of 0 and 1 as they were";
        EXPECT_EQ(Lines(BinaryFormat(rows)).size(), 32u);
        EXPECT_EQ(Lines(HexadecimalFormat(rows)).size(), 32u);
        EXPECT_EQ(Lines(BasicDataFormat(rows)).size(), 36u);
        EXPECT_TRUE(BasicDataFormat(rows).ends_with("\r\n"));
    }
}

TEST(Formats, DefaultShapeLineByLine) {
    MaskRows rows = DefaultRows();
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
    for (size_t i = 4; i < 36; ++i) {
        EXPECT_EQ(basic[i].size(), 34u);
    }
}

TEST(Formats, ClearedImageInHexadecimal) {
    MaskRows rows = ClearedRows();
    const std::vector<std::string> hex = Lines(HexadecimalFormat(rows));
    for (size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(hex[i], i < 16 ? "&HFFFF" : "&H0000") << i;
    }
}

}  // namespace
}  // namespace glyph
