// glyphconv's importers: Windows cursors of every depth, X bitmaps, Xcursor files and
// PNG pictures, and the window and the approximation rules.
#include <gtest/gtest.h>

#include <functional>

#include "formats/c_source/c_header_reader.h"
#include "formats/c_source/c_header_writer.h"
#include "formats/c_source/sdl_export.h"
#include "formats/png/picture_export.h"
#include "formats/png/png_pointer_note.h"
#include "formats/png/png_reader.h"
#include "formats/pointer_readers.h"
#include "formats/registry.h"
#include "formats/windows/windows_cursor_reader.h"
#include "formats/windows/windows_cursor_writer.h"
#include "formats/x11/x_cursor_readers.h"
#include "formats/x11/x_cursor_writers.h"
#include "glyphconv/read_advice_words.h"
#include "model/little_endian.h"
#include "model/pointer_shape.h"

namespace glyph {
namespace {

// Channels run from 0 to 255. Alpha has a second use in these tests: white with alpha 1 marks an
// inverting pixel, which BitmapImage turns into mask bits.
struct Rgba {
    unsigned r, g, b, a;
};

// A picture as a function of the pixel, for building files of any size and depth.
using Picture = std::function<Rgba(int x, int y)>;

// Returned by value, so a test can move the hot spot of its copy without touching what other tests
// see.
PointerImage DefaultGlyph() {
    PointerShape shape;
    shape.LoadDefaultShape();
    return shape.image;
}

// One BITMAPINFOHEADER cursor image. Pixels with alpha 0 are transparent (AND bit set,
// XOR black); for depths below 32 any other pixel is opaque in its colour, and the
// colour 0xFFFFFF with alpha 1 stands for an inverting pixel (AND set, XOR white).
std::string BitmapImage(int size, int bits, const Picture& picture) {
    // Filled only for depths up to 8, in the order in which colours first appear from the top
    // left.
    std::vector<uint32_t> palette;
    // Gives 00RRGGBB. A transparent pixel becomes 0 whatever its colour channels hold, because
    // with the AND bit set any other XOR value would change the screen. Transparent and black thus
    // share one palette entry, which lets the arrow fit into 1 bit per pixel.
    auto xorColour = [&](const Rgba& p) -> uint32_t {
        if (p.a == 0) {
            return 0;
        }
        return p.r << 16 | p.g << 8 | p.b;
    };
    if (bits <= 8) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const uint32_t colour = xorColour(picture(x, y));
                if (std::find(palette.begin(), palette.end(), colour) == palette.end()) {
                    palette.push_back(colour);
                }
            }
        }
        // The table must have 2 to the power of bits entries, so unused ones are filled with
        // black. The picture may have no more distinct colours than that: at 1 bit a third colour
        // would be cut off here, and its pixels would find no index.
        palette.resize(size_t{1} << bits, 0);
    }
    std::string image;
    Put32(image, 40);
    Put32(image, static_cast<uint32_t>(size));
    // The header gives twice the height because the colour rows and the AND mask rows are counted
    // together.
    Put32(image, static_cast<uint32_t>(size * 2));
    Put16(image, 1);
    Put16(image, static_cast<uint32_t>(bits));
    // The six remaining header fields, compression and the number of colours used among them. Zero
    // means uncompressed and a full palette, which is why the palette was padded above.
    for (int i = 0; i < 6; ++i) {
        Put32(image, 0);
    }
    for (uint32_t colour : palette) {
        // Written low byte first, 00RRGGBB comes out as blue, green, red, 0, the order a bitmap
        // palette needs.
        Put32(image, colour);
    }
    // Rows are rounded up to whole groups of 4 bytes. At 16 pixels and 1 bit, (16 + 31) / 32 * 4 =
    // 4 bytes, of which 2 are used; at 24 bits, (384 + 31) / 32 * 4 = 48.
    const size_t xorRow = (static_cast<size_t>(size * bits) + 31) / 32 * 4;
    const size_t andRow = (static_cast<size_t>(size) + 31) / 32 * 4;
    // Bitmap rows are stored from the bottom up, the mask rows below as well.
    for (int y = size - 1; y >= 0; --y) {
        std::string row(xorRow, '\0');
        for (int x = 0; x < size; ++x) {
            const Rgba p = picture(x, y);
            const uint32_t colour = xorColour(p);
            if (bits <= 8) {
                const auto index = static_cast<uint32_t>(
                    std::find(palette.begin(), palette.end(), colour) - palette.begin());
                // The leftmost pixel takes the highest bits of its byte. At 4 bits, pixel 2 starts
                // at bit 8 and is shifted by 8 - 4 - 0 = 4 into the upper half of byte 1; pixel 3
                // starts at bit 12 and is shifted by 0 into the lower half.
                const size_t bit = static_cast<size_t>(x * bits);
                row[bit / 8] = static_cast<char>(static_cast<uint8_t>(row[bit / 8]) |
                                                 index << (8 - bits - bit % 8));
            } else {
                // Three or four whole bytes a pixel, blue first. Only 32-bit pixels have room for
                // the alpha; at 24 bits transparency is carried by the mask alone.
                const size_t at = static_cast<size_t>(x * bits / 8);
                row[at] = static_cast<char>(colour & 0xFF);
                row[at + 1] = static_cast<char>((colour >> 8) & 0xFF);
                row[at + 2] = static_cast<char>(colour >> 16);
                if (bits == 32) {
                    row[at + 3] = static_cast<char>(p.a);
                }
            }
        }
        image += row;
    }
    for (int y = size - 1; y >= 0; --y) {
        std::string row(andRow, '\0');
        for (int x = 0; x < size; ++x) {
            const Rgba p = picture(x, y);
            // Both special alphas set the mask bit. What tells them apart is the XOR colour: black
            // leaves the screen as it is, white inverts it.
            if (p.a <= 1) {
                // Pixel 0 is the top bit: x = 9 sets 0x40 in byte 1.
                row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
            }
        }
        image += row;
    }
    return image;
}

