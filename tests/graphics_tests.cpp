// Boxes, lines, fills and circles on the screen, clipped at its edges.
#include <gtest/gtest.h>

#include "platform/graphics.h"

#include <algorithm>
#include <vector>

namespace glyph {
namespace {

// Counting over the whole screen also catches stray pixels that checks of single points would
// miss.
int CountColour(const Screen& screen, uint8_t colour) {
    int count = 0;
    for (uint8_t pixel : screen.Pixels()) {
        count += pixel == colour ? 1 : 0;
    }
    return count;
}

TEST(FillBox, ClipsAndTakesCornersInAnyOrder) {
    Screen screen;
    FillBox(screen, 0, 325, 640, 330, 15);
    // Both corners belong to the box: rows 325 to 330 are six, and column 640 is cut off, which
    // leaves 0 to 639.
    EXPECT_EQ(CountColour(screen, 15), 640 * 6);
    Screen reversed;
    FillBox(reversed, 640, 330, 0, 325, 15);
    EXPECT_TRUE(
        std::equal(screen.Pixels().begin(), screen.Pixels().end(), reversed.Pixels().begin()));
    Screen outside;
    FillBox(outside, 700, 500, 900, 900, 3);
    // This box ends at column -1, right beside the screen, so a clip that is off by one would
    // colour column 0.
    FillBox(outside, -50, -50, -1, 479, 3);
    EXPECT_EQ(CountColour(outside, 3), 0);
}

TEST(DrawBox, ShowsOnlyTheSidesOnTheScreen) {
    Screen screen;
    DrawBox(screen, 325, 330, 640, 480, 11);
    // The top side covers columns 325 to 639 (315 pixels) and the left side rows 330 to 479 (150).
    // They share a corner, so 464 are coloured. The right and bottom sides fall off the screen and
    // are not moved to its edge.
    EXPECT_EQ(CountColour(screen, 11), (639 - 325 + 1) + (479 - 330 + 1) - 1);
    EXPECT_EQ(screen.Pixel(639, 330), 11);
    EXPECT_EQ(screen.Pixel(325, 479), 11);
    EXPECT_EQ(screen.Pixel(639, 479), 0);
}

TEST(DrawLine, IncludesBothEnds) {
    Screen screen;
    DrawLine(screen, 10, 10, 20, 15, 9);
    EXPECT_EQ(screen.Pixel(10, 10), 9);
    EXPECT_EQ(screen.Pixel(20, 15), 9);
    // Eleven columns from 10 to 20 with one pixel in each, as the line is wider than it is high.
    EXPECT_EQ(CountColour(screen, 9), 11);
    DrawLine(screen, 555, 30, 555, 270, 15);
    EXPECT_EQ(CountColour(screen, 15), 241);
}

TEST(FloodFill, Cases) {
    struct Case {
        const char* name;
        uint8_t inside;
        uint8_t border;
        uint8_t paint;
        uint8_t want;
    };
    const Case cases[] = {
        {"black paint in a black box changes nothing", 0, 15, 0, 0},
        {"white paint with a white border", 0, 15, 15, 15},
        {"paint over another colour", 3, 7, 12, 12},
    };
    for (const Case& c : cases) {
        Screen screen;
        FillBox(screen, 0, 0, 639, 479, 5);
        FillBox(screen, 100, 100, 200, 150, c.inside);
        // Drawn after the inside, which would otherwise cover the border. The fill then has
        // columns 101 to 199 and rows 101 to 149, whose opposite corners are checked below.
        DrawBox(screen, 100, 100, 200, 150, c.border);
        FloodFill(screen, 110, 110, c.paint, c.border);
        EXPECT_EQ(screen.Pixel(101, 101), c.want) << c.name;
        EXPECT_EQ(screen.Pixel(199, 149), c.want) << c.name;
        EXPECT_EQ(screen.Pixel(100, 100), c.border) << c.name;
        EXPECT_EQ(screen.Pixel(99, 99), 5) << c.name << ": the fill stays inside";
    }
}

TEST(FloodFill, ReachesPastPixelsAlreadyInThePaintColour) {
    Screen screen;
    DrawBox(screen, 0, 0, 40, 10, 7);
    // A wall of the paint colour splits the inside; the fill must pass through it.
    DrawLine(screen, 20, 1, 20, 9, 12);
    // The wall closes rows 1 to 9 completely, so a fill that stops at pixels already painted would
    // never get from column 5 to column 35.
    FloodFill(screen, 5, 5, 12, 7);
    EXPECT_EQ(screen.Pixel(35, 5), 12);
}

TEST(FloodFill, WholeScreenWithoutDeepRecursion) {
    Screen screen;
    // A comb of walls makes a long snake-shaped region for the fill to follow.
    for (int x = 4; x < 640; x += 4) {
        // Walls are open in turn at the top (x = 4, rows 0 to 8) and at the bottom (x = 8, rows
        // 471 to 479), so the only way from left to right runs up and down every corridor.
        if ((x / 4) % 2 == 0) {
            DrawLine(screen, x, 0, x, 470, 7);
        } else {
            DrawLine(screen, x, 9, x, 479, 7);
        }
    }
    FloodFill(screen, 0, 0, 2, 7);
    EXPECT_EQ(CountColour(screen, 0), 0);
    EXPECT_EQ(screen.Pixel(639, 479), 2);
}

// The plain definition: every pixel 4-connected to the seed without crossing the border.
Screen ReferenceFill(const Screen& before, int x, int y, uint8_t paint, uint8_t border) {
    // Spreading is decided from the untouched screen and paint goes to the copy, so new paint
    // never acts as a border, even when the two colours are equal.
    Screen after = before;
    std::vector<uint8_t> seen(kScreenWidth * kScreenHeight, 0);
    std::vector<std::pair<int, int>> queue;
    if (before.Pixel(x, y) != border) {
        queue.emplace_back(x, y);
        seen[static_cast<size_t>(y * kScreenWidth + x)] = 1;
    }
    for (size_t i = 0; i < queue.size(); ++i) {
        // The pair is copied out, since emplace_back below may move the queue's storage and leave
        // a reference dangling.
        const auto [px, py] = queue[i];
        after.SetPixel(px, py, paint);
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx;
            const int ny = py + dy;
            // Must come before the lookups below, which would index outside the array.
            if (nx < 0 || nx >= kScreenWidth || ny < 0 || ny >= kScreenHeight) {
                continue;
            }
            uint8_t& mark = seen[static_cast<size_t>(ny * kScreenWidth + nx)];
            if (!mark && before.Pixel(nx, ny) != border) {
                // Marked when queued, not when painted, so a pixel enters the queue once at most
                // and the loop ends.
                mark = 1;
                queue.emplace_back(nx, ny);
            }
        }
    }
    return after;
}

TEST(FloodFill, MatchesThePlainDefinitionOnRandomScreens) {
    // A fixed start repeats the sequence from run to run, so a failing round can be found again by
    // its number.
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are dropped before
        // the remainders are taken.
        return state >> 8;
    };
    for (int round = 0; round < 40; ++round) {
        Screen screen;
        // Blobs of three colours, so that regions twist, split and hold the paint colour.
        for (int box = 0; box < 300; ++box) {
            const int x = static_cast<int>(next() % 640);
            const int y = static_cast<int>(next() % 480);
            FillBox(screen, x, y, x + static_cast<int>(next() % 40),
                    y + static_cast<int>(next() % 40), static_cast<uint8_t>(next() % 3));
        }
        const int x = static_cast<int>(next() % 640);
        const int y = static_cast<int>(next() % 480);
        const auto border = static_cast<uint8_t>(next() % 3);
        // The boxes use colours 0 to 2, so paint may be new to the screen (3), already on it, or
        // the same as the border.
        const auto paint = static_cast<uint8_t>(next() % 4);
        // Worked out first, because FloodFill changes the screen in place.
        const Screen want = ReferenceFill(screen, x, y, paint, border);
        FloodFill(screen, x, y, paint, border);
        EXPECT_TRUE(
            std::equal(screen.Pixels().begin(), screen.Pixels().end(), want.Pixels().begin()))
            << "round " << round;
    }
}

