// The hot spot in the three file formats: what is written, what each reader takes
// back, and that a loader following only the binary format's classic rules still takes the file.
#include <gtest/gtest.h>

#include <sstream>

#include "formats/editor/editor_format_readers.h"
#include "formats/editor/item_reader.h"
#include "formats/editor/pointer_formats.h"
#include "formats/editor/row_encoding.h"
#include "formats/editor/validated_load.h"
#include "formats/writer_table.h"
#include "glyphconv/glyphconv_cli.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::WithHotSpot;

using testing::DefaultImage;

using testing::DefaultImage;

// The load as it was before hot spots: 32 items, each at least 16 characters with
// the first 16 '0' or '1', everything behind them read and ignored. Written out here
// on its own so that it cannot learn about hot-spot lines.
std::optional<PointerImage> ClassicRulesLoad(const std::string& file) {
    MemoryByteSource source(file);
    ItemReader reader(source);
    PointerImage rows;
    int taken = 0;
    ItemSummary item;
    // Reading goes on behind item 32 to the end of the data, so a read error in the ignored part
    // still refuses the file. Fewer than 32 items are accepted, and the remaining rows keep what a
    // default PointerImage holds.
    while (!reader.AtEndOfData()) {
        if (reader.ReadItem(item) != ItemRead::Item) {
            return std::nullopt;
        }
        if (taken == 32) {
            continue;
        }
        // Counted before use because SetMaskRow takes row numbers from 1: the first item sets row
        // 1 and the last one taken sets row 32.
        ++taken;
        const std::optional<uint16_t> bits = MaskRowBits(item.prefix);
        // The prefix stops at 16 characters while length counts the whole item, so a longer row
        // passes and only a shorter one fails here.
        if (item.length < 16 || !bits) {
            return std::nullopt;
        }
        rows.SetMaskRow(taken, *bits);
    }
    return rows;
}

TEST(HotSpotLine, WrittenAndParsed) {
    EXPECT_EQ(HotSpotLine({7, 3}), "HOTSPOT 7 3");
    // Two digits for both coordinates make the longest line: 7 letters, a blank, 2 digits, a blank
    // and 2 digits are 13 characters. The whole line therefore survives in ItemSummary::prefix.
    EXPECT_EQ(HotSpotLine({15, 15}).size(), 13u) << "fits the 16 characters an item keeps";
    struct Case {
        std::string line;
        std::optional<HotSpot> want;
    };
    // The parser takes only the spelling the writer produces: capitals, single blanks, no sign, no
    // leading zero, and coordinates from 0 to 15. Blanks around the text are refused here too; a
    // file line that has them still loads because the item reader drops them first.
    const Case cases[] = {
        {"HOTSPOT 7 3", HotSpot{7, 3}},   {"HOTSPOT 0 15", HotSpot{0, 15}},
        {"HOTSPOT 15 0", HotSpot{15, 0}}, {"HOTSPOT 16 0", std::nullopt},
        {"HOTSPOT 07 3", std::nullopt},   {"HOTSPOT -1 3", std::nullopt},
        {"HOTSPOT +1 3", std::nullopt},   {"HOTSPOT 7  3", std::nullopt},
        {"HOTSPOT 7 3 ", std::nullopt},   {"HOTSPOT 7", std::nullopt},
        {"HOTSPOT 7 3 4", std::nullopt},  {"hotspot 7 3", std::nullopt},
        {"HOTSPOT  7 3", std::nullopt},   {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseHotSpotLine(c.line), c.want) << '"' << c.line << '"';
    }
}

