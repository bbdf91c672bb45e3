// For a build without libpng (the web page): the pictures are refused with a reason
// instead of being written.
#include "formats/png/picture_export.h"

namespace glyph {

namespace {

constexpr const char* kNoPng = "PNG pictures cannot be written in the web version";

}  // namespace

std::string PointerPng(const PointerImage&, int, std::string& error) {
    error = kNoPng;
    return {};
}

std::string RgbaPng(const std::vector<uint8_t>&, int, int, std::string& error) {
    error = kNoPng;
    return {};
}

std::string ProofSheetPng(const PointerImage&, std::string& error) {
    error = kNoPng;
    return {};
}

}  // namespace glyph
