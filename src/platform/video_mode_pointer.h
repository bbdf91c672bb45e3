// How the mouse driver draws the same pointer in the graphics modes a DOS program may use.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/pointer_compositor.h"

namespace glyph {

// The graphics modes, in the order V shows them; the editor's own comes first.
enum class VideoMode {
    Vga640x480x16,   // 12h, the editor's own
    Vga320x200x256,  // 13h
    Ega320x200x16,   // 0Dh
    Cga320x200x4,    // 04h
    Cga640x200x2,    // 06h
};

struct VideoModeInfo {
    VideoMode mode;
    int number;  // the BIOS mode number
    int width;   // pixels
    int height;
    // How many driver units make one pixel across: the driver keeps x from 0 to 639 in
    // every mode, so a program reads the same range whatever the width.
    int unitsPerPixel;
    // The colours the mode's pixel values select from 0 on; the editor shows 16 at most.
    int colourCount;
    std::string_view name;  // as row 30 shows it
};

const VideoModeInfo& InfoOf(VideoMode mode);
// The mode after this one, and after the last the editor's own again.
VideoMode NextVideoMode(VideoMode mode);

// One pixel of the pointer as the driver draws it: a screen-mask bit of 0 makes it 0,
// else it keeps the pixel under it; a cursor-mask bit of 1 then flips the low four
// bits. The mode stores only its own bits of the result, so in the CGA modes the flip
// reaches the two bits, or the one bit, that a pixel has, and in 256 colours it leaves
// bits 4-7 as they were.
uint8_t DriverPixel(VideoMode mode, bool screenBit, bool cursorBit, uint8_t under);

// A screen of one mode, one pixel value per pixel, rows from the top.
struct ModeScreen {
    explicit ModeScreen(VideoMode modeIn);
    uint8_t& At(int x, int y);
    [[nodiscard]] uint8_t At(int x, int y) const;

    VideoMode mode;
    int width;
    int height;
    std::vector<uint8_t> pixels;
};

// Draws the pointer onto the screen with the driver at (driverX, driverY), in the
// driver's coordinates. The image's left column is driverX divided by the units per
// pixel, less the hot spot's x: the hot spot counts the mode's own pixels. What falls
// off the screen is clipped.
void DrawPointerInMode(ModeScreen& screen, const PointerImage& pointer, int driverX, int driverY);

// The palette index (0-15) of the 16-colour screen that shows a pixel value of the
// mode in the colour the mode's default palette gives it.
uint8_t DisplayColour(VideoMode mode, uint8_t value);

}  // namespace glyph
