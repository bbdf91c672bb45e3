// The ICO/CUR container with BITMAPINFOHEADER images: a two-colour palette, the XOR
// bitmap, then the AND bitmap, rows bottom-up and padded to four bytes.
#include "formats/windows/windows_cursor_writer.h"

#include "model/little_endian.h"

namespace glyph {

namespace {

constexpr uint32_t kInfoHeaderSize = 40;

size_t RowBytes(int size) {
    return static_cast<size_t>((size + 31) / 32 * 4);
}

std::string CursorImage(const PointerImage& image, int scale) {
    const int size = 16 * scale;
    const size_t rowBytes = RowBytes(size);
    std::string bitmap;
    Put32(bitmap, kInfoHeaderSize);
    Put32(bitmap, static_cast<uint32_t>(size));
    Put32(bitmap, static_cast<uint32_t>(size * 2));  // both masks, one above the other
    Put16(bitmap, 1);                                // planes
    Put16(bitmap, 1);                                // bits per pixel
    Put32(bitmap, 0);                                // no compression
    Put32(bitmap, static_cast<uint32_t>(rowBytes * static_cast<size_t>(size) * 2));
    Put32(bitmap, 0);
    Put32(bitmap, 0);
    Put32(bitmap, 2);  // colours used
    Put32(bitmap, 0);
    Put32(bitmap, 0x00000000);  // palette: 0 black
    Put32(bitmap, 0x00FFFFFF);  //          1 white
    for (int plane = 0; plane < 2; ++plane) {
        const int firstRow = plane == 0 ? 17 : 1;  // the XOR (cursor) mask comes first
        for (int y = size - 1; y >= 0; --y) {
            std::string row(rowBytes, '\0');
            const uint16_t mask = image.MaskRow(firstRow + y / scale);
            for (int x = 0; x < size; ++x) {
                if ((mask & (0x8000u >> (x / scale))) != 0) {
                    row[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
                }
            }
            bitmap += row;
        }
    }
    return bitmap;
}

}  // namespace

std::string WriteWindowsCursor(const PointerImage& image) {
    const std::string small = CursorImage(image, 1);
    const std::string large = CursorImage(image, 2);
    std::string file;
    Put16(file, 0);  // reserved
    Put16(file, 2);  // a cursor
    Put16(file, 2);  // two images
    const uint32_t firstOffset = 6 + 2 * 16;
    uint32_t offset = firstOffset;
    for (const auto& [bitmap, scale] : {std::pair{&small, 1}, {&large, 2}}) {
        file.push_back(static_cast<char>(16 * scale));
        file.push_back(static_cast<char>(16 * scale));
        file.push_back(2);  // colours
        file.push_back(0);
        Put16(file, static_cast<uint32_t>(image.hotSpot.x * scale));
        Put16(file, static_cast<uint32_t>(image.hotSpot.y * scale));
        Put32(file, static_cast<uint32_t>(bitmap->size()));
        Put32(file, offset);
        offset += static_cast<uint32_t>(bitmap->size());
    }
    return file + small + large;
}

}  // namespace glyph
