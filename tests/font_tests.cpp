// The console font: the system's VGA font, and the code page 437 mapping of the fallback.
#include <gtest/gtest.h>

#include <set>

#include "platform/font.h"

namespace glyph {
namespace {

TEST(ConsoleFont, EveryStandardFontLoadsWithTheSameLetters) {
    std::vector<Font> fonts;
    for (const std::string& path : StandardFontPaths()) {
        // Passing one path at a time tests each font by itself; given the whole list, a single
        // call returns just one font. Paths that do not load are skipped, but at least one must.
        const FontLoad load = LoadConsoleFont({path});
        if (load.font) {
            fonts.push_back(*load.font);
        }
    }
    ASSERT_FALSE(fonts.empty()) << "no console font installed";
    for (const Font& font : fonts) {
        // A table of identical or blank glyphs would pass the space check below, but not this one.
        EXPECT_NE(font.glyphs['A'], font.glyphs['B']);
        EXPECT_EQ(font.glyphs[' '], (std::array<uint8_t, 16>{}));
        // Code page 437's full block is every pixel lit.
        for (uint8_t row : font.glyphs[0xDB]) {
            EXPECT_EQ(row, 0xFF);
        }
    }
}

TEST(ConsoleFont, MissingFontsGiveOneClearLine) {
    const FontLoad load = LoadConsoleFont({"/nonexistent/font.psf.gz"});
    EXPECT_FALSE(load.font);
    EXPECT_NE(load.error.find("console-data"), std::string::npos);
    EXPECT_EQ(load.error.find('\n'), std::string::npos);
}

TEST(ConsoleFont, RejectsWhatIsNotAnEightBySixteenFont) {
    std::string error;
    EXPECT_FALSE(ParsePsfFont({1, 2, 3}, error));
    // A PSF1 header of four bytes and complete data for 256 glyphs of 8 bytes: only the height is
    // wrong, so a length check cannot be what refuses it.
    std::vector<uint8_t> psf1(4 + 256 * 8, 0);
    psf1[0] = 0x36;
    psf1[1] = 0x04;
    psf1[3] = 8;  // 8 x 8 glyphs
    EXPECT_FALSE(ParsePsfFont(psf1, error));
}

TEST(CodePage437, IsAOneToOneTable) {
    // 256 distinct characters mean that each leads back to exactly one byte. A duplicate would
    // make the set smaller.
    std::set<char32_t> seen(kCodePage437.begin(), kCodePage437.end());
    EXPECT_EQ(seen.size(), 256u);
    EXPECT_EQ(kCodePage437['A'], U'A');
    EXPECT_EQ(kCodePage437[0xB0], U'\u2591');
    // Byte 0xE1 is the German sharp s here, not the similar Greek beta, U+03B2.
    EXPECT_EQ(kCodePage437[0xE1], U'\u00DF');
    EXPECT_EQ(kCodePage437[0xFF], U'\u00A0');
}

}  // namespace
}  // namespace glyph
