// The per-mode drawing follows DOSBox's own mouse driver, as screenshots of DOS test
// programs in each mode show it: the driver divides its x by the units per pixel
// before it takes off the hot spot, draws one pixel per mask bit in every mode, and
// flips four bits whatever the mode's depth.
#include "platform/video_mode_pointer.h"

#include <array>
#include <cassert>

namespace glyph {

namespace {

constexpr std::array<VideoModeInfo, 5> kModes = {{
    {VideoMode::Vga640x480x16, 0x12, 640, 480, 1, 16, "640 x 480 x 16 (12h)"},
    {VideoMode::Vga320x200x256, 0x13, 320, 200, 2, 256, "320 x 200 x 256 (13h)"},
    {VideoMode::Ega320x200x16, 0x0D, 320, 200, 2, 16, "320 x 200 x 16 (0Dh)"},
    {VideoMode::Cga320x200x4, 0x04, 320, 200, 2, 4, "320 x 200 x 4 (04h)"},
    {VideoMode::Cga640x200x2, 0x06, 640, 200, 1, 2, "640 x 200 x 2 (06h)"},
}};

// The BIOS's palette for mode 04h is CGA palette 1 at high intensity: light cyan,
// light magenta and white over black; mode 06h is black and white.
constexpr std::array<uint8_t, 4> kCgaFourColours = {0, 11, 13, 15};
constexpr std::array<uint8_t, 2> kCgaTwoColours = {0, 15};

}  // namespace

const VideoModeInfo& InfoOf(VideoMode mode) {
    const auto index = static_cast<size_t>(mode);
    assert(index < kModes.size() && "a video mode of the table");
    return kModes[index];
}

VideoMode NextVideoMode(VideoMode mode) {
    const auto next = (static_cast<size_t>(mode) + 1) % kModes.size();
    return kModes[next].mode;
}

uint8_t DriverPixel(VideoMode mode, bool screenBit, bool cursorBit, uint8_t under) {
    uint8_t pixel = screenBit ? under : uint8_t{0};
    if (cursorBit) {
        pixel ^= 0x0F;
    }
    const int colours = InfoOf(mode).colourCount;
    return colours >= 256 ? pixel : static_cast<uint8_t>(pixel & (colours - 1));
}

ModeScreen::ModeScreen(VideoMode modeIn)
    : mode(modeIn),
      width(InfoOf(modeIn).width),
      height(InfoOf(modeIn).height),
      pixels(static_cast<size_t>(width * height), 0) {}

uint8_t& ModeScreen::At(int x, int y) {
    assert(x >= 0 && x < width && y >= 0 && y < height && "a pixel of the mode's screen");
    return pixels[static_cast<size_t>(y * width + x)];
}

uint8_t ModeScreen::At(int x, int y) const {
    assert(x >= 0 && x < width && y >= 0 && y < height && "a pixel of the mode's screen");
    return pixels[static_cast<size_t>(y * width + x)];
}

void DrawPointerInMode(ModeScreen& screen, const PointerImage& pointer, int driverX, int driverY) {
    const int left = driverX / InfoOf(screen.mode).unitsPerPixel - pointer.hotSpot.x;
    const int top = driverY - pointer.hotSpot.y;
    for (int row = 0; row < 16; ++row) {
        const int y = top + row;
        if (y < 0 || y >= screen.height) {
            continue;
        }
        const uint16_t screenMask = pointer.MaskRow(row + 1);
        const uint16_t cursorMask = pointer.MaskRow(row + 1 + kImageSize);
        for (int column = 0; column < 16; ++column) {
            const int x = left + column;
            if (x < 0 || x >= screen.width) {
                continue;
            }
            const int bit = 15 - column;
            uint8_t& pixel = screen.At(x, y);
            pixel = DriverPixel(screen.mode, ((screenMask >> bit) & 1u) != 0,
                                ((cursorMask >> bit) & 1u) != 0, pixel);
        }
    }
}

uint8_t DisplayColour(VideoMode mode, uint8_t value) {
    switch (mode) {
        case VideoMode::Cga320x200x4:
            return kCgaFourColours[value & 3u];
        case VideoMode::Cga640x200x2:
            return kCgaTwoColours[value & 1u];
        case VideoMode::Vga640x480x16:
        case VideoMode::Ega320x200x16:
        case VideoMode::Vga320x200x256:
            break;
    }
    // The 256-colour palette begins with the same 16 colours; the editor only ever
    // puts values 0-15 under the pointer, and the flip keeps them there.
    assert(value < 16 && "a value the 16-colour screen can show");
    return static_cast<uint8_t>(value & 0x0F);
}

}  // namespace glyph
