// Any bytes through the console font parser, which reads both PSF versions' headers,
// their glyph tables and their Unicode tables by offsets the file itself gives: no
// crash, and every answer is either a font or one line saying why there is none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    std::string error;
    const std::optional<glyph::Font> font = glyph::ParsePsfFont(bytes, error);
    if (font.has_value() == !error.empty() || error.find('\n') != std::string::npos) {
        std::abort();
    }
    // The same bytes give the same glyphs: nothing is read past what the file holds.
    std::string again;
    const std::optional<glyph::Font> second = glyph::ParsePsfFont(bytes, again);
    if (second.has_value() != font.has_value() || again != error ||
        (font && second->glyphs != font->glyphs)) {
        std::abort();
    }
    return 0;
}
