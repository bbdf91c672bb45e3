// A screenshot of an emulator's window, read as indices of the 16-colour palette.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glyph {

inline constexpr uint8_t kNoPaletteColour = 0xFF;

struct PaletteScreenshot {
    int width = 0;
    int height = 0;
    // One palette index a pixel, rows from the top; kNoPaletteColour where the
    // screenshot shows a colour that is none of the 16.
    std::vector<uint8_t> indices;
    // The same pixels as they were, 0xRRGGBB.
    std::vector<uint32_t> rgb;
};

// The palette entry nearest to colour (0xRRGGBB), or kNoPaletteColour when it is none
// of the 16 within the few steps the emulator's 6-bit colour registers are off.
uint8_t NearestPaletteIndex(uint32_t colour);

// A binary PPM as ImageMagick writes it ("P6", width, height, 255, then RGB bytes),
// each pixel mapped to the nearest palette entry. Nothing and a message in error when
// the file cannot be read or is no such PPM.
std::optional<PaletteScreenshot> ReadPaletteScreenshot(const std::string& path, std::string& error);

}  // namespace glyph