// Rows go in from the top, unlike in BitmapImage. A PNG has no AND mask, so alpha 1 would be just
// a nearly clear pixel here and not an inverting one; pictures for this function should hold no
// such marks.
std::string PngImage(int size, const Picture& picture) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgba p = picture(x, y);
            pixels.insert(pixels.end(), {static_cast<uint8_t>(p.r), static_cast<uint8_t>(p.g),
                                         static_cast<uint8_t>(p.b), static_cast<uint8_t>(p.a)});
        }
    }
    std::string error;
    return RgbaPng(pixels, size, size, error);
}

// One square picture and its directory data. The data is a complete BitmapImage or PngImage
// result, and the hot spot counts in that picture's own pixels.
struct CursorImage {
    int size;
    std::string data;
    int hotX, hotY;
};

std::string CursorFile(const std::vector<CursorImage>& images) {
    std::string file;
    Put16(file, 0);
    // Type 2 says cursor; an icon file has 1 in this place.
    Put16(file, 2);
    Put16(file, static_cast<uint32_t>(images.size()));
    // The first picture follows the 6-byte header and a 16-byte entry for each image: with two
    // images it starts at 6 + 32 = 38, and the second at 38 plus the length of the first.
    size_t offset = 6 + 16 * images.size();
    for (const CursorImage& image : images) {
        // Width and height have one byte each. A size of 256 would be cut to 0, which is how the
        // format writes 256.
        file.push_back(static_cast<char>(image.size));
        file.push_back(static_cast<char>(image.size));
        file.push_back(0);
        file.push_back(0);
        // In a cursor's entry these two words hold the hot spot, where an icon's hold the planes
        // and the bit depth.
        Put16(file, static_cast<uint32_t>(image.hotX));
        Put16(file, static_cast<uint32_t>(image.hotY));
        Put32(file, static_cast<uint32_t>(image.data.size()));
        Put32(file, static_cast<uint32_t>(offset));
        offset += image.data.size();
    }
    // The pictures must follow in the order of the entries, since the offsets were added up in
    // that order.
    for (const CursorImage& image : images) {
        file += image.data;
    }
    return file;
}

