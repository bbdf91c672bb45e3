// For a build without libpng (the web page): PNG pictures (and Windows cursors whose
// images are PNG-compressed) are refused with a reason instead of being read.
#include "formats/png/png_reader.h"

namespace glyph {

namespace {

constexpr const char* kNoPng = "PNG pictures cannot be read in the web version";

}  // namespace

bool DecodePng(std::string_view, std::string& pixels, int& width, int& height, std::string& error,
               ReadCost*) {
    pixels.clear();
    width = 0;
    height = 0;
    error = kNoPng;
    return false;
}

ReadResult ReadPngPointer(std::string_view, const std::string& name, const ImportOptions&) {
    return ReadFailure(name + ": " + kNoPng);
}

}  // namespace glyph
