// Both pictures go through libpng's simplified API.
#include "formats/png/picture_export.h"

#include <png.h>

#include <vector>

#include "formats/png/png_pointer_note.h"
#include "formats/png/png_reader.h"
#include "platform/palette.h"

namespace glyph {

namespace {

// Turns pens and raw pixel buffers into PNG bytes held in memory. RgbaPng hands its buffer
// straight to the encoder here, while PointerPng and ProofSheetPng first paint a buffer of their
// own from the pens image.At returns. A buffer must hold every pixel of the size and format passed
// with it, because libpng receives a bare pointer and no length. Failure comes back as an empty
// string with the reason in error, which is left alone on success. PointerPng has one more step
// after encoding: it adds the note with the hot spot and scale.
std::string EncodePng(const std::vector<uint8_t>& pixels, int width, int height, png_uint_32 format,
                      std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    // Both calls pass a row stride of 0, which libpng takes as tightly packed rows, so no buffer
    // may have padding between its rows.
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return {};
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return {};
    }
    // The writing call sets size to the bytes it stored, and the string is cut to that length.
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::string RgbaPng(const std::vector<uint8_t>& pixels, int width, int height, std::string& error) {
    return EncodePng(pixels, width, height, PNG_FORMAT_RGBA, error);
}

std::string PointerPng(const PointerImage& image, int scale, std::string& error) {
    const int size = 16 * scale;
    // Zero in all four channels is a transparent pixel, so Pen::Unchanged needs no branch in the
    // loop.
    std::vector<uint8_t> pixels(static_cast<size_t>(size * size * 4), 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The integer division gives a whole block of picture pixels one pen: at scale 4,
            // columns 20 to 23 all read pointer column 5.
            const Pen pen = image.At(x / scale, y / scale);
            uint8_t* p = pixels.data() + static_cast<size_t>((y * size + x) * 4);
            if (pen == Pen::White || pen == Pen::Black) {
                const uint8_t level = pen == Pen::White ? 255 : 0;
                p[0] = p[1] = p[2] = level;
                p[3] = 255;
            } else if (pen == Pen::Inverted) {
                p[0] = static_cast<uint8_t>(kInvertedPngColour >> 16);
                p[1] = static_cast<uint8_t>(kInvertedPngColour >> 8);
                p[2] = static_cast<uint8_t>(kInvertedPngColour);
                p[3] = 255;
            }
        }
    }
    const std::string png = EncodePng(pixels, size, size, PNG_FORMAT_RGBA, error);
    // An empty string means the encoder failed and has set error, so it is returned without trying
    // to add a note.
    return png.empty() ? png : WithPointerNote(png, {image.hotSpot, scale});
}

std::string ProofSheetPng(const PointerImage& image, std::string& error) {
    constexpr int kScale = 4;
    constexpr int kTile = 24 * kScale;  // the pointer with a margin of four pixels
    constexpr int kColumns = 5;
    constexpr int kTiles = 20;
    const int width = kColumns * kTile;
    const int height = (kTiles / kColumns) * kTile;
    std::vector<uint8_t> rgb(static_cast<size_t>(width * height * 3), 0);

    // Tiles 0-3 are true colours, drawn with the AND/XOR rule on 24-bit values; tiles
    // 4-19 are palette indices, drawn as the 16-colour driver does, on the index.
    auto background = [](int tile, int x, int y) -> uint32_t {
        switch (tile) {
            case 0:
                return 0x000000;
            case 1:
                return 0xFFFFFF;
            case 2:
                return 0x808080;
            case 3:
                return ((x / 2 + y / 2) % 2) ? 0xFFFFFF : 0x000000;
            default:
                return 0;
        }
    };
    for (int tile = 0; tile < kTiles; ++tile) {
        // Tiles run left to right, then down: tile 7 is in column 2 of row 1, so its corner is at
        // 192, 96 on the 480 x 384 sheet.
        const int left = (tile % kColumns) * kTile;
        const int top = (tile / kColumns) * kTile;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const int px = x - 4;
                const int py = y - 4;
                const bool inside = px >= 0 && px < 16 && py >= 0 && py < 16;
                // At is asked only for coordinates 0 to 15; the margin around the pointer takes
                // the Unchanged pen.
                const Pen pen = inside ? image.At(px, py) : Pen::Unchanged;
                const PenBits masks = BitsOf(pen);
                uint32_t colour = 0;
                if (tile < 4) {
                    const uint32_t under = background(tile, x, y);
                    // Each mask bit is widened to all 24 colour bits. With both bits set, black
                    // turns white, but mid-grey 0x808080 becomes 0x7F7F7F, which can hardly be
                    // told from it.
                    colour = (under & (masks.screenMask ? 0xFFFFFFu : 0u)) ^
                             (masks.cursorMask ? 0xFFFFFFu : 0u);
                } else {
                    const unsigned index = static_cast<unsigned>(tile - 4);
                    // The masks work on the four-bit index before the palette lookup: with both
                    // bits set, index 2 becomes 13. The colour shown is therefore whatever the
                    // palette holds there, not the complement of the RGB value.
                    const unsigned shown =
                        (index & (masks.screenMask ? 15u : 0u)) ^ (masks.cursorMask ? 15u : 0u);
                    colour = kVgaPalette[shown];
                }
                for (int sy = 0; sy < kScale; ++sy) {
                    for (int sx = 0; sx < kScale; ++sx) {
                        uint8_t* p =
                            rgb.data() +
                            static_cast<size_t>(
                                ((top + y * kScale + sy) * width + left + x * kScale + sx) * 3);
                        p[0] = static_cast<uint8_t>(colour >> 16);
                        p[1] = static_cast<uint8_t>(colour >> 8);
                        p[2] = static_cast<uint8_t>(colour);
                    }
                }
            }
        }
    }
    return EncodePng(rgb, width, height, PNG_FORMAT_RGB, error);
}

}  // namespace glyph