TEST(FloodFill, SeedOffTheScreenOrOnTheBorderDoesNothing) {
    Screen screen;
    FloodFill(screen, -1, 5, 3, 7);
    FloodFill(screen, 640, 5, 3, 7);
    screen.SetPixel(5, 5, 7);
    FloodFill(screen, 5, 5, 3, 7);
    EXPECT_EQ(CountColour(screen, 3), 0);
}

TEST(DrawCircle, FullCircleAndArcOpenToTheRight) {
    Screen full;
    DrawCircle(full, 470, 359, 5, 12);
    for (auto [x, y] : {std::pair{475, 359}, {465, 359}, {470, 354}, {470, 364}}) {
        EXPECT_EQ(full.Pixel(x, y), 12) << x << "," << y;
    }
    Screen arc;
    // The angles are in radians, and 5.28 is about one full turn less 1.0. The gap therefore
    // reaches equally far above and below the rightward direction, which the symmetry check below
    // relies on.
    DrawCircle(arc, 470, 359, 3, 12, 1.0, 5.28);
    EXPECT_EQ(arc.Pixel(473, 359), 0) << "gap towards the right";
    EXPECT_EQ(arc.Pixel(467, 359), 12) << "drawn on the left";
    EXPECT_EQ(arc.Pixel(470, 356), 12);
    EXPECT_EQ(arc.Pixel(470, 362), 12);
    // Symmetric about the horizontal through the centre.
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = 1; dy <= 3; ++dy) {
            EXPECT_EQ(arc.Pixel(470 + dx, 359 - dy), arc.Pixel(470 + dx, 359 + dy));
        }
    }
}

TEST(DrawCircle, ClipsAtTheEdges) {
    Screen screen;
    DrawCircle(screen, 0, 0, 10, 4);
    // Centred on the opposite corner and given angles for nearly a full turn, so that clipping is
    // checked for arcs too.
    DrawCircle(screen, 639, 479, 10, 4, 0.0, 6.28);
    EXPECT_EQ(screen.Pixel(10, 0), 4);
    EXPECT_EQ(screen.Pixel(629, 479), 4);
}

}  // namespace
}  // namespace glyph