// The default arrow as RGBA: transparent, black, white, and (alpha 1, white) inverted.
Rgba ArrowPixel(int x, int y) {
    const PointerImage arrow = DefaultGlyph();
    // Anything right of or below the arrow is clear, so the function can fill pictures larger than
    // 16 x 16. Negative coordinates are not caught; a caller that shifts the arrow has to test for
    // them first.
    if (x >= 16 || y >= 16) {
        return {0, 0, 0, 0};
    }
    switch (arrow.At(x, y)) {
        case Pen::Black:
            return {0, 0, 0, 255};
        case Pen::White:
            return {255, 255, 255, 255};
        case Pen::Inverted:
            return {255, 255, 255, 1};
        // Unchanged leaves the switch and gets the same clear pixel as the area outside the arrow.
        case Pen::Unchanged:
            break;
    }
    return {0, 0, 0, 0};
}

// The arrow without its INVERTED pixels, for formats whose pixels have no inverting pen.
Rgba PlainArrowPixel(int x, int y) {
    const Rgba p = ArrowPixel(x, y);
    // Black is chosen to agree with PlainArrow, the image that files built from these pixels are
    // compared with.
    return p.a == 1 ? Rgba{0, 0, 0, 255} : p;
}

PointerImage PlainArrow() {
    return WithoutInverted(DefaultGlyph(), InvertPolicy::Black)->image;
}

TEST(GlyphconvImport, WindowsCursorsOfEveryDepthReadExactly) {
    struct Case {
        const char* name;
        std::string file;
        PointerImage expected;
    };
    const Picture arrow = ArrowPixel;
    const Picture plain = PlainArrowPixel;
    // A 32-bit image with an alpha channel has no inverting pixels: Windows draws it by
    // alpha, so its arrow is the plain one.
    auto opaque = [](int x, int y) {
        const Rgba p = PlainArrowPixel(x, y);
        return p.a == 0 ? Rgba{0, 0, 0, 0} : p;
    };
    // The hot spot 1,1 in the 16 x 16 entries is the default shape's own, so whole images can be
    // compared. In the row with two sizes the 32 x 32 picture stands first and has another hot
    // spot, so a reader that simply took the first entry would fail.
    const Case cases[] = {
        {"1-bit", CursorFile({{16, BitmapImage(16, 1, arrow), 1, 1}}), DefaultGlyph()},
        {"4-bit", CursorFile({{16, BitmapImage(16, 4, arrow), 1, 1}}), DefaultGlyph()},
        {"8-bit", CursorFile({{16, BitmapImage(16, 8, arrow), 1, 1}}), DefaultGlyph()},
        {"24-bit", CursorFile({{16, BitmapImage(16, 24, arrow), 1, 1}}), DefaultGlyph()},
        {"32-bit with alpha", CursorFile({{16, BitmapImage(16, 32, opaque), 1, 1}}), PlainArrow()},
        {"PNG entry", CursorFile({{16, PngImage(16, plain), 1, 1}}), PlainArrow()},
        {"16 x 16 beside 32 x 32",
         CursorFile({{32, BitmapImage(32, 1, arrow), 2, 2}, {16, BitmapImage(16, 4, arrow), 1, 1}}),
         DefaultGlyph()},
        {"glyphconv's own", WriteWindowsCursor(DefaultGlyph()), DefaultGlyph()},
    };
    for (const Case& c : cases) {
        const ReadResult read = ReadWindowsCursor(c.file, "a.cur", {});
        ASSERT_TRUE(read.image) << c.name << ": " << read.error;
        EXPECT_EQ(*read.image, c.expected) << c.name;
        // A pixel that matches a pen exactly is not counted, so zero shows that nothing was
        // rounded on the way.
        EXPECT_EQ(read.approximated, 0) << c.name;
    }
}

