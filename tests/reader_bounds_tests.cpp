// Hostile files cost every reader a bounded amount of work: each kind is refused (or
// read) with a one-line message, and the images decoded, the images kept and the values
// held are counted rather than timed.
#include <gtest/gtest.h>

#include "formats/c_source/c_header_reader.h"
#include "formats/png/png_chunks.h"
#include "formats/png/png_reader.h"
#include "formats/pointer_readers.h"
#include "formats/windows/windows_cursor_reader.h"
#include "formats/x11/x_cursor_readers.h"
#include "hostile_files.h"

namespace glyph {
namespace {

using namespace hostile;

// A message that quotes a file stays one short line, and shows nothing unprintable.
void ExpectOneShortLine(const std::string& message, const std::string& row) {
    // The limit covers the whole message, so a long quote anywhere in it fails; only the first 400
    // characters are printed then.
    EXPECT_LT(message.size(), 400u) << row << ": " << message.substr(0, 400);
    for (char c : message) {
        // isprint is undefined for most negative values, so a byte of 0x80 or more has to go
        // through unsigned char first. ASSERT leaves the helper at the first bad character instead
        // of reporting each one.
        ASSERT_TRUE(std::isprint(static_cast<unsigned char>(c)))
            << row << ": character " << static_cast<int>(static_cast<unsigned char>(c));
    }
}

// A 16 x 16 palette picture whose index 0 is transparent and index 1 white, with a
// white pixel at 3,2 and a text chunk: the transparency and the palette must reach the
// decoder, the text must not.
std::string PalettePngWithText() {
    std::string header;
    PutBig32(header, 16);
    PutBig32(header, 16);
    // Eight bits a pixel and colour type 3, a palette picture. The length is given because the
    // zero bytes would otherwise end the string early.
    header += std::string("\x08\x03\x00\x00\x00", 5);
    // Each row is a filter byte and 16 indices, so the white pixel at 3,2 is byte 2 * 17 + 1 + 3 =
    // 38. The rest stays at filter 0 and index 0.
    std::string rows(16 * 17, '\0');
    rows[2 * 17 + 1 + 3] = 1;
    // The palette has two entries, black and white, and the single transparency byte covers index
    // 0 only. An index without such a byte is opaque, which keeps index 1 solid white.
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
           PngChunk("tEXt", std::string("Comment\0hello", 13)) +
           PngChunk("PLTE", std::string("\0\0\0\xff\xff\xff", 6)) +
           PngChunk("tRNS", std::string("\0", 1)) + PngChunk("IDAT", Deflated(rows)) +
           PngChunk("IEND", "");
}

// The cost is written in the order images decoded, images kept, values held, chunks skipped: {0,
// 1, 0, 0} allows one image kept and none decoded.
struct Case {
    const char* name;
    std::string bytes;
    FileFormat format;
    CropMode crop = CropMode::None;
    std::optional<int> size;
    std::string expected;  // empty: reads; otherwise a piece of the refusal
    // The images decoded, the values held and the chunks skipped exactly; the images
    // kept at the most.
    ReadCost cost;
};

// The search moves on by one byte after a hit, so overlapping pieces would count too; a piece such
// as zTXt cannot overlap itself.
int CountOf(std::string_view bytes, std::string_view piece) {
    int count = 0;
    for (size_t at = bytes.find(piece); at != std::string_view::npos;
         at = bytes.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ReaderBounds, HostileFilesAreRefusedOrReadWithBoundedWork) {
    const std::string bigPng = TransparentPng(1024, 1024);
    const std::string smallPng = TransparentPng(16, 16);
    const std::string textPng = PngOfCompressedText(200 * 1024);
    // Counted from the bytes made, so the expected skips follow the helper. The check below keeps
    // a picture with hardly any text chunks from passing as proof.
    const int textChunks = CountOf(textPng, "zTXt");
    ASSERT_GT(textChunks, 10);
    // Messages name eight images and count the rest: 65535 - 8 = 65527 and 64 - 8 = 56. Entries
    // that share one PNG count as one kept image, while 65 separate ones are refused before any is
    // decoded. The 70000 empty PNG chunks and three more make 70003. A 1024 x 1024 bitmap at one
    // bit a pixel is 128 * 1024 bytes. Repeated is given a length in bytes: 10,000,000 over the 10
    // of one BASIC line is a million lines, as is 5,000,000 over the 5 of a dw line.
    const Case cases[] = {
        {"65535 entries of one 1024 x 1024 PNG declared 16 x 16",
         IconOfOneImage(65535, 16, bigPng),
         FileFormat::WindowsCursor,
         CropMode::None,
         std::nullopt,
         "a Windows icon with images 1024 x 1024 (PNG), 1024 x 1024 (PNG), 1024 x 1024 (PNG), "
         "1024 x 1024 (PNG), 1024 x 1024 (PNG), 1024 x 1024 (PNG), 1024 x 1024 (PNG), 1024 x "
         "1024 (PNG), and 65527 more; none is 16 x 16",
         {0, 1, 0, 0}},
        {"the same with a window: the one image decoded once",
         IconOfOneImage(65535, 16, bigPng),
         FileFormat::WindowsCursor,
         CropMode::Auto,
         std::nullopt,
         "",
         {1, 1, 0, 0}},
        {"the same by its size: every entry is one image",
         IconOfOneImage(65535, 16, bigPng),
         FileFormat::WindowsCursor,
         CropMode::Auto,
         1024,
         "",
         {1, 1, 0, 0}},
        {"65535 entries of one true 16 x 16 PNG",
         IconOfOneImage(65535, 16, smallPng),
         FileFormat::WindowsCursor,
         CropMode::None,
         std::nullopt,
         "",
         {1, 1, 0, 0}},
        {"64 separate 16 x 16 images are all compared",
         IconOfDistinctImages(64),
         FileFormat::WindowsCursor,
         CropMode::None,
         std::nullopt,
         "",
         {64, 64, 0, 0}},
        {"65 separate 16 x 16 images are too many",
         IconOfDistinctImages(65),
         FileFormat::WindowsCursor,
         CropMode::None,
         std::nullopt,
         "a Windows icon with 65 images of 16 x 16 to compare; glyphconv compares at most 64, of "
         "1024 x 1024 pixels in all",
         {0, 65, 0, 0}},
        {"a 16 x 16 PNG in an icon with compressed text",
         IconOfOneImage(1, 16, textPng),
         FileFormat::WindowsCursor,
         CropMode::None,
         std::nullopt,
         "",
         {1, 1, 0, textChunks}},
        {"a 16 x 16 PNG with compressed text",
         textPng,
         FileFormat::Png,
         CropMode::None,
         std::nullopt,
         "",
         {0, 0, 0, textChunks}},
        {"a PNG of 70000 empty pixel chunks",
         PngOf(16, 16, {}, Deflated(TransparentRows(16, 16)), 0, 70000),
         FileFormat::Png,
         CropMode::None,
         std::nullopt,
         "a PNG of 70003 chunks, more than any picture has",
         {0, 0, 0, 0}},
        {"a PNG whose pixel stream is padded with empty blocks",
         PngOf(16, 16, {}, PaddedDeflate(TransparentRows(16, 16), 100000)),
         FileFormat::Png,
         CropMode::None,
         std::nullopt,
         "bytes of pixel data, more than its picture can need)",
         {0, 0, 0, 0}},
        {"a PNG whose text chunk claims a gigabyte the file lacks",
         PngOfCutChunk(),
         FileFormat::Png,
         CropMode::None,
         std::nullopt,
         "a damaged PNG (its tEXt chunk of 1073741855 bytes runs past the end of the file)",
         {0, 0, 0, 0}},
        {"an animated cursor whose frame is that icon: no more work than the icon",
         AnimatedCursorOf(IconOfOneImage(65535, 16, bigPng), 2),
         FileFormat::AnimatedCursor,
         CropMode::None,
         std::nullopt,
         "a Windows icon with images 1024 x 1024 (PNG)",
         {0, 1, 0, 0}},
        {"an animated cursor of 70000 empty chunks",
         AnimatedCursorOf(IconOfOneImage(1, 16, smallPng), 1, 70000),
         FileFormat::AnimatedCursor,
         CropMode::None,
         std::nullopt,
         "a Windows animated cursor: more than 65,536 chunks",
         {0, 0, 0, 0}},
        {"an Xcursor file of 65 sizes",
         XcursorOfImages(65, 1),
         FileFormat::Xcursor,
         CropMode::None,
         std::nullopt,
         "an Xcursor file of more than 64 sizes, which no cursor has",
         {0, 0, 0, 0}},
        {"an Xcursor file of 64 sizes names 8 of them",
         XcursorOfImages(64, 1),
         FileFormat::Xcursor,
         CropMode::None,
         std::nullopt,
         "an Xcursor file with images 1 x 1, 1 x 1, 1 x 1, 1 x 1, 1 x 1, 1 x 1, 1 x 1, 1 x 1, and "
         "56 more; none is 16 x 16",
         {0, 1, 0, 0}},
        {"an Xcursor image listed 100000 times",
         XcursorOfOneImageListed(100000),
         FileFormat::Xcursor,
         CropMode::None,
         std::nullopt,
         "",
         {1, 1, 0, 0}},
        {"an X bitmap declared 1048576 x 1048576",
         XBitmapDeclaring(1048576, 1048576, 1 << 20),
         FileFormat::XBitmap,
         CropMode::None,
         std::nullopt,
         "an X bitmap of 1048576 x 1048576 pixels, which no pointer is",
         {0, 0, 0, 0}},
        {"an X bitmap of 1024 x 1024 keeps its bits only",
         XBitmapOfZeros(1024, 1024),
         FileFormat::XBitmap,
         CropMode::At,
         std::nullopt,
         "",
         {0, 0, 128 * 1024, 0}},
        // A listing keeps the words a pointer needs and counts the rest, however many.
        {"a million BASIC DATA lines",
         Repeated("10 DATA 0\n", 10'000'000),
         FileFormat::WordListing,
         CropMode::None,
         std::nullopt,
         "a listing of 1000000 words; a pointer is 32",
         {0, 0, 37, 0}},
        {"a million dw lines",
         Repeated("dw 0\n", 5'000'000),
         FileFormat::WordListing,
         CropMode::None,
         std::nullopt,
         "a listing of 1000000 words; a pointer is 32",
         {0, 0, 37, 0}},
        {"a million dw on one line",
         Repeated("dw ", 3'000'000),
         FileFormat::WordListing,
         CropMode::None,
         std::nullopt,
         "\"dw\" in its list is not a 16-bit number",
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A fresh count for each case keeps one read's work out of the next one's numbers. The
        // options hold only a pointer to it, so it must live through ReadAs.
        ReadCost cost;
        ImportOptions options;
        options.crop = c.crop;
        options.size = c.size;
        options.cost = &cost;
        const ReadResult read = ReadAs(c.format, c.bytes, "f", options);
        if (c.expected.empty()) {
            EXPECT_TRUE(read.image) << c.name << ": " << read.error;
        } else {
            EXPECT_FALSE(read.image) << c.name;
            // Only a piece is searched for, since other text can stand around it. A refused file
            // still has its cost checked below: a refusal that came after needless decoding fails
            // too.
            EXPECT_NE(read.error.find(c.expected), std::string::npos)
                << c.name << ": " << read.error.substr(0, 400);
            ExpectOneShortLine(read.error, c.name);
        }
        EXPECT_EQ(cost.imagesDecoded, c.cost.imagesDecoded) << c.name;
        // The kept images may stay below the row's number but not pass it; the other three counts
        // must match exactly.
        EXPECT_LE(cost.imagesKept, c.cost.imagesKept) << c.name;
        EXPECT_EQ(cost.valuesKept, c.cost.valuesKept) << c.name;
        EXPECT_EQ(cost.chunksSkipped, c.cost.chunksSkipped) << c.name;
    }
}

TEST(ReaderBounds, TheEditorsLoadSeesAnIconOfLargeImagesAsTooLarge) {
    // The entries declare 16 x 16 but their PNG is 1024 x 1024. With default options the result
    // must carry the tooLarge flag, whatever its message says.
    const ReadResult read = ReadAs(FileFormat::WindowsCursor,
                                   IconOfOneImage(65535, 16, TransparentPng(1024, 1024)), "f", {});
    EXPECT_TRUE(read.tooLarge) << read.error;
}

TEST(ReaderBounds, PngDecodingKeepsWhatPixelsNeedAndSkipsText) {
    ReadCost cost;
    ImportOptions options;
    options.cost = &cost;
    const ReadResult read = ReadPngPointer(PalettePngWithText(), "p.png", options);
    ASSERT_TRUE(read.image) << read.error;
    // The picture holds only transparent and pure white pixels, and each has a pen of its own, so
    // none needs approximating.
    EXPECT_EQ(read.approximated, 0);
    EXPECT_EQ(cost.chunksSkipped, 1);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Losing tRNS would make index 0 opaque black, and the other 255 pixels would no
            // longer be UNCHANGED; losing PLTE would leave the white pixel without a colour.
            EXPECT_EQ(read.image->At(x, y), x == 3 && y == 2 ? Pen::White : Pen::Unchanged)
                << x << "," << y;
        }
    }
    // Chunks that cannot be read whole are handed on as they are, for the decoder to
    // judge: here a text chunk goes, and the cut-short pixel chunk behind it stays.
    const std::string png = TransparentPng(16, 16);
    // 33 is the 8-byte signature plus the 25 bytes of IHDR (length 4, type 4, data 13, checksum
    // 4). The text chunk goes in right behind it, followed by only the first 20 bytes of the next
    // chunk.
    const std::string cut = png.substr(0, 33) + PngChunk("tEXt", "a") + png.substr(33, 20);
    const NeededPngChunks needed = PngWithoutUnneededChunks(cut);
    ASSERT_TRUE(needed.bytes);
    // 33 + 20 = 53: the inserted chunk is gone, and the cut-off tail is kept byte for byte.
    EXPECT_EQ(*needed.bytes, png.substr(0, 53));
    EXPECT_EQ(needed.unneeded, 1);
}

TEST(ReaderBounds, MessagesQuoteAShortLineOfTheFile) {
    struct Quote {
        const char* name;
        FileFormat format;
        std::string bytes;
        std::string expected;
    };
    // Far longer than the 400 characters ExpectOneShortLine allows, so a message that repeats the
    // name whole fails.
    const std::string longName(100000, 'n');
    // The bad number is a 0 and 100000 nines; its quote keeps 20 characters, the 0 and 19 nines,
    // and ends in dots. An unprintable byte shows as a question mark. 100000 tokens pass the limit
    // of 65536, so the reader has to give up there.
    const Quote quotes[] = {
        {"a bitmap's long bad number", FileFormat::XBitmap,
         "#define a_width 1\n#define a_height 1\nstatic char a_bits[] = {0" +
             std::string(100000, '9') + "};",
         "f: an X bitmap: line 3: expected a number, found \"0" + std::string(19, '9') + "...\""},
        {"a bitmap's unprintable value", FileFormat::XBitmap,
         "#define a_width 1\n#define a_height 1\nstatic char a_bits[] = {\x1b};",
         "f: an X bitmap: line 3: expected a number, found \"?\""},
        {"a bitmap's long define", FileFormat::XBitmap, "#define " + longName + "_width\n",
         "has no number"},
        {"a header's long hot spot name", FileFormat::CHeader,
         "#define " + longName + "_HOT_X 99\n", "must be a number from 0 to 15"},
        {"a header of endless tokens", FileFormat::CHeader, CSourceOfTokens(100000),
         "f:3: no { ... } list of words in the first 65536 tokens"},
        {"a bitmap of endless tokens", FileFormat::XBitmap,
         "#define a_width 1\n#define a_height 1\n" + std::string(100000, ';'),
         "f: an X bitmap: line 3: no { ... } list of bits in the first 65536 tokens"},
    };
    for (const Quote& q : quotes) {
        const ReadResult read = ReadAs(q.format, q.bytes, "f", {});
        EXPECT_FALSE(read.image) << q.name;
        EXPECT_NE(read.error.find(q.expected), std::string::npos)
            << q.name << ": " << read.error.substr(0, 400);
        // Some rows expect only a fragment of the text, so this is what limits the whole message
        // for them.
        ExpectOneShortLine(read.error, q.name);
    }
}

}  // namespace
}  // namespace glyph
