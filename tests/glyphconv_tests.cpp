// glyphconv: round trips through every format, the strict readers, the INVERTED policies
// and the layouts other programs read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "formats/c_source/c_header_reader.h"
#include "formats/c_source/c_header_writer.h"
#include "formats/editor/editor_format_readers.h"
#include "formats/editor/pointer_formats.h"
#include "formats/pointer_readers.h"
#include "formats/source_identifier.h"
#include "formats/windows/windows_cursor_reader.h"
#include "formats/windows/windows_cursor_writer.h"
#include "formats/writer_table.h"
#include "formats/x11/x_cursor_writers.h"
#include "model/little_endian.h"
#include "test_files.h"
#include "test_images.h"

namespace glyph {
namespace {

using testing::DefaultImage;
using testing::FourPenShapes;
using testing::ReadWholeFile;
using testing::TemporaryDirectory;
using testing::WriteWholeFile;

// Checks the glyph converters from both ends: images go through writers and come back through
// readers, damaged text goes to the readers for its exact error message, and written bytes are
// checked at fixed offsets. A reader returns a ReadResult whose image is empty on refusal, so
// tests assert the image before they dereference it. The first test chains five formats in memory,
// each stage reading what the one before produced, so a loss anywhere shows at the end. The
// table-driven round trip and the compiler test go through real files in a temporary directory of
// their own.
TEST(Glyphconv, RoundTripsThroughEveryReadableFormat) {
    for (const PointerImage& original : FourPenShapes()) {
        PointerImage rows = original;
        const std::string bin = BinaryFormat(rows);
        const ReadResult fromBin = ReadBinaryPointer(bin, "a.bin");
        ASSERT_TRUE(fromBin.image) << fromBin.error;
        PointerImage hexRows = (*fromBin.image);
        const ReadResult fromHex = ReadHexadecimalPointer(HexadecimalFormat(hexRows), "a.hex");
        ASSERT_TRUE(fromHex.image) << fromHex.error;
        PointerImage basRows = (*fromHex.image);
        const ReadResult fromBas = ReadBasicDataPointer(BasicDataFormat(basRows), "a.bas");
        ASSERT_TRUE(fromBas.image) << fromBas.error;
        // The hexadecimal stage carries no hot spot, so the original's is lost by this point in
        // the chain. It is put back here because the cursor and the C header do store it, and the
        // final comparison covers it.
        PointerImage withHotSpot = *fromBas.image;
        withHotSpot.hotSpot.x = static_cast<int16_t>(original.hotSpot.x);
        withHotSpot.hotSpot.y = static_cast<int16_t>(original.hotSpot.y);
        const ReadResult fromCur = ReadWindowsCursor(WriteWindowsCursor(withHotSpot), "a.cur", {});
        ASSERT_TRUE(fromCur.image) << fromCur.error;
        const ReadResult fromHeader = ReadCHeader(WriteCHeader(*fromCur.image, "a"), "a.h");
        ASSERT_TRUE(fromHeader.image) << fromHeader.error;
        EXPECT_EQ(*fromHeader.image, original);
        EXPECT_EQ(BinaryFormat((*fromHeader.image)), bin);
    }
}

// Every format glyphconv reads, written by glyphconv and read back from the file alone
// (the format told from the content, an X bitmap's mask found beside it): the same
// pens and hot spot, INVERTED given the default policy's BLACK where the format lacks
// it, and 1, 1 where it holds no hot spot. Program sources are read as the listing of
// words they hold.
TEST(Glyphconv, EveryReadableFormatRoundTrips) {
    struct Case {
        FileFormat format;
        const char* file;
        bool keepsHotSpot;
        // Set only for formats whose files are recognised as something other than what was asked
        // of the writer, such as GwBasic, which comes back as WordListing.
        std::optional<FileFormat> toldAs = std::nullopt;  // nothing: the format itself
    };
    const Case cases[] = {
        {FileFormat::Binary, "a.bin", true},
        {FileFormat::Hexadecimal, "a.hex", false},
        {FileFormat::BasicData, "a.bas", true},
        {FileFormat::WindowsCursor, "a.cur", true},
        {FileFormat::CHeader, "a.h", true},
        {FileFormat::XBitmap, "a.xbm", true},
        {FileFormat::Xcursor, "a.xcur", true},
        {FileFormat::Png, "a.png", true},
        {FileFormat::MacCursor, "a.curs", true},
        {FileFormat::GemMouseForm, "a.mform", true},
        {FileFormat::AmigaPointer, "a.c", true},
        {FileFormat::GwBasic, "gw.txt", true, FileFormat::WordListing},
        {FileFormat::NasmSource, "a.asm", true, FileFormat::WordListing},
        {FileFormat::Pascal, "a.pas", true, FileFormat::WordListing},
        {FileFormat::FreeBasic, "a.bi", true, FileFormat::WordListing},
    };
    // One directory serves all shapes and formats. The table's file names differ from each other,
    // so formats do not collide, while each later shape overwrites the files of the one before.
    TemporaryDirectory dir;
    int shape = 0;
    for (const PointerImage& original : FourPenShapes()) {
        for (const Case& c : cases) {
            const FileFormat toldAs = c.toldAs.value_or(c.format);
            ASSERT_TRUE(CanRead(toldAs)) << c.file;
            const std::string path = (dir / c.file).string();
            // The pens a format cannot hold are replaced before writing, so the same image is both
            // the writer's input and the expected result. That is also why the reader must report
            // no approximated pixels below.
            PointerImage expected = LacksInverted(c.format)
                                        ? WithoutInverted(original, InvertPolicy::Black)->image
                                        : original;
            std::string error;
            const auto files = WriteAs(c.format, {expected, path, "A.BIN", 1}, error);
            ASSERT_TRUE(files) << c.file << ": " << error;
            // A format may produce more than one file, as an X bitmap does with its mask. All of
            // them must be on disk before the read, which is given only the main path.
            for (const OutputFile& file : *files) {
                WriteWholeFile(file.path, file.bytes);
            }
            const ReadResult read =
                ReadPointerBytes(ReadWholeFile(path), path, c.file, std::nullopt, {}, std::nullopt);
            ASSERT_TRUE(read.image) << c.file << ", shape " << shape << ": " << read.error;
            // Cleared only after writing, so the writer still receives the original hot spot and
            // the test shows that the format drops it.
            if (!c.keepsHotSpot) {
                expected.hotSpot = {};
            }
            EXPECT_EQ(*read.image, expected) << c.file << ", shape " << shape;
            EXPECT_EQ(read.approximated, 0) << c.file << ", shape " << shape;
            EXPECT_EQ(FormatOfContent(ReadWholeFile(path)), toldAs) << c.file;
        }
        ++shape;
    }
}

TEST(Glyphconv, ReadersNameTheFileTheLineAndTheFault) {
    PointerImage rows = DefaultImage();
    std::string hex = HexadecimalFormat(rows);
    // The replacement has the same length and spoils one digit, so the line count stays right and
    // the digit is the only fault.
    hex.replace(hex.find("&HA7FF"), 6, "&HA7FG");
    std::string bas = BasicDataFormat(rows);
    // Only the DATA word changes. Its REM row still spells 8FFF, 1000111111111111, so the two
    // disagree in the last bit.
    bas.replace(bas.find("DATA &H8FFF"), 11, "DATA &H8FFE");
    std::string bin = BinaryFormat(rows);
    bin.replace(bin.find("1010011111111111"), 16, "10100111111x1111");
    struct Case {
        const char* name;
        ReadResult result;
        std::string message;
    };
    // The readers run while this table is built; the loop below only compares. The 22-byte cursor
    // needs its explicit length because it contains zero bytes. Its entry declares 256 bytes at
    // offset 0xFFFFFFF0, a sum of 0x1000000F0, which does not fit in 32 bits.
    const Case cases[] = {
        {"hexadecimal digit", ReadHexadecimalPointer(hex, "A.HEX"),
         "A.HEX:3: expected &H and four hexadecimal digits, found \"&HA7FG\""},
        {"DATA against REM", ReadBasicDataPointer(bas, "A.BAS"),
         "A.BAS:6: DATA word &H8FFE does not match its REM row 1000111111111111"},
        {"binary row", ReadBinaryPointer(bin, "A.BIN"),
         "A.BIN: row 3: expected 16 characters '0' or '1', found \"10100111111x1111\""},
        {"binary trailing blanks", ReadBinaryPointer(BinaryFormat(rows) + "  ", "A.BIN"),
         "A.BIN: only blanks follow the last line; the editor refuses this file (\"Input past end "
         "of file\")"},
        {"short hexadecimal", ReadHexadecimalPointer("&H0000\r\n", "A.HEX"),
         "A.HEX: expected 32 lines of &H words, found 1"},
        {"not a cursor", ReadWindowsCursor("GIF89a", "A.CUR", {}),
         "A.CUR: not a Windows cursor or icon file"},
        // An image offset near 2^32 once wrapped past the bounds check.
        {"image offset beyond the file",
         ReadWindowsCursor(
             std::string("\0\0\2\0\1\0\x10\x10\2\0\1\0\1\0\0\1\0\0\xf0\xff\xff\xff", 22), "A.CUR",
             {}),
         "A.CUR: a Windows cursor whose image 1 is cut short"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result.image) << c.name;
        EXPECT_EQ(c.result.error, c.message) << c.name;
    }
}

TEST(Glyphconv, BinaryReaderWarnsOfRowsTheFileDoesNotHave) {
    const ReadResult read = ReadBinaryPointer("0000000000000000\r\n", "few.bin");
    // A single row is enough here, whereas the hexadecimal reader refuses anything short of its 32
    // lines. Rows that are absent come out as Unchanged, and the caller learns of them through the
    // warning.
    ASSERT_TRUE(read.image);
    ASSERT_EQ(read.warnings.size(), 1u);
    EXPECT_EQ(read.image->At(0, 0), Pen::Black);
    EXPECT_EQ(read.image->At(0, 1), Pen::Unchanged);
}

TEST(Glyphconv, InvertedPolicies) {
    PointerImage image = PointerImage::Blank();
    image.Set(3, 3, Pen::Inverted);
    image.Set(4, 3, Pen::Inverted);
    // Placed where the shadow of (4,3) would fall, one right and one down, to show that a pixel
    // already drawn is kept.
    image.Set(5, 4, Pen::Black);
    EXPECT_FALSE(WithoutInverted(image, InvertPolicy::Fail));
    const Approximation black = *WithoutInverted(image, InvertPolicy::Black);
    // Only the two INVERTED pixels count; the BLACK one at (5,4) was not changed.
    EXPECT_EQ(black.approximated, 2);
    EXPECT_EQ(black.image.At(3, 3), Pen::Black);
    const Approximation shadow = *WithoutInverted(image, InvertPolicy::Shadow);
    EXPECT_EQ(shadow.image.At(4, 4), Pen::White) << "below right of (3,3), transparent before";
    EXPECT_EQ(shadow.image.At(5, 4), Pen::Black) << "only transparent pixels take a shadow";
    const Approximation checker = *WithoutInverted(image, InvertPolicy::Checker);
    // Neighbours must differ, but the test leaves open which of them is BLACK and which WHITE.
    EXPECT_NE(checker.image.At(3, 3), checker.image.At(4, 3));
}

TEST(Glyphconv, WindowsCursorLayout) {
    PointerImage image = DefaultImage();
    // Two different values, so that swapped coordinates would be caught.
    image.hotSpot.x = 5;
    image.hotSpot.y = 9;
    const std::string cur = WriteWindowsCursor(image);
    EXPECT_EQ(Get16(cur, 2), 2u) << "a cursor, not an icon";
    EXPECT_EQ(Get16(cur, 4), 2u) << "two images";
    EXPECT_EQ(static_cast<uint8_t>(cur[6]), 16);
    EXPECT_EQ(Get16(cur, 10), 5u);
    EXPECT_EQ(Get16(cur, 12), 9u);
    // The second directory entry starts at 22, after the 6-byte header and one 16-byte entry. It
    // describes the 32-pixel image, so the hot spot 5, 9 becomes 10, 18 at offsets 26 and 28.
    EXPECT_EQ(static_cast<uint8_t>(cur[22]), 32);
    EXPECT_EQ(Get16(cur, 26), 10u) << "hot spot doubled";
    EXPECT_EQ(Get16(cur, 28), 18u);
    // Header, two 16-byte entries, then the images. Each has a 40-byte header, 8 bytes of palette
    // and two 1-bit planes with rows of 4 bytes: 48 + 2 * 64 = 176 and 48 + 2 * 128 = 304.
    EXPECT_EQ(cur.size(), 6u + 32 + 176 + 304);
}

TEST(Glyphconv, XcursorHeaderAndXBitmapHotSpot) {
    const std::string xcur = WriteXcursor(PointerImage::Blank());
    EXPECT_EQ(xcur.substr(0, 4), "Xcur");
    EXPECT_EQ(Get32(xcur, 12), 2u);
    // A 16-byte header, two 12-byte table entries, then per image a 36-byte chunk header and 4
    // bytes a pixel: 16 + 24 + 1060 + 4132 = 5232.
    EXPECT_EQ(xcur.size(), 16u + 24 + (36 + 16 * 16 * 4) + (36 + 32 * 32 * 4));
    const XBitmapPair pair = WriteXBitmapPair(PointerImage::Blank(), "arrow");
    EXPECT_NE(pair.source.find("#define arrow_x_hot 1"), std::string::npos);
    EXPECT_NE(pair.mask.find("arrow_mask_bits[]"), std::string::npos);
    EXPECT_EQ(IdentifierFor("dir/my-cursor.xbm"), "my_cursor");
    // A C identifier cannot begin with a digit, hence the prefix.
    EXPECT_EQ(IdentifierFor("3d.h"), "pointer_3d");
}

TEST(Glyphconv, TheSystemCompilerTakesTheHeader) {
    TemporaryDirectory dir;
    WriteWholeFile(dir / "arrow.h", WriteCHeader(DefaultImage(), "arrow"));
    WriteWholeFile(
        dir / "use.c",
        "#include \"arrow.h\"\n"
        "int main(void) { return arrow_shape[0] == 0x9FFF && arrow_HOT_X == 1 ? 0 : 1; }\n");
    // With -Werror any warning fails the build, so the header must be plain C89 as well as
    // correct.
    const std::string build = "cc -std=c89 -pedantic -Wall -Werror -o " + (dir / "use").string() +
                              " " + (dir / "use.c").string();
    // Asserted, since there is no program to run if the build fails. The program itself exits with
    // 0 only when the first shape word and the hot spot's x match.
    ASSERT_EQ(std::system(build.c_str()), 0);
    EXPECT_EQ(std::system((dir / "use").c_str()), 0);
}

}  // namespace
}  // namespace glyph
