// The drawing tools' geometry: lines, rectangles, regions of one pen, mirrors.
#include "model/pixel_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace glyph {
namespace {

// A set drops order and repeats, so a set smaller than its vector means that some pixel was listed
// twice.
std::set<std::pair<int, int>> AsSet(const std::vector<Pixel>& pixels) {
    std::set<std::pair<int, int>> set;
    for (const Pixel p : pixels) {
        set.insert({p.x, p.y});
    }
    return set;
}

TEST(LinePixels, RunsFromEndToEndOneStepAtATime) {
    struct Case {
        const char* name;
        Pixel from;
        Pixel to;
    };
    const Case cases[] = {
        {"one pixel", {4, 4}, {4, 4}},     {"across", {0, 3}, {15, 3}},
        {"down", {7, 0}, {7, 15}},         {"diagonal", {0, 0}, {15, 15}},
        {"shallow", {1, 2}, {14, 6}},      {"steep", {3, 1}, {6, 14}},
        {"up and left", {15, 12}, {0, 2}}, {"the other diagonal", {15, 0}, {0, 15}},
    };
    for (const Case& c : cases) {
        const std::vector<Pixel> line = LinePixels(c.from, c.to);
        // front() and back() on an empty vector are undefined, so the test stops here rather than
        // going on.
        ASSERT_FALSE(line.empty()) << c.name;
        EXPECT_EQ(line.front(), c.from) << c.name;
        EXPECT_EQ(line.back(), c.to) << c.name;
        const int dx = std::abs(c.to.x - c.from.x);
        const int dy = std::abs(c.to.y - c.from.y);
        // From 1,2 to 14,6 the sides are 13 and 4, so the line has 14 pixels. Together with the
        // step limit below, this count forces a move along the longer side at every step.
        EXPECT_EQ(line.size(), static_cast<size_t>(std::max(dx, dy) + 1))
            << c.name << ": one pixel for each step along the longer side";
        for (size_t i = 1; i < line.size(); ++i) {
            EXPECT_LE(std::abs(line[i].x - line[i - 1].x), 1) << c.name << " at " << i;
            EXPECT_LE(std::abs(line[i].y - line[i - 1].y), 1) << c.name << " at " << i;
        }
        // Only the number of pixels is compared, so the line drawn backwards may choose different
        // pixels at a tie.
        EXPECT_EQ(AsSet(LinePixels(c.to, c.from)).size(), line.size()) << c.name;
    }
    // Bresenham's own choice on a shallow line: the pixels nearest the true line.
    EXPECT_EQ(LinePixels({0, 0}, {6, 2}),
              (std::vector<Pixel>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}));
}

TEST(RectanglePixels, OutlineOrWholeFromAnyTwoCorners) {
    struct Case {
        const char* name;
        Pixel a;
        Pixel b;
        bool filled;
        size_t count;
    };
    // A box 5 wide and 6 high has 2 * 5 + 2 * 6 edge pixels less the 4 corners counted twice,
    // which is 18. That sum does not hold for a single row, where both long edges are the same 16
    // pixels and it would give 30.
    const Case cases[] = {
        {"outline", {2, 3}, {6, 8}, false, 2 * 5 + 2 * 6 - 4},
        {"outline from the other corners", {6, 3}, {2, 8}, false, 18},
        {"filled", {6, 8}, {2, 3}, true, 5 * 6},
        {"one row", {0, 5}, {15, 5}, false, 16},
        {"one pixel", {9, 9}, {9, 9}, true, 1},
        {"the whole image's outline", {0, 0}, {15, 15}, false, 60},
    };
    for (const Case& c : cases) {
        const std::vector<Pixel> pixels = RectanglePixels(c.a, c.b, c.filled);
        EXPECT_EQ(pixels.size(), c.count) << c.name;
        EXPECT_EQ(AsSet(pixels).size(), c.count) << c.name << ": no pixel twice";
    }
    const auto outline = AsSet(RectanglePixels({2, 3}, {6, 8}, false));
    EXPECT_TRUE(outline.contains({2, 3}) && outline.contains({6, 8}) && outline.contains({6, 3}));
    EXPECT_FALSE(outline.contains({4, 5})) << "the outline leaves the inside alone";
}

TEST(RegionPixels, SidesJoinCornersDoNot) {
    // A BLACK ring around 3 x 3 UNCHANGED pixels, and a BLACK pixel touching the ring
    // only at a corner.
    PointerImage image;
    for (const Pixel p : RectanglePixels({4, 4}, {8, 8}, false)) {
        image.Set(p.x, p.y, Pen::Black);
    }
    image.Set(9, 9, Pen::Black);
    const std::vector<Pixel> inside = RegionPixels(image, {6, 6});
    EXPECT_EQ(inside.front(), (Pixel{6, 6})) << "the seed first";
    EXPECT_EQ(AsSet(inside), AsSet(RectanglePixels({5, 5}, {7, 7}, true)));
    EXPECT_EQ(AsSet(RegionPixels(image, {4, 4})), AsSet(RectanglePixels({4, 4}, {8, 8}, false)))
        << "the ring, without the pixel at its corner";
    // 9,9 meets the ring only diagonally, at 8,8, so it is a region of its own although both are
    // BLACK.
    EXPECT_EQ(RegionPixels(image, {9, 9}).size(), 1u);
    // The ring and its inside fill a 5 x 5 block and 9,9 is BLACK too, so 256 - 25 - 1 = 230
    // UNCHANGED pixels remain in one piece around them.
    EXPECT_EQ(RegionPixels(image, {0, 0}).size(), 256u - 25u - 1u) << "everything outside";
    EXPECT_EQ(RegionPixels(PointerImage{}, {15, 15}).size(), 256u);
}

TEST(MirroredPixel, AcrossTheMiddleColumn) {
    // x becomes 15 - x and y stays, so 0 goes to 15 and 7 to 8. No column is its own mirror, and
    // mirroring twice restores the pixel.
    EXPECT_EQ(MirroredPixel({0, 3}), (Pixel{15, 3}));
    EXPECT_EQ(MirroredPixel({7, 9}), (Pixel{8, 9}));
    EXPECT_EQ(MirroredPixel(MirroredPixel({5, 1})), (Pixel{5, 1}));
}

}  // namespace
}  // namespace glyph