TEST(GlyphconvImport, PixelsThatAreNotPensAreCountedOrRefused) {
    // Grey, half-transparent and a colour: three pixels no pen is exactly.
    auto shaded = [](int x, int y) {
        // The test for x < 3 also keeps the index into the three-element array in range. The rest
        // of the picture is the plain arrow, which adds nothing to the count.
        if (y == 0 && x < 3) {
            return std::array{Rgba{128, 128, 128, 255}, Rgba{0, 0, 0, 100},
                              Rgba{200, 30, 30, 255}}[static_cast<size_t>(x)];
        }
        return PlainArrowPixel(x, y);
    };
    const std::string file = CursorFile({{16, BitmapImage(16, 32, shaded), 1, 1}});
    const ReadResult read = ReadWindowsCursor(file, "a.cur", {});
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_EQ(read.approximated, 3);
    // 128 lies just above the middle of 0 to 255 and alpha 100 below it. The channels 200, 30 and
    // 30 average about 87, on the black side.
    EXPECT_EQ(read.image->At(0, 0), Pen::White) << "grey 128 is nearer white";
    EXPECT_EQ(read.image->At(1, 0), Pen::Unchanged) << "alpha 100 is below half";
    EXPECT_EQ(read.image->At(2, 0), Pen::Black) << "dark red is nearer black";
    ImportOptions strict;
    // Strict reading turns the same count of 3 from a note beside the image into an error without
    // an image.
    strict.strict = true;
    const ReadResult refused = ReadWindowsCursor(file, "a.cur", strict);
    EXPECT_FALSE(refused.image);
    EXPECT_NE(refused.error.find("3 pixels are not exactly one of the four pens"),
              std::string::npos)
        << refused.error;
}

TEST(GlyphconvImport, LargerPicturesNeedAWindowAndNeverScale) {
    // The arrow drawn at 8,4 of a 32 x 32 cursor, hot spot on its tip.
    auto shifted = [](int x, int y) {
        // The comparison comes first, so ArrowPixel never gets a negative coordinate.
        return x >= 8 && y >= 4 ? ArrowPixel(x - 8, y - 4) : Rgba{0, 0, 0, 0};
    };
    // The hot spot 9,5 is the drawing's corner 8,4 plus the arrow's own 1,1, so the window at 8,4
    // must give 1,1 back.
    const std::string file = CursorFile({{32, BitmapImage(32, 4, shifted), 9, 5}});
    struct Case {
        const char* name;
        CropMode crop;
        int x, y;
        std::optional<HotSpot> hotSpot;
        // Three kinds of value: empty wants the arrow itself, "-" wants only that some image is
        // read, and other text must occur in the error.
        std::string error;  // empty: reads the arrow, from column `shift` on
        int shift = 0;
    };
    // A window at 17 would need columns 17 to 32, and the picture ends at 31. A window at 10,4
    // loses the file's hot spot, whose x is 9; the last row gives a hot spot with the options, so
    // the file's own is no longer needed and the same window is accepted.
    const Case cases[] = {
        {"no window",
         CropMode::None,
         0,
         0,
         {},
         "a.cur: a Windows cursor with images 32 x 32 (4-bit); none is 16 x 16: scale one down "
         "with --fit, or take a 16 x 16 window with --crop X,Y or --crop auto (--size N picks "
         "the image)"},
        {"named window", CropMode::At, 8, 4, {}, ""},
        {"window past the edge", CropMode::At, 17, 0, {}, "reaches outside the picture"},
        {"window that leaves out the hot spot",
         CropMode::At,
         10,
         4,
         {},
         "its hot spot 9,5 lies outside the window at 10,4"},
        {"the same with a hot spot given", CropMode::At, 10, 4, HotSpot{0, 0}, "-"},
    };
    for (const Case& c : cases) {
        ImportOptions options;
        options.crop = c.crop;
        options.cropX = c.x;
        options.cropY = c.y;
        options.hotSpot = c.hotSpot;
        const ReadResult read = ReadWindowsCursor(file, "a.cur", options);
        if (c.error.empty()) {
            ASSERT_TRUE(read.image) << c.name << ": " << read.error;
            const PointerImage arrow = DefaultGlyph();
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x + c.shift < 16; ++x) {
                    EXPECT_EQ(read.image->At(x, y), arrow.At(x + c.shift, y))
                        << c.name << " at " << x << "," << y;
                }
            }
            EXPECT_EQ(read.image->hotSpot.x, 1 - c.shift) << c.name;
            EXPECT_EQ(read.image->hotSpot.y, 1) << c.name;
        } else if (c.error == "-") {
            EXPECT_TRUE(read.image) << c.name << ": " << read.error;
        } else {
            EXPECT_FALSE(read.image) << c.name;
            // The text is compared as ErrorInWords gives it, with the command line's option names
            // in it.
            EXPECT_NE(ErrorInWords(read).find(c.error), std::string::npos)
                << c.name << ": " << ErrorInWords(read);
        }
    }
    // Two marks 20 pixels apart fit no window.
    auto spread = [](int x, int y) {
        // Columns 0 to 20 are 21 pixels, more than the 16 a window holds, so no position can take
        // both marks.
        return (x == 0 || x == 20) && y == 0 ? Rgba{0, 0, 0, 255} : Rgba{0, 0, 0, 0};
    };
    ImportOptions automatic;
    automatic.crop = CropMode::Auto;
    const ReadResult wide =
        ReadWindowsCursor(CursorFile({{32, BitmapImage(32, 1, spread), 0, 0}}), "w.cur", automatic);
    EXPECT_FALSE(wide.image);
    EXPECT_NE(wide.error.find("span 21 x 1"), std::string::npos) << wide.error;
}

