// Reading an emulator's screenshot back into the palette the DOS programs drew with.
#include "palette_screenshot.h"

#include <fstream>
#include <sstream>

#include "platform/palette.h"

namespace glyph {

// Finds the entry with the smallest squared distance over red, green and blue. The comparison is
// strict, so of two equally near entries the lower index wins.
uint8_t NearestPaletteIndex(uint32_t colour) {
    const int red = static_cast<int>((colour >> 16) & 0xFF);
    const int green = static_cast<int>((colour >> 8) & 0xFF);
    const int blue = static_cast<int>(colour & 0xFF);
    int best = 0;
    // Larger than any real distance, which is at most 3 * 255 * 255 = 195075, so entry 0 always
    // replaces it.
    int bestDistance = 1 << 30;
    for (int entry = 0; entry < 16; ++entry) {
        const uint32_t candidate = kVgaPalette[static_cast<size_t>(entry)];
        const int dr = red - static_cast<int>((candidate >> 16) & 0xFF);
        const int dg = green - static_cast<int>((candidate >> 8) & 0xFF);
        const int db = blue - static_cast<int>(candidate & 0xFF);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    // The emulator's 6-bit colour registers come out a few steps off the palette;
    // anything further away is no palette colour at all.
    return bestDistance <= 3 * 8 * 8 ? static_cast<uint8_t>(best) : kNoPaletteColour;
}

std::optional<PaletteScreenshot> ReadPaletteScreenshot(const std::string& path,
                                                       std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    const std::string bytes = content.str();
    std::istringstream in(bytes);
    std::string magic;
    PaletteScreenshot shot;
    int maxValue = 0;
    in >> magic >> shot.width >> shot.height >> maxValue;
    // Takes exactly one byte, the whitespace that ends the header. Skipping all whitespace would
    // be wrong, since a first pixel byte of 10 or 32 looks like a line feed or a blank.
    in.get();
    if (!in || magic != "P6" || maxValue != 255 || shot.width <= 0 || shot.height <= 0) {
        error = path + ": not a binary 8-bit PPM";
        return std::nullopt;
    }
    // The stream must have passed the check above, because tellg gives -1 on a failed one. From
    // here on the pixels are read from bytes by offset.
    const auto start = static_cast<size_t>(in.tellg());
    const size_t count = static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height);
    // Bytes beyond the last pixel are accepted and ignored.
    if (bytes.size() < start + count * 3) {
        error = path + ": shorter than its header says";
        return std::nullopt;
    }
    shot.indices.resize(count);
    shot.rgb.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Read as unsigned, since a plain char may be signed and 0xFF would then become -1. The
        // bytes FF 80 00 give 0xFF8000.
        const auto* bytesOfPixel =
            reinterpret_cast<const unsigned char*>(bytes.data() + start + i * 3);
        shot.rgb[i] = (uint32_t{bytesOfPixel[0]} << 16) | (uint32_t{bytesOfPixel[1]} << 8) |
                      uint32_t{bytesOfPixel[2]};
        shot.indices[i] = NearestPaletteIndex(shot.rgb[i]);
    }
    return shot;
}

}  // namespace glyph
