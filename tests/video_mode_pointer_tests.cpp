// The pointer as the driver draws it in each graphics mode: the pixel rule, where the
// image lands, and the colours the editor shows the modes' pixel values in.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/pointer_compositor.h"
#include "platform/screen.h"
#include "platform/video_mode_pointer.h"

namespace glyph {
namespace {

struct PenBits {
    bool screen;
    bool cursor;
};
constexpr PenBits kUnchanged{true, false};
constexpr PenBits kWhite{false, true};
constexpr PenBits kBlack{false, false};
constexpr PenBits kInverted{true, true};

TEST(VideoModePointer, DriverPixelByModeAndPen) {
    struct Case {
        const char* name;
        VideoMode mode;
        PenBits pen;
        uint8_t under;
        uint8_t expected;
    };
    const Case cases[] = {
        {"12h unchanged", VideoMode::Vga640x480x16, kUnchanged, 9, 9},
        {"12h white", VideoMode::Vga640x480x16, kWhite, 9, 15},
        {"12h black", VideoMode::Vga640x480x16, kBlack, 9, 0},
        {"12h inverted", VideoMode::Vga640x480x16, kInverted, 9, 6},
        {"0Dh inverted", VideoMode::Ega320x200x16, kInverted, 5, 10},
        // Only the low four bits flip: colour 23h becomes 2Ch, not DCh.
        {"13h inverted keeps bits 4-7", VideoMode::Vga320x200x256, kInverted, 0x23, 0x2C},
        {"13h white is colour 15", VideoMode::Vga320x200x256, kWhite, 0x23, 0x0F},
        {"13h unchanged keeps a high colour", VideoMode::Vga320x200x256, kUnchanged, 0xC8, 0xC8},
        {"13h black", VideoMode::Vga320x200x256, kBlack, 0xC8, 0},
        {"04h white is colour 3", VideoMode::Cga320x200x4, kWhite, 1, 3},
        {"04h inverted flips both bits", VideoMode::Cga320x200x4, kInverted, 1, 2},
        {"04h black", VideoMode::Cga320x200x4, kBlack, 2, 0},
        {"04h unchanged", VideoMode::Cga320x200x4, kUnchanged, 2, 2},
        {"06h white is colour 1", VideoMode::Cga640x200x2, kWhite, 0, 1},
        {"06h inverted over white", VideoMode::Cga640x200x2, kInverted, 1, 0},
        {"06h inverted over black", VideoMode::Cga640x200x2, kInverted, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DriverPixel(c.mode, c.pen.screen, c.pen.cursor, c.under), c.expected) << c.name;
    }
}

// A pointer whose first column alone is WHITE, so the image's left edge is the one
// white pixel of its top row.
PointerImage LeftColumnWhite(int hotSpotX, int hotSpotY) {
    PointerImage pointer;
    pointer.hotSpot.x = static_cast<int16_t>(hotSpotX);
    pointer.hotSpot.y = static_cast<int16_t>(hotSpotY);
    for (size_t row = 0; row < 16; ++row) {
        pointer.SetMaskRow(static_cast<int>(row) + 1,
                           static_cast<uint16_t>(0x7FFF));  // screen mask: column 0 is 0
        pointer.SetMaskRow(
            static_cast<int>(row + 16) + 1,
            static_cast<uint16_t>(static_cast<int16_t>(0x8000)));  // cursor mask: column 0 is 1
    }
    return pointer;
}

TEST(VideoModePointer, WhereTheImageLands) {
    struct Case {
        const char* name;
        VideoMode mode;
        int driverX;
        int driverY;
        int hotSpotX;
        int expectedLeft;  // the white column's x; -1 when it is off the screen
        int expectedTop;   // the first row of it on the screen (the hot spot is 9 down)
    };
    const Case cases[] = {
        {"12h takes the hot spot off x", VideoMode::Vga640x480x16, 203, 117, 5, 198, 108},
        {"06h is 640 wide too", VideoMode::Cga640x200x2, 203, 117, 5, 198, 108},
        // The driver halves its x first and then takes off the hot spot in the mode's
        // own pixels: (203 - 5) / 2 would be 99.
        {"13h halves x, then the hot spot", VideoMode::Vga320x200x256, 203, 117, 5, 96, 108},
        {"13h: one driver unit less is the same pixel", VideoMode::Vga320x200x256, 202, 117, 5, 96,
         108},
        {"0Dh halves x", VideoMode::Ega320x200x16, 320, 100, 0, 160, 91},
        {"04h halves x", VideoMode::Cga320x200x4, 639, 0, 0, 319, 0},
        {"04h: a hot spot past the left edge clips", VideoMode::Cga320x200x4, 4, 0, 3, -1, 0},
    };
    for (const Case& c : cases) {
        ModeScreen screen(c.mode);
        DrawPointerInMode(screen, LeftColumnWhite(c.hotSpotX, 9), c.driverX, c.driverY);
        const uint8_t white = DriverPixel(c.mode, false, true, 0);
        int left = -1;
        int top = -1;
        for (int y = 0; y < screen.height && top < 0; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if (screen.At(x, y) == white) {
                    left = x;
                    top = y;
                    break;
                }
            }
        }
        if (c.expectedLeft < 0) {
            EXPECT_EQ(left, -1) << c.name;
            continue;
        }
        EXPECT_EQ(left, c.expectedLeft) << c.name;
        EXPECT_EQ(top, c.expectedTop) << c.name;
    }
}

TEST(VideoModePointer, TheEditorsOwnModeIsTheCompositorsDrawing) {
    // Stripes of every colour and a pointer with all four pens in every row, at a place
    // where the screen's right edge clips it.
    std::vector<uint8_t> composite(static_cast<size_t>(kScreenWidth * kScreenHeight));
    ModeScreen screen(VideoMode::Vga640x480x16);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            composite[static_cast<size_t>(y * kScreenWidth + x)] = static_cast<uint8_t>(x % 16);
            screen.At(x, y) = static_cast<uint8_t>(x % 16);
        }
    }
    PointerImage pointer;
    pointer.hotSpot.x = static_cast<int16_t>(3);
    pointer.hotSpot.y = static_cast<int16_t>(2);
    for (size_t row = 0; row < 16; ++row) {
        pointer.SetMaskRow(static_cast<int>(row) + 1,
                           static_cast<uint16_t>(static_cast<int16_t>(0xF0F0u >> (row % 4))));
        pointer.SetMaskRow(static_cast<int>(row + 16) + 1,
                           static_cast<uint16_t>(static_cast<int16_t>(0xCCCCu >> (row % 2))));
    }
    for (const auto& [x, y] : {std::pair{320, 240}, std::pair{636, 478}, std::pair{0, 0}}) {
        std::vector<uint8_t> expected = composite;
        CompositePointer(expected, pointer, x, y);
        ModeScreen drawn = screen;
        DrawPointerInMode(drawn, pointer, x, y);
        EXPECT_EQ(drawn.pixels, expected) << "at " << x << ", " << y;
    }
}

