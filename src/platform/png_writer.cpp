// libpng, used through its simplified write API: one call, no setjmp in our code.
#include "platform/png_writer.h"

#include <png.h>

#include <vector>

#include "platform/palette.h"

namespace glyph {

bool WritePalettePng(const std::string& path, std::span<const uint8_t> indices, int width,
                     int height, std::string& error) {
    std::vector<png_color> colourMap;
    colourMap.reserve(kVgaPalette.size());
    for (uint32_t rgb : kVgaPalette) {
        // Each cast keeps the low eight bits, so 0x12AB34 splits into red 0x12, green 0xAB and
        // blue 0x34.
        colourMap.push_back({static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                             static_cast<png_byte>(rgb)});
    }
    png_image image{};
    // libpng requires the version to be set and the rest of the structure zeroed before the call.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(colourMap.size());
    // The stride equals the width, so rows must lie end to end, one byte per pixel, and indices
    // must hold width times height bytes; the call can't check that.
    const int ok =
        png_image_write_to_file(&image, path.c_str(), 0, indices.data(), width, colourMap.data());
    if (!ok) {
        // The message lives inside image, so it is copied out here; error is left untouched on
        // success.
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace glyph