TEST(HotSpotStorage, FilesAtOneOneAreAsBeforeAndOthersGainOneLine) {
    struct Case {
        FileFormat format;
        HotSpot hotSpot;
        size_t wantSize;
        std::string wantEnd;
    };
    // A binary file is 32 lines of 16 digits plus CR LF, 32 * 18 = 576 bytes, and a hexadecimal
    // one 32 * 8 = 256. HOTSPOT 7 3 adds 11 + 2 = 13 bytes; REM HOTSPOT 0 15 adds 16 + 2 = 18. The
    // empty braces are the default hot spot, for which no line is written.
    const Case cases[] = {
        {FileFormat::Binary, {}, 576, "0000000000000000\r\n"},
        {FileFormat::Hexadecimal, {}, 256, "&H0000\r\n"},
        {FileFormat::BasicData, {}, 1302, "REM 0000000000000000\r\n"},
        {FileFormat::Binary, {7, 3}, 576 + 13, "0000000000000000\r\nHOTSPOT 7 3\r\n"},
        // The hexadecimal format's readers take exactly 32 items: it never holds one.
        {FileFormat::Hexadecimal, {7, 3}, 256, "&H0000\r\n"},
        {FileFormat::BasicData, {0, 15}, 1302 + 18, "0000\r\nREM HOTSPOT 0 15\r\n"},
    };
    for (const Case& c : cases) {
        PointerImage rows = DefaultImage();
        std::string error;
        const std::string file = *WrittenBytes(c.format, WithHotSpot(rows, c.hotSpot), error);
        const std::string row = std::to_string(static_cast<int>(c.format)) + " at " +
                                std::to_string(c.hotSpot.x) + "," + std::to_string(c.hotSpot.y);
        EXPECT_EQ(file.size(), c.wantSize) << row;
        EXPECT_TRUE(file.ends_with(c.wantEnd)) << row;
        // At the default the file must match, byte for byte, that of an image whose hot spot was
        // never set.
        if (c.hotSpot == HotSpot{}) {
            EXPECT_EQ(file, *WrittenBytes(c.format, rows, error)) << row;
        }
    }
}

TEST(HotSpotStorage, RoundTripsThroughEveryReader) {
    // The default spot is stored as no line at all, so its round trip depends on the readers
    // filling it in. 0,0 is not the default and needs a line of its own; with 15,15 it covers both
    // ends of the range.
    for (const HotSpot spot : {HotSpot{}, HotSpot{0, 0}, HotSpot{7, 3}, HotSpot{15, 15}}) {
        const std::string where = std::to_string(spot.x) + "," + std::to_string(spot.y);
        PointerImage rows = DefaultImage();
        const std::string binary = BinaryFormat(WithHotSpot(rows, spot));

        MemoryByteSource source(binary);
        PointerImage loaded;
        const LoadResult load = LoadBinaryPointer(source, loaded);
        ASSERT_EQ(load.outcome, LoadOutcome::Loaded) << where;
        // The hot-spot line is item 33 and is not counted as a row.
        EXPECT_EQ(load.rowsLoaded, 32) << where;
        EXPECT_EQ(loaded, WithHotSpot(rows, spot)) << where;

        const ReadResult fromBinary = ReadBinaryPointer(binary, "A.BIN");
        // ASSERT ends the test here on a failed read, since the lines below dereference image.
        ASSERT_TRUE(fromBinary.image) << where << ": " << fromBinary.error;
        EXPECT_EQ(fromBinary.image->hotSpot.x, spot.x) << where;
        EXPECT_EQ(fromBinary.image->hotSpot.y, spot.y) << where;

        const ReadResult fromBasic =
            ReadBasicDataPointer(BasicDataFormat(WithHotSpot(rows, spot)), "A.BAS");
        ASSERT_TRUE(fromBasic.image) << where << ": " << fromBasic.error;
        EXPECT_EQ(*fromBasic.image, WithHotSpot(rows, spot)) << where;
        EXPECT_EQ(fromBasic.image->hotSpot.x, spot.x) << where;
        EXPECT_EQ(fromBasic.image->hotSpot.y, spot.y) << where;

        // Written from the plain rows: this format drops the hot spot, so the reader can only give
        // back the default.
        const ReadResult fromHex = ReadHexadecimalPointer(HexadecimalFormat(rows), "A.HEX");
        ASSERT_TRUE(fromHex.image) << where << ": " << fromHex.error;
        EXPECT_EQ(*fromHex.image, rows) << where;
        EXPECT_EQ(fromHex.image->hotSpot.x, 1) << where << ": the format holds none";
    }
}