TEST(GlyphconvImport, TheAutomaticWindowMovesThePointerLeast) {
    struct Case {
        const char* name;
        int left, top, right, bottom;  // a black rectangle in a 32 x 32 picture
        int hotX, hotY;
        int windowX, windowY;
    };
    // The expected window starts at the smallest position that still reaches the far edge of
    // rectangle and hot spot together. In the middle case the right edge is 20, so x is 20 - 15 =
    // 5, and the bottom edge 12 needs no move, so y is 0. In the last row the hot spot at 20 lies
    // further right than the rectangle, and it gives 5 in the same way.
    const Case cases[] = {
        // Its first column is transparent; a window at 1,0 would move the hot spot.
        {"drawn in the top left", 1, 0, 10, 12, 1, 0, 0, 0},
        {"in the middle", 8, 4, 20, 12, 9, 5, 5, 0},
        {"in the bottom right", 20, 20, 30, 30, 20, 20, 15, 15},
        {"the hot spot widens it", 6, 2, 10, 6, 20, 3, 5, 0},
    };
    for (const Case& c : cases) {
        auto picture = [&c](int x, int y) {
            // All four edges belong to the rectangle.
            const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
            return inside ? Rgba{0, 0, 0, 255} : Rgba{0, 0, 0, 0};
        };
        ImportOptions automatic;
        automatic.crop = CropMode::Auto;
        const ReadResult read = ReadWindowsCursor(
            CursorFile({{32, BitmapImage(32, 1, picture), c.hotX, c.hotY}}), "a.cur", automatic);
        ASSERT_TRUE(read.image) << c.name << ": " << read.error;
        // The window's corner is taken off each coordinate: in the middle case 9 - 5 = 4 and 5 - 0
        // = 5.
        EXPECT_EQ(read.image->hotSpot.x, c.hotX - c.windowX) << c.name;
        EXPECT_EQ(read.image->hotSpot.y, c.hotY - c.windowY) << c.name;
        EXPECT_EQ(read.image->At(c.left - c.windowX, c.top - c.windowY), Pen::Black) << c.name;
        // The space at the end closes the number, so a window at 5,0 cannot be matched by a longer
        // y that begins with the same digit.
        const std::string took = "took the 16 x 16 window at " + std::to_string(c.windowX) + "," +
                                 std::to_string(c.windowY) + " ";
        ASSERT_FALSE(read.warnings.empty()) << c.name;
        EXPECT_NE(read.warnings[0].text.find(took), std::string::npos)
            << c.name << ": " << read.warnings[0].text;
    }
}

