// Pixel and row access over the two planes.
#include "model/pointer_image.h"

#include <cassert>

namespace glyph {

namespace {

// Column 0 gives 0x8000 and column 15 gives 0x0001.
constexpr uint16_t BitOf(int x) {
    return static_cast<uint16_t>(0x8000u >> x);
}

// With NDEBUG defined the asserts vanish and nothing calls this, hence the attribute; keeping the
// coordinates in range is then wholly up to the caller.
[[maybe_unused]] bool Inside(int x, int y) {
    return x >= 0 && x < kImageSize && y >= 0 && y < kImageSize;
}

}  // namespace

PointerImage PointerImage::Blank() {
    return PointerImage{};
}

PointerImage PointerImage::DefaultArrow() {
    PointerImage image;
    image.rows_ = DefaultShape;
    return image;
}

Pen PointerImage::At(int x, int y) const {
    assert(Inside(x, y) && "pixel outside the image");
    const uint16_t bit = BitOf(x);
    // Both planes share one array, the cursor mask following the screen mask: pixel 3,2 is bit
    // 0x1000 of elements 2 and 18.
    return PenOf((rows_[static_cast<size_t>(y)] & bit) != 0,
                 (rows_[static_cast<size_t>(y + kImageSize)] & bit) != 0);
}

void PointerImage::Set(int x, int y, Pen pen) {
    assert(Inside(x, y) && "pixel outside the image");
    const PenBits bits = BitsOf(pen);
    const uint16_t bit = BitOf(x);
    // Sets or clears the one bit and leaves the row's others alone. Both planes are written each
    // time, so nothing of the old pen remains.
    auto place = [bit](uint16_t& row, bool set) {
        row = static_cast<uint16_t>(set ? row | bit : row & ~bit);
    };
    place(rows_[static_cast<size_t>(y)], bits.screenMask);
    place(rows_[static_cast<size_t>(y + kImageSize)], bits.cursorMask);
}

uint16_t PointerImage::MaskRow(int i) const {
    assert(i >= 1 && i <= kMaskRowCount && "mask row out of range");
    // Mask rows count from 1, unlike y in At: row 17, the first of the cursor mask, is element 16.
    return rows_[static_cast<size_t>(i - 1)];
}

void PointerImage::SetMaskRow(int i, uint16_t bits) {
    assert(i >= 1 && i <= kMaskRowCount && "mask row out of range");
    rows_[static_cast<size_t>(i - 1)] = bits;
}

}  // namespace glyph
