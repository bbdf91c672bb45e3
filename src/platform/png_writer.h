// Writing a 640 x 480 image of palette indices as an indexed PNG in the VGA colours.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace glyph {

// False with a reason when the file cannot be written.
[[nodiscard]] bool WritePalettePng(const std::string& path, std::span<const uint8_t> indices,
                                   int width, int height, std::string& error);

}  // namespace glyph
