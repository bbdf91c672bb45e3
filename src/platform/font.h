// The 8 x 16 character set, read from the system's VGA console font.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glyph {

// 256 glyphs in code page 437 order; each glyph is 16 rows, bit 7 the leftmost pixel.
struct Font {
    std::array<std::array<uint8_t, 16>, 256> glyphs{};
};

struct FontLoad {
    std::optional<Font> font;
    std::string error;  // one line for the user when font is empty
};

// The fonts tried in order: a code page 437 font first, then a Latin font mapped
// through its Unicode table. The desktop program reads the system's GPL font files
// and bundles none; the web page ships one, with its licence stated on the page.
std::vector<std::string> StandardFontPaths();
[[nodiscard]] FontLoad LoadConsoleFont(const std::vector<std::string>& paths = StandardFontPaths());

// Parses a PSF1 or PSF2 font (already decompressed) with 16-pixel-high 8-pixel-wide
// glyphs. A font in code page 437 order is taken as it is; any other font must carry a
// Unicode table, through which each code page 437 character is looked up.
std::optional<Font> ParsePsfFont(const std::vector<uint8_t>& bytes, std::string& error);

// The Unicode code point of each code page 437 character.
extern const std::array<char32_t, 256> kCodePage437;

}  // namespace glyph