TEST(VideoModePointer, VCyclesThroughEveryModeAndBack) {
    std::vector<std::string_view> names;
    VideoMode mode = VideoMode::Vga640x480x16;
    do {
        names.push_back(InfoOf(mode).name);
        mode = NextVideoMode(mode);
    } while (mode != VideoMode::Vga640x480x16 && names.size() < 10);
    EXPECT_EQ(names, (std::vector<std::string_view>{"640 x 480 x 16 (12h)", "320 x 200 x 256 (13h)",
                                                    "320 x 200 x 16 (0Dh)", "320 x 200 x 4 (04h)",
                                                    "640 x 200 x 2 (06h)"}));
}

TEST(VideoModePointer, DisplayColours) {
    struct Case {
        VideoMode mode;
        std::vector<uint8_t> expected;  // for the values 0, 1, ...
    };
    const Case cases[] = {
        {VideoMode::Cga320x200x4, {0, 11, 13, 15}},
        {VideoMode::Cga640x200x2, {0, 15}},
        {VideoMode::Vga320x200x256, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {VideoMode::Ega320x200x16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> shown;
        for (size_t value = 0; value < c.expected.size(); ++value) {
            shown.push_back(DisplayColour(c.mode, static_cast<uint8_t>(value)));
        }
        EXPECT_EQ(shown, c.expected) << InfoOf(c.mode).name;
    }
}

}  // namespace
}  // namespace glyph
