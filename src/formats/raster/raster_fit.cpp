// Area averaging of pens rather than of colours: the readers have already given each
// pixel its nearest pen (and an inverting pixel has no colour to average), and the
// weights keep a thin outline from vanishing where nearest-pixel sampling would skip it.
#include "formats/raster/raster_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glyph {

namespace {

// FitToPointer also reads the weights by number, so these indices are fixed: 0 must stay
// Unchanged, and 1, 2 and 3 White, Black and Inverted.
size_t PenIndex(Pen pen) {
    switch (pen) {
        case Pen::Unchanged:
            return 0;
        case Pen::White:
            return 1;
        case Pen::Black:
            return 2;
        case Pen::Inverted:
            return 3;
    }
    return 0;
}

}  // namespace

PointerRaster FitToPointer(const PointerRaster& raster) {
    // A 48 x 32 picture has factor 3 and becomes 16 x 11, as 32 / 3 is rounded up. The 1e-9 keeps
    // a quotient a hair above a whole number from gaining a row, and the lower bound of 1 keeps a
    // very thin picture from vanishing.
    const double factor = std::max(raster.width, raster.height) / 16.0;
    const int width = std::clamp(static_cast<int>(std::ceil(raster.width / factor - 1e-9)), 1, 16);
    const int height =
        std::clamp(static_cast<int>(std::ceil(raster.height / factor - 1e-9)), 1, 16);
    PointerRaster fitted(width, height, raster.description);
    for (int oy = 0; oy < height; ++oy) {
        for (int ox = 0; ox < width; ++ox) {
            const double left = ox * factor;
            const double top = oy * factor;
            // The last column or row may reach past the picture: at 48 x 32, row 10 would cover 30
            // to 33 and is cut at 32.
            const double right = std::min<double>(left + factor, raster.width);
            const double bottom = std::min<double>(top + factor, raster.height);
            std::array<double, 4> weight{};
            bool exact = true;
            for (int y = static_cast<int>(top); y < bottom; ++y) {
                // The part of the source row inside the area. With factor 1.5, new row 1 covers
                // 1.5 to 3, so source row 1 weighs 0.5 and row 2 weighs 1.
                const double dy = std::min<double>(y + 1, bottom) - std::max<double>(y, top);
                for (int x = static_cast<int>(left); x < right; ++x) {
                    const double dx = std::min<double>(x + 1, right) - std::max<double>(x, left);
                    // A pixel that only touches the area must neither add weight nor clear exact.
                    if (dx <= 0 || dy <= 0) {
                        continue;
                    }
                    const RasterPixel& pixel = raster.At(x, y);
                    weight[PenIndex(pixel.pen)] += dx * dy;
                    exact = exact && pixel.exact;
                }
            }
            const double total = weight[0] + weight[1] + weight[2] + weight[3];
            const double drawn = total - weight[0];
            Pen pen = Pen::Unchanged;
            // With one Unchanged, one White and two Black pixels of equal area, 1 is below 4 / 2,
            // Inverted's 0 is below 3 / 2, and Black wins by 2 to 1.
            if (weight[0] < total / 2) {
                pen = weight[3] >= drawn / 2   ? Pen::Inverted
                      : weight[1] >= weight[2] ? Pen::White
                                               : Pen::Black;
            }
            // The tolerance absorbs rounding in the sums of fractional areas.
            const bool alone = weight[PenIndex(pen)] >= total - 1e-9;
            fitted.At(ox, oy) = {pen, exact && alone};
        }
    }
    if (raster.hotSpot) {
        fitted.hotSpot =
            std::pair{std::min(width - 1, static_cast<int>(raster.hotSpot->first / factor)),
                      std::min(height - 1, static_cast<int>(raster.hotSpot->second / factor))};
    }
    return fitted;
}

}  // namespace glyph
