// The negative and the outline, on small images whose every pixel is checked.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "model/pen_edits.h"

namespace glyph {
namespace {

// An image from 16 rows of pens: '.' UNCHANGED, 'W' WHITE, 'B' BLACK, 'I' INVERTED;
// rows not given are UNCHANGED.
PointerImage Drawn(const std::vector<std::string_view>& rows, HotSpot hotSpot = {}) {
    // The pixels no row reaches keep what a new PointerImage holds, so the helper depends on that
    // being UNCHANGED.
    PointerImage image;
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            image.Set(static_cast<int>(x), static_cast<int>(y),
                      c == 'W'   ? Pen::White
                      : c == 'B' ? Pen::Black
                      : c == 'I' ? Pen::Inverted
                                 : Pen::Unchanged);
        }
    }
    image.hotSpot = hotSpot;
    return image;
}

TEST(PenEdits, EachPixelBecomesWhatItsNeighboursSay) {
    using Edit = void (*)(PointerImage&);
    struct Case {
        const char* name;
        Edit edit;
        PointerImage before;
        PointerImage want;
    };
    // In the third case WHITE stands at 1,0, 0,1 and 1,1. The empty pixel 2,0 touches the first
    // and turns BLACK, and so do the three below 1,1, while the INVERTED pixel at 0,0 keeps its
    // pen although WHITE surrounds it. A WHITE pixel in the corner has just three neighbours
    // inside the image, so the fourth case gains three BLACK ones.
    const Case cases[] = {
        {"the negative swaps BLACK and WHITE only", SwapBlackAndWhite,
         Drawn({"WB.I", "BW..", "...."}, {3, 0}), Drawn({"BW.I", "WB..", "...."}, {3, 0})},
        {"a WHITE pixel is framed on all eight sides", OutlineWhiteInBlack,
         Drawn({"....", ".W..", "...."}, {15, 15}), Drawn({"BBB.", "BWB.", "BBB."}, {15, 15})},
        {"only UNCHANGED pixels take the outline", OutlineWhiteInBlack, Drawn({"IW.", "WWB"}),
         Drawn({"IWB", "WWB", "BBB"})},
        {"the edges of the image hold no outline", OutlineWhiteInBlack, Drawn({"W"}),
         Drawn({"WB", "BB"})},
        {"an image without WHITE is left alone", OutlineWhiteInBlack, Drawn({"B.I"}),
         Drawn({"B.I"})},
    };
    for (const Case& c : cases) {
        // The edits change the image they are given, so they work on a copy of the constant
        // table's entry.
        PointerImage image = c.before;
        c.edit(image);
        // The whole image is compared, not just the rows drawn, so an edit that strays into the
        // empty remainder fails too.
        for (int y = 0; y < kImageSize; ++y) {
            for (int x = 0; x < kImageSize; ++x) {
                EXPECT_EQ(image.At(x, y), c.want.At(x, y)) << c.name << " at " << x << "," << y;
            }
        }
        EXPECT_EQ(image.hotSpot, c.want.hotSpot) << c.name;
    }
}

TEST(PenEdits, TwiceIsOnceOrNothing) {
    PointerImage arrow = PointerImage::DefaultArrow();
    const PointerImage start = arrow;
    SwapBlackAndWhite(arrow);
    // Without this check a swap that did nothing would also pass the comparison after the second
    // swap.
    EXPECT_NE(arrow, start);
    SwapBlackAndWhite(arrow);
    EXPECT_EQ(arrow, start) << "a negative of the negative";
    SwapBlackAndWhite(arrow);  // a WHITE-bodied arrow, to outline
    OutlineWhiteInBlack(arrow);
    // The first outline turns the empty pixels beside WHITE to BLACK. BLACK grows no frame of its
    // own, so a second run finds nothing to do and the outline stays one pixel wide.
    const PointerImage outlined = arrow;
    OutlineWhiteInBlack(arrow);
    EXPECT_EQ(arrow, outlined) << "an outlined image has no UNCHANGED pixel beside WHITE";
}

}  // namespace
}  // namespace glyph
