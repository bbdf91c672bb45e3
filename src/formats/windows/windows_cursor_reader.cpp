// Every image a Windows cursor or icon may hold: 1-, 4- and 8-bit palette images, 24-
// and 32-bit colour, and PNG-compressed entries; the AND mask decides what shows through.
#include "formats/windows/windows_cursor_reader.h"

#include <algorithm>

#include "formats/png/png_chunks.h"
#include "formats/png/png_reader.h"
#include "formats/raster/image_chooser.h"
#include "formats/raster/pointer_raster.h"
#include "model/little_endian.h"

namespace glyph {

namespace {

// A PNG header may declare sides up to 2^31; they are held as ints, and any this large
// is refused as no pointer anyway.
constexpr uint32_t kLargestHeaderSide = 1u << 30;

// ReadWindowsCursor checks offset and size against the file before an Entry reaches a decoder, so
// the decoders can slice without checking again. The hot spot stays empty for an icon.
struct Entry {
    size_t offset;
    size_t size;
    std::optional<std::pair<int, int>> hotSpot;
};

// Rows are padded to whole 32-bit words, for the colour image and the AND mask alike: 33 one-bit
// pixels give (33 + 31) / 32 * 4 = 8 bytes, and 5 pixels of 24 bits give 16.
size_t RowBytes(size_t width, size_t bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The PNG supplies size and pixels, four bytes each in red, green, blue, alpha order. The hot spot
// comes from the directory entry, and no AND mask is consulted.
std::optional<PointerRaster> DecodePngEntry(std::string_view data, const Entry& entry,
                                            std::string& error, ReadCost* cost) {
    std::string pixels;
    int width = 0;
    int height = 0;
    if (!DecodePng(data, pixels, width, height, error, cost)) {
        return std::nullopt;
    }
    PointerRaster raster(width, height, "a Windows cursor's PNG image");
    for (size_t i = 0; i < raster.pixels.size(); ++i) {
        const auto channel = [&](size_t c) {
            // Through uint8_t first: where char is signed, a byte of 0xFF would otherwise widen to
            // a huge unsigned value.
            return static_cast<unsigned>(static_cast<uint8_t>(pixels[i * 4 + c]));
        };
        raster.pixels[i] = PixelOfRgba(channel(0), channel(1), channel(2), channel(3));
    }
    raster.hotSpot = entry.hotSpot;
    return raster;
}

// A BITMAPINFOHEADER image: its height counts both masks, the XOR image first, rows
// from the bottom up.
std::optional<PointerRaster> DecodeBitmapEntry(std::string_view data, const Entry& entry,
                                               std::string& error) {
    // The fixed fields read below lie within the first 40 bytes. The header's own length must fit
    // too, because the palette is looked for right after it.
    if (data.size() < 40 || Get32(data, 0) < 40 || Get32(data, 0) > data.size()) {
        error = "an image whose header is cut short";
        return std::nullopt;
    }
    const auto width = static_cast<int32_t>(Get32(data, 4));
    const auto doubled = static_cast<int32_t>(Get32(data, 8));
    const uint32_t bits = Get16(data, 14);
    const uint32_t compression = Get32(data, 16);
    // Both masks are counted, so a stored 64 means 32 rows. A negative height stays negative here
    // and is refused by the next check.
    const int height = doubled / 2;
    if (width <= 0 || height <= 0 || width > kLargestPicture || height > kLargestPicture) {
        error = "an image of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, which no pointer is";
        return std::nullopt;
    }
    if ((bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) ||
        (compression != 0 && !(compression == 3 && bits == 32))) {
        error = "a " + std::to_string(bits) + "-bit image with compression " +
                std::to_string(compression) + ", which glyphconv does not know";
        return std::nullopt;
    }
    // Zero colours used means the full palette, so 16 for a 4-bit image. Images above 8 bits get
    // no palette.
    const size_t paletteSize =
        bits <= 8 ? (Get32(data, 32) != 0 ? Get32(data, 32) : 1u << bits) : 0;
    const size_t palette = Get32(data, 0);
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    // The count is capped at 256 to keep the offsets small; a larger one is still refused below.
    // For a 16 x 16 one-bit image with a 40-byte header and 2 colours, the XOR rows start at 48,
    // the AND rows at 112, and the data ends at 176.
    const size_t xorAt = palette + 4 * std::min<size_t>(paletteSize, 256);
    const size_t andAt = xorAt + RowBytes(w, bits) * h;
    // Only a 32-bit image may come without its AND mask; the colour rows must be complete at every
    // depth.
    const bool hasAndMask = andAt + RowBytes(w, 1) * h <= data.size();
    if (paletteSize > 256 || andAt > data.size() || (!hasAndMask && bits != 32)) {
        error = "an image whose pixels are cut short";
        return std::nullopt;
    }
    // A 32-bit image may leave every fourth byte zero. Taken as alpha that would make the whole
    // picture transparent, so one nonzero byte is needed before alpha is believed; otherwise the
    // masks decide.
    bool anyAlpha = false;
    if (bits == 32) {
        for (size_t i = 0; i < w * h && !anyAlpha; ++i) {
            anyAlpha = data[xorAt + i * 4 + 3] != 0;
        }
    }
    PointerRaster raster(width, height,
                         "a Windows cursor's " + std::to_string(bits) + "-bit image");
    for (size_t row = 0; row < h; ++row) {
        // Rows are stored bottom-up: with 16 rows, the top one is read from stored row 15. The AND
        // mask is turned over the same way.
        const size_t xorRow = xorAt + RowBytes(w, bits) * (h - 1 - row);
        const size_t andRow = andAt + RowBytes(w, 1) * (h - 1 - row);
        for (size_t x = 0; x < w; ++x) {
            auto byte = [&](size_t at) {
                return static_cast<unsigned>(static_cast<uint8_t>(data[at]));
            };
            unsigned blue = 0;
            unsigned green = 0;
            unsigned red = 0;
            unsigned alpha = 255;
            if (bits <= 8) {
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8
                // and is shifted down by 4, while x = 3 starts at bit 12 of the same byte and is
                // shifted by 0.
                const size_t bit = x * bits;
                const unsigned index =
                    (byte(xorRow + bit / 8) >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // A palette may be shorter than the depth allows. Index 12 of a 10-colour palette
                // would otherwise pick up pixel bytes as a colour, so the whole image is refused.
                if (index >= paletteSize) {
                    error = "an image whose pixels name colour " + std::to_string(index) +
                            " of a palette of " + std::to_string(paletteSize);
                    return std::nullopt;
                }
                const size_t colour = palette + 4 * index;
                blue = byte(colour);
                green = byte(colour + 1);
                red = byte(colour + 2);
            } else {
                const size_t at = xorRow + x * (bits / 8);
                blue = byte(at);
                green = byte(at + 1);
                red = byte(at + 2);
                alpha = bits == 32 ? byte(at + 3) : 255;
            }
            // A missing mask counts as all clear.
            const bool andBit = hasAndMask && ((byte(andRow + x / 8) >> (7 - x % 8)) & 1u) != 0;
            // Once alpha is in use, the AND bit has no say.
            raster.At(static_cast<int>(x), static_cast<int>(row)) =
                anyAlpha ? PixelOfRgba(red, green, blue, alpha)
                         : PixelOfMasks(andBit, red, green, blue);
        }
    }
    raster.hotSpot = entry.hotSpot;
    return raster;
}

// The data's first bytes pick the decoder, whatever the directory says.
std::optional<PointerRaster> DecodeEntry(std::string_view bytes, const Entry& entry,
                                         std::string& error, ReadCost* cost) {
    const std::string_view data = bytes.substr(entry.offset, entry.size);
    return data.starts_with(kPngSignature) ? DecodePngEntry(data, entry, error, cost)
                                           : DecodeBitmapEntry(data, entry, error);
}

}  // namespace

// Every entry is bounds-checked, so a single damaged one refuses the whole file. Decoding is left
// to the callbacks given to the chooser.
ReadResult ReadWindowsCursor(std::string_view bytes, const std::string& name,
                             const ImportOptions& options) {
    if (bytes.size() < 6 || Get16(bytes, 0) != 0 ||
        (Get16(bytes, 2) != 1 && Get16(bytes, 2) != 2)) {
        return ReadFailure(name + ": not a Windows cursor or icon file");
    }
    // Directory bytes 4 to 7 hold a hot spot only in a cursor; an icon keeps its planes and bit
    // count there.
    const bool cursor = Get16(bytes, 2) == 2;
    const std::string what = cursor ? "a Windows cursor" : "a Windows icon";
    const uint32_t count = Get16(bytes, 4);
    if (6 + 16 * static_cast<size_t>(count) > bytes.size()) {
        return ReadFailure(name + ": " + what + " whose directory is cut short");
    }
    ImageChooser chooser(options);
    // Where the images the choice compares lie: an image that the directory lists twice
    // is decoded once, as the first entry describes it.
    std::vector<std::pair<size_t, size_t>> fittingImages;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = 6 + 16 * static_cast<size_t>(i);
        // In size_t: a 32-bit offset near its maximum must not wrap past the check.
        const Entry entry{
            Get32(bytes, at + 12), Get32(bytes, at + 8),
            cursor ? std::optional<std::pair<int, int>>({static_cast<int>(Get16(bytes, at + 4)),
                                                         static_cast<int>(Get16(bytes, at + 6))})
                   : std::nullopt};
        // The first test keeps the subtraction from wrapping: in a 120-byte file, offset 100
        // leaves 20 bytes, so a size of 50 is refused.
        if (entry.offset > bytes.size() || entry.size > bytes.size() - entry.offset) {
            return ReadFailure(name + ": " + what + " whose image " + std::to_string(i + 1) +
                               " is cut short");
        }
        const std::string_view data = bytes.substr(entry.offset, entry.size);
        // The directory's sizes are one byte (0 meaning 256); the image's own header is
        // what counts, a PNG's too, so that a large picture listed as a small one is
        // never decoded as a candidate.
        int width = bytes[at] == 0 ? 256 : static_cast<uint8_t>(bytes[at]);
        int height = bytes[at + 1] == 0 ? 256 : static_cast<uint8_t>(bytes[at + 1]);
        std::string depth = "PNG";
        if (data.starts_with(kPngSignature)) {
            if (const auto declared = PngDeclaredSize(data)) {
                width = static_cast<int>(std::min<uint32_t>(declared->first, kLargestHeaderSide));
                height = static_cast<int>(std::min<uint32_t>(declared->second, kLargestHeaderSide));
            }
        } else if (data.size() >= 16) {
            width = static_cast<int>(Get32(data, 4));
            // Halved while unsigned, so it fits an int: a height of -32 turns into 2147483632, not
            // a small size.
            height = static_cast<int>(Get32(data, 8) / 2);
            depth = std::to_string(Get16(data, 14)) + "-bit";
        }
        const int nominalSize = width;
        if (chooser.Fits(width, height, nominalSize)) {
            const std::pair<size_t, size_t> where{entry.offset, entry.size};
            if (std::find(fittingImages.begin(), fittingImages.end(), where) !=
                fittingImages.end()) {
                continue;
            }
            // The list stops growing one past the limit, which bounds the search above however
            // many entries the directory has.
            if (fittingImages.size() <= static_cast<size_t>(kMostImagesCompared)) {
                fittingImages.push_back(where);
            }
        }
        // The callback copies the entry, which ends with this pass of the loop, but only views the
        // file's bytes, which must outlive the choice.
        chooser.Offer({width, height, nominalSize,
                       std::to_string(width) + " x " + std::to_string(height) + " (" + depth + ")",
                       [bytes, entry, cost = options.cost](std::string& error) {
                           return DecodeEntry(bytes, entry, error, cost);
                       }});
    }
    return chooser.Choose(what, name);
}

}  // namespace glyph
