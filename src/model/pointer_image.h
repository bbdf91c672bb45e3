// The pointer image: 16 x 16 pens and a hot spot, the one value every part of the
// program edits, stores, transforms, reads and writes.
#pragma once

#include <array>
#include <cstdint>

#include "model/pen.h"

namespace glyph {

inline constexpr int kImageSize = 16;
inline constexpr int kMaskRowCount = 32;

// The hot spot every image starts with, and the default arrow always has: one pixel
// right of and below the image's top-left pixel. A file whose hot spot is this one is
// written exactly as it was before hot spots could be set.
inline constexpr int16_t kHotSpotX = 1;
inline constexpr int16_t kHotSpotY = 1;
// Hot spots that can be set are pixels of the image: 0-15 each, from the top left.
inline constexpr int16_t kHotSpotLimit = 15;

// A hot spot in the driver's convention: horizontal, then vertical pixel offset from
// the image's top-left pixel. The driver takes any; the editor's images and every
// reader's keep theirs inside the image (0-15 each).
struct HotSpot {
    int16_t x = kHotSpotX;
    int16_t y = kHotSpotY;
    bool operator==(const HotSpot&) const = default;
};

// The 32 words handed to the mouse driver and kept in every file format, 16
// screen-mask words then 16 cursor-mask words, bit 15 the leftmost pixel. Index 0
// holds word 1. A DOS program holds them as signed integers (&H8000-&HFFFF negative);
// the bits are the same, so they are kept here as what they are, 16 bits each.
using PointerWords = std::array<uint16_t, kMaskRowCount>;

// Pixels are addressed by x, y from 0 at the top left. The image is held as the
// driver's two planes, so its words and the mask rows of the file formats are plain
// reads; a pixel's pen is its two bits together. A new image is blank.
class PointerImage {
  public:
    // Every pixel UNCHANGED, the hot spot at 1, 1: the image C starts; the same as
    // PointerImage{}.
    static PointerImage Blank();
    // The built-in default pointer, an arrow pointing to the upper left; hot spot 1, 1.
    static PointerImage DefaultArrow();

    [[nodiscard]] Pen At(int x, int y) const;
    void Set(int x, int y, Pen pen);

    // Mask row i, 1-32 as the file formats number them: rows 1-16 the screen mask of
    // pixel rows 0-15, rows 17-32 their cursor mask. Bit 15 is pixel x = 0.
    [[nodiscard]] uint16_t MaskRow(int i) const;
    void SetMaskRow(int i, uint16_t bits);
    // All 32 mask rows, index 0 holding row 1: the words a program hands the driver.
    [[nodiscard]] const PointerWords& MaskRows() const { return rows_; }

    HotSpot hotSpot;

    bool operator==(const PointerImage&) const = default;

  private:
    // UNCHANGED is the screen-mask bit set and the cursor-mask bit clear.
    static constexpr PointerWords BlankRows() {
        PointerWords rows{};
        for (int y = 0; y < kImageSize; ++y) {
            rows[static_cast<size_t>(y)] = 0xFFFF;
        }
        return rows;
    }

    PointerWords rows_ = BlankRows();
};

// The default arrow's mask rows, 1-32, written so that each reads as its row of pixels.
inline constexpr PointerWords DefaultShape = {
    0b1001111111111111, 0b1000111111111111, 0b1010011111111111, 0b1011001111111111,
    0b1011100111111111, 0b1011110011111111, 0b1011111001111111, 0b1011111100111111,
    0b1011111110011111, 0b1011111000001111, 0b1011011011111111, 0b1010101101111111,
    0b1001101101111111, 0b1111110110111111, 0b1111110110111111, 0b1111111000111111,
    0b0000000000000000, 0b0010000000000000, 0b0011000000000000, 0b0011100000000000,
    0b0011110000000000, 0b0011111000000000, 0b0011111100000000, 0b0011111110000000,
    0b0011111111000000, 0b0011111000000000, 0b0011011000000000, 0b0010001100000000,
    0b0000001100000000, 0b0000000110000000, 0b0000000110000000, 0b0000000000000000,
};

}  // namespace glyph