TEST(HotSpotStorage, AClassicRulesLoaderStillTakesTheFile) {
    for (const HotSpot spot : {HotSpot{7, 3}, HotSpot{15, 15}, HotSpot{0, 0}}) {
        PointerImage rows = DefaultImage();
        // The file holds 33 items. The last, such as HOTSPOT 7 3 with its 11 characters, would
        // fail the 16-character test among the first 32; behind them it is read and ignored.
        const std::optional<PointerImage> loaded =
            ClassicRulesLoad(BinaryFormat(WithHotSpot(rows, spot)));
        ASSERT_TRUE(loaded) << spot.x << "," << spot.y;
        EXPECT_EQ(*loaded, rows) << "the rows alone: it knows no hot-spot line";
    }
}

TEST(HotSpotStorage, OnlyAValidLineRightBehindTheRowsCounts) {
    PointerImage rows = DefaultImage();
    const std::string body = BinaryFormat(rows);
    struct Case {
        const char* name;
        std::string file;
        HotSpot want;
    };
    const Case cases[] = {
        {"line 33", body + "HOTSPOT 4 5\r\n", {4, 5}},
        {"with blanks around", body + "  HOTSPOT 4 5  \r\n", {4, 5}},
        {"no line", body, {}},
        {"other text", body + "made by hand\r\n", {}},
        {"out of range", body + "HOTSPOT 16 5\r\n", {}},
        {"line 34", body + "\r\nHOTSPOT 4 5\r\n", {}},
        {"after a long line", body + "HOTSPOT 4 5 and more\r\n", {}},
    };
    for (const Case& c : cases) {
        MemoryByteSource source(c.file);
        PointerImage loaded;
        const LoadResult load = LoadBinaryPointer(source, loaded);
        ASSERT_EQ(load.outcome, LoadOutcome::Loaded) << c.name;
        EXPECT_EQ(loaded.hotSpot, c.want) << c.name;
    }
    // The Basic Data reader is stricter than the binary one: a hot spot out of range refuses the
    // whole file. The error names the line of the appended REM, the 37th, behind the 36 that the
    // writer makes.
    const ReadResult badBasic =
        ReadBasicDataPointer(BasicDataFormat(rows) + "REM HOTSPOT 99 1\r\n", "A.BAS");
    EXPECT_FALSE(badBasic.image);
    EXPECT_NE(badBasic.error.find("A.BAS:37:"), std::string::npos) << badBasic.error;
}

TEST(HotSpotStorage, GlyphconvCarriesItBetweenTheEditorsFormats) {
    PointerImage rows = DefaultImage();
    // Runs the converter on strings in place of the standard streams. A nonzero status gives an
    // empty string, so a failed run shows up as a mismatch, and err is replaced on each call.
    auto run = [](const std::vector<std::string>& args, const std::string& input,
                  std::string& err) {
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream errors;
        const int status = RunGlyphconv(args, in, out, errors);
        err = errors.str();
        return status == 0 ? out.str() : std::string();
    };
    std::string err;
    const std::string basic =
        run({"-", "-", "--to", "bas"}, BinaryFormat(WithHotSpot(rows, {9, 2})), err);
    EXPECT_EQ(basic, BasicDataFormat(WithHotSpot(rows, {9, 2}))) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(run({"-", "-", "--to", "bin"}, basic, err), BinaryFormat(WithHotSpot(rows, {9, 2})))
        << err;
    // Losing the hot spot is no failure: run returns the output only at status 0, so the rows
    // arrive in full and the loss is reported on the error stream.
    EXPECT_EQ(run({"-", "-", "--to", "hex"}, basic, err), HexadecimalFormat(rows));
    EXPECT_NE(err.find("hold no hot spot"), std::string::npos) << err;
    // The other outputs take the hot spot the editor's file holds.
    const std::string header =
        run({"-", "-", "--to", "h"}, BinaryFormat(WithHotSpot(rows, {9, 2})), err);
    // The line end in the search text keeps 9 from matching the start of a longer number such as
    // 90.
    EXPECT_NE(header.find("_HOT_X 9\n"), std::string::npos) << header << err;
    EXPECT_NE(header.find("_HOT_Y 2\n"), std::string::npos) << header;
}

}  // namespace
}  // namespace glyph
