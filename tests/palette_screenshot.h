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
};

// A binary PPM as ImageMagick writes it ("P6", width, height, 255, then RGB bytes),
// each pixel mapped to the nearest palette entry. Nothing and a message in error when
// the file cannot be read or is no such PPM.
std::optional<PaletteScreenshot> ReadPaletteScreenshot(const std::string& path, std::string& error);

}  // namespace glyph
