// Draws the icon picture's mask rows as the pixels a window manager takes.
#include "platform/window_identity.h"

namespace glyph {

namespace {

constexpr int kIconCells = 16;

PointerImage IconPicture() {
    PointerImage picture;
    for (int i = 1; i <= kMaskRowCount; ++i) {
        picture.SetMaskRow(i, kWindowIconRows[static_cast<size_t>(i - 1)]);
    }
    return picture;
}

}  // namespace

uint32_t IconPixelOf(Pen pen) {
    switch (pen) {
        case Pen::Unchanged:
            return 0x00000000;  // the desktop shows through
        case Pen::White:
            return 0xFFFFFFFF;
        case Pen::Black:
        case Pen::Inverted:  // which has no fixed colour of its own
            return 0xFF000000;
    }
    return 0xFF000000;
}

std::vector<uint32_t> IconPixels(int scale) {
    const int side = kIconCells * scale;
    const PointerImage picture = IconPicture();
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            pixels.push_back(IconPixelOf(picture.At(x / scale, y / scale)));
        }
    }
    return pixels;
}

}  // namespace glyph