// --fit weighs the pens each new pixel covers: a pointer drawn with doubled pixels
// comes back exactly; a 1.5 times larger one is counted, its hot spot scaled with it;
// an edge on a whole new pixel stays sharp and exact.
TEST(GlyphconvImport, FitScalesALargerPictureDownByArea) {
    const PointerImage arrow = WithoutInverted(DefaultGlyph(), InvertPolicy::Black)->image;
    ImportOptions fit;
    fit.fit = true;
    // The Xcursor file holds a 16 x 16 and a 32 x 32 image. Without a size the small one would fit
    // as it is, and no scaling would be tested.
    fit.size = 32;
    const ReadResult doubled = ReadXcursor(WriteXcursor(arrow), "a.xcur", fit);
    ASSERT_TRUE(doubled.image) << doubled.error;
    EXPECT_EQ(*doubled.image, arrow);
    EXPECT_EQ(doubled.approximated, 0);
    ASSERT_FALSE(doubled.warnings.empty());
    EXPECT_EQ(WarningInWords(doubled.warnings[0]),
              "a.xcur: scaled the 32 x 32 picture down to 16 x 16 (--fit)");

    // Integer division repeats every other pixel: columns 0, 1, 2, 3 show arrow columns 0, 0, 1,
    // 2, and column 23 shows 15, so 24 columns hold the whole arrow.
    auto stretched = [&](int x, int y) { return ArrowPixel(x * 2 / 3, y * 2 / 3); };
    const ReadResult larger =
        ReadWindowsCursor(CursorFile({{24, BitmapImage(24, 32, stretched), 3, 3}}), "b.cur", fit);
    EXPECT_FALSE(larger.image) << "--size 32 names no image of the file";
    // The size chosen for the Xcursor file has to be cleared first, because this file's only image
    // is 24 x 24.
    fit.size.reset();
    const ReadResult scaled =
        ReadWindowsCursor(CursorFile({{24, BitmapImage(24, 32, stretched), 3, 3}}), "b.cur", fit);
    ASSERT_TRUE(scaled.image) << scaled.error;
    // A new pixel covers 1.5 old ones each way, so some mix two pens and count as approximated.
    // The hot spot becomes 3 * 16 / 24 = 2.
    EXPECT_GT(scaled.approximated, 0);
    EXPECT_EQ(scaled.image->hotSpot.x, 2);
    EXPECT_EQ(scaled.image->hotSpot.y, 2);

    // Two old rows make one new row. The edge at 16 falls between new row 7, made of 14 and 15,
    // and new row 8, made of 16 and 17, so no new pixel mixes pens.
    auto band = [](int, int y) { return y < 16 ? Rgba{0, 0, 0, 255} : Rgba{0, 0, 0, 0}; };
    const ReadResult wide =
        ReadWindowsCursor(CursorFile({{32, BitmapImage(32, 1, band), 0, 0}}), "c.cur", fit);
    ASSERT_TRUE(wide.image) << wide.error;
    EXPECT_EQ(wide.image->At(15, 7), Pen::Black);
    EXPECT_EQ(wide.image->At(0, 8), Pen::Unchanged);
    EXPECT_EQ(wide.approximated, 0);
}

TEST(GlyphconvImport, HotSpotsOutsideThePictureAreErrors) {
    // Valid coordinates are 0 to 15, so 16 is the first one outside, tried on each axis alone. 300
    // does not fit a byte, and the message must show it unshortened.
    for (const auto& [x, y] : {std::pair{40, 300}, std::pair{16, 0}, std::pair{0, 16}}) {
        const std::string file = CursorFile({{16, BitmapImage(16, 1, ArrowPixel), x, y}});
        const ReadResult read = ReadWindowsCursor(file, "a.cur", {});
        EXPECT_FALSE(read.image) << x << "," << y;
        EXPECT_NE(read.error.find("hot spot " + std::to_string(x) + "," + std::to_string(y) +
                                  " lies outside the picture"),
                  std::string::npos)
            << read.error;
    }
}

