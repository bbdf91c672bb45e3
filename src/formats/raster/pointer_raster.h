// A picture of any size as a reader finds it, each pixel already given the nearest of
// the four pens; taking the 16 x 16 window and counting the approximations happens here,
// the same for every format.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/conversion_result.h"
#include "formats/import_options.h"

namespace glyph {

struct RasterPixel {
    Pen pen = Pen::Unchanged;
    bool exact = true;  // the file's pixel is exactly this pen
};

struct PointerRaster {
    PointerRaster(int w, int h, std::string what)
        : width(w),
          height(h),
          pixels(static_cast<size_t>(w) * static_cast<size_t>(h)),
          description(std::move(what)) {}
    RasterPixel& At(int x, int y) { return pixels[Index(x, y)]; }
    [[nodiscard]] const RasterPixel& At(int x, int y) const { return pixels[Index(x, y)]; }
    [[nodiscard]] size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }

    int width;
    int height;
    std::vector<RasterPixel> pixels;  // row by row from the top
    std::optional<std::pair<int, int>> hotSpot;
    std::string description;  // what the picture is, for messages: "an X bitmap"
};

// Pictures larger than this are refused before they are decoded: no pointer is.
inline constexpr int kLargestPicture = 1024;

// The pen of a straight-alpha RGBA pixel: fully transparent, opaque black and opaque
// white are exact; anything else is thresholded at half alpha and half luminance.
RasterPixel PixelOfRgba(unsigned red, unsigned green, unsigned blue, unsigned alpha);
// The pen of a Windows cursor pixel from its AND bit and its XOR colour.
RasterPixel PixelOfMasks(bool andBit, unsigned red, unsigned green, unsigned blue);

// The 16 x 16 window of the raster the options ask for, as a pointer.
ReadResult GlyphFromRaster(const PointerRaster& raster, const std::string& name,
                           const ImportOptions& options);

// One image of a file that holds several (a Windows cursor, an Xcursor file), decoded
// only when it is chosen.
struct ImageChoice {
    int width;
    int height;
    int nominalSize;    // the size the options pick by: the width, or an Xcursor's nominal size
    std::string label;  // "32 x 32 (4-bit)"
    std::function<std::optional<PointerRaster>(std::string& error)> decode;
};

// Picks the 16 x 16 image (the one closest to the four pens when there are several), or
// the one of the size the options name, or with a window the smallest; otherwise
// refuses, naming the sizes found and what would help.
ReadResult ReadChosenImage(const std::vector<ImageChoice>& images, const std::string& what,
                           const std::string& name, const ImportOptions& options);

}  // namespace glyph