TEST(GlyphconvImport, XBitmapPairsMapOntoThreePens) {
    PointerImage arrow = PlainArrow();
    // Unequal coordinates, so a reader or writer that swaps x and y is noticed.
    arrow.hotSpot.x = 3;
    arrow.hotSpot.y = 9;
    const XBitmapPair pair = WriteXBitmapPair(arrow, "arrow");
    ImportOptions withMask;
    // The mask goes in through the options as bytes with a name, since the reader is handed
    // contents and not a path.
    withMask.maskBytes = pair.mask;
    withMask.maskName = "arrow_mask.xbm";
    const ReadResult read = ReadXBitmap(pair.source, "arrow.xbm", withMask);
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_EQ(*read.image, arrow);
    EXPECT_EQ(read.approximated, 0);
    EXPECT_TRUE(read.warnings.empty());

    // Without its mask every pixel shows, and the reader says so.
    const ReadResult alone = ReadXBitmap(pair.source, "arrow.xbm", {});
    ASSERT_TRUE(alone.image);
    EXPECT_EQ(alone.image->At(0, 15), Pen::White);
    EXPECT_EQ(alone.image->At(1, 1), Pen::Black);
    ASSERT_EQ(alone.warnings.size(), 1u);
    EXPECT_NE(alone.warnings[0].text.find("no mask found"), std::string::npos);

    // The X10 form (16-bit words), comments, no hot spot: the middle, as xsetroot takes.
    const ReadResult x10 = ReadXBitmap(
        "/* made by hand */\n#define dot_width 16\n#define dot_height 2\n"
        "static short dot_bits[] = { 0x8001, /* 0x1234, */ 0x0000 };\n",
        "dot", {});
    ASSERT_TRUE(x10.image) << x10.error;
    // In an X bitmap the lowest bit is the leftmost pixel, so 0x8001 sets columns 0 and 15. The
    // 0x1234 inside the comment must be skipped, or there would be three words for two rows.
    EXPECT_EQ(x10.image->At(0, 0), Pen::Black);
    EXPECT_EQ(x10.image->At(15, 0), Pen::Black);
    EXPECT_EQ(x10.image->At(1, 1), Pen::White);
    EXPECT_EQ(x10.image->At(0, 2), Pen::Unchanged) << "below the 2-row picture";
    // Half of 16 and half of 2.
    EXPECT_EQ(x10.image->hotSpot.x, 8);
    EXPECT_EQ(x10.image->hotSpot.y, 1);

    struct Case {
        const char* text;
        std::string error;
    };
    // 0x100 is 256, one more than 8 bits hold. An 8 x 2 bitmap needs one byte for each row, so a
    // single value is too few. The third text lacks its height.
    const Case faults[] = {
        {"#define a_width 8\n#define a_height 1\nstatic char a_bits[] = { 0x100 };",
         "a: an X bitmap: line 3: 0x100 does not fit 8 bits"},
        {"#define a_width 8\n#define a_height 2\nstatic char a_bits[] = { 0x01 };",
         "a: an X bitmap: line 3: 1 values where a 8 x 2 bitmap has 2"},
        {"#define a_width 8\nstatic char a_bits[] = { 0x01 };",
         "a: an X bitmap: no _width and _height defines"},
    };
    for (const Case& c : faults) {
        EXPECT_EQ(ReadXBitmap(c.text, "a", {}).error, c.error) << c.text;
    }
}

TEST(GlyphconvImport, XcursorFilesThresholdedAndCounted) {
    PointerImage arrow = PlainArrow();
    arrow.hotSpot.x = 4;
    arrow.hotSpot.y = 2;
    std::string file = WriteXcursor(arrow);
    const ReadResult read = ReadXcursor(file, "arrow", {});
    ASSERT_TRUE(read.image) << read.error;
    EXPECT_EQ(*read.image, arrow) << "the 16 x 16 image of the two";
    EXPECT_EQ(read.approximated, 0);

    // A premultiplied half-transparent white pixel in the 16 x 16 image: counted.
    const size_t firstPixel = 16 + 24 + 36;
    // The offset is 76: a 16-byte file header, two table entries of 12 bytes, and the 36-byte
    // header of the first image. It holds only while WriteXcursor writes exactly two images with
    // the 16 x 16 one first. Colour 0x80 under alpha 0x80 divides out to full white.
    file.replace(firstPixel, 4, "\x80\x80\x80\x80", 4);
    const ReadResult shaded = ReadXcursor(file, "arrow", {});
    ASSERT_TRUE(shaded.image);
    EXPECT_EQ(shaded.approximated, 1);
    EXPECT_EQ(shaded.image->At(0, 0), Pen::White) << "alpha 128 and straight white";

    ImportOptions large;
    large.size = 32;
    EXPECT_NE(ErrorInWords(ReadXcursor(file, "arrow", large)).find("down with --fit"),
              std::string::npos);
    // The size stays 32 from the step before, and the window is the top left corner. Pixel 2,2 of
    // the doubled image comes from 2 / 2 = 1 on each axis; the pixel altered above belongs to the
    // other image.
    large.crop = CropMode::At;
    const ReadResult corner = ReadXcursor(file, "arrow", large);
    ASSERT_TRUE(corner.image) << corner.error;
    EXPECT_EQ(corner.image->At(2, 2), arrow.At(1, 1)) << "pixels doubled in the 32 image";
}

TEST(GlyphconvImport, PngRoundTripsWithItsInvertedColour) {
    std::string error;
    const std::string png = PointerPng(DefaultGlyph(), 1, error);
    const ReadResult read = ReadPngPointer(png, "a.png", {});
    ASSERT_TRUE(read.image) << read.error;
    PointerImage expected = DefaultGlyph();
    EXPECT_EQ(*read.image, expected) << "INVERTED written and read as opaque magenta";
    EXPECT_EQ(read.approximated, 0);
    // The signature is right but nothing valid follows it, so the reader has to give up without an
    // image.
    EXPECT_FALSE(ReadPngPointer("\x89PNG\r\n\x1a\nbroken", "c.png", {}).image);
}

// The hot spot and the pixel size travel in a text chunk of glyphconv's own, so its
// PNGs read back at any scale; a picture edited since, or another program's, is read
// as the picture it is.
TEST(GlyphconvImport, GlyphconvPngsKeepTheirHotSpotAndScale) {
    PointerImage moved = DefaultGlyph();
    moved.hotSpot.x = static_cast<int16_t>(6);
    moved.hotSpot.y = static_cast<int16_t>(11);
    std::string error;
    // 1 and 64 are the ends of the range --scale accepts; at 64 the picture is 16 * 64 = 1024
    // pixels wide.
    for (const int scale : {1, 2, 8, 64}) {
        const ReadResult read = ReadPngPointer(PointerPng(moved, scale, error), "a.png", {});
        ASSERT_TRUE(read.image) << "scale " << scale << ": " << read.error;
        EXPECT_EQ(*read.image, moved) << "scale " << scale;
        EXPECT_EQ(read.approximated, 0) << "scale " << scale;
    }
    std::string pixels;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(DecodePng(PointerPng(moved, 2, error), pixels, width, height, error));
    // Byte 7 is the alpha of the second pixel in the first row. At scale 2 that pixel shares a 2 x
    // 2 block with three others that stay as they were.
    pixels[4 * 1 + 3] = static_cast<char>(255);  // one picture pixel of a block painted over
    std::vector<uint8_t> edited(pixels.begin(), pixels.end());
    // Encoding the bare pixels again leaves the note behind, so this 32 x 32 picture comes without
    // a scale or a hot spot.
    const std::string plain = RgbaPng(edited, width, height, error);
    const ReadResult foreign = ReadPngPointer(plain, "b.png", {});
    EXPECT_NE(foreign.error.find("a PNG picture of 32 x 32 pixels"), std::string::npos)
        << foreign.error;
    const std::string noted = WithPointerNote(plain, {{6, 11}, 2});
    ImportOptions window;
    window.crop = CropMode::At;
    // Takes the lower half of the 32 x 32 picture. The note's hot spot 6,11 at scale 2 is 12,22 in
    // picture pixels, which lies inside this window and becomes 12,6 once its corner 0,16 is taken
    // off.
    window.cropY = 16;
    const ReadResult cut = ReadPngPointer(noted, "c.png", window);
    ASSERT_TRUE(cut.image) << cut.error;
    EXPECT_EQ(cut.image->hotSpot.x, 12) << "the hot spot in picture pixels, scale 2";
    EXPECT_EQ(cut.image->hotSpot.y, 22 - 16) << cut.error;
}

}  // namespace
}  // namespace glyph
