// Through libpng's simplified API, which converts every colour type to RGBA for us.
#include "formats/png/png_reader.h"

#include <png.h>

#include "formats/png/png_chunks.h"
#include "formats/png/png_pointer_note.h"

namespace glyph {

// Decodes PNG bytes to RGBA and makes a pointer of the picture. DecodePng checks the chunk list
// first, then the dimensions libpng reports, and sets aside memory for the pixels only when both
// pass. ReadPngPointer looks for the note in the original bytes, since the copy made for the
// decoder leaves text chunks out, shrinks the picture if it fits the note, and gives each pixel a
// pen before GlyphFromRaster builds the result.
bool DecodePng(std::string_view bytes, std::string& pixels, int& width, int& height,
               std::string& error, ReadCost* cost) {
    // libpng inflates every compressed text chunk before the pixels, so the decoder is
    // handed only the chunks the pixels need.
    const NeededPngChunks needed = PngWithoutUnneededChunks(bytes);
    if (cost) {
        cost->chunksSkipped += needed.unneeded;
    }
    if (needed.cutChunk) {
        error = "a damaged PNG (its " + *needed.cutChunk + " chunk of " +
                std::to_string(needed.cutLength) + " bytes runs past the end of the file)";
        return false;
    }
    // Past this limit and the next one PngWithoutUnneededChunks makes no filtered copy, so both
    // refusals must come before the input is chosen; otherwise libpng would get the whole file,
    // text chunks included.
    if (needed.needed > kMostPngChunks) {
        error = "a PNG of " + std::to_string(needed.needed) + " chunks, more than any picture has";
        return false;
    }
    const std::optional<uint64_t> most = PngMostPixelData(bytes);
    if (most && needed.pixelDataBytes > *most) {
        error = "a damaged PNG (" + std::to_string(needed.pixelDataBytes) +
                " bytes of pixel data, more than its picture can need)";
        return false;
    }
    // This view may point into needed, which has to stay alive until the pixels are read.
    const std::string_view input = needed.bytes ? std::string_view(*needed.bytes) : bytes;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, input.data(), input.size())) {
        error = std::string("not a readable PNG (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > kLargestPicture ||
        image.height > kLargestPicture) {
        error = "a picture of " + std::to_string(image.width) + " x " +
                std::to_string(image.height) + " pixels, far larger than any pointer";
        png_image_free(&image);
        return false;
    }
    // PNG_IMAGE_SIZE is worked out from the format, so the format must be set before the buffer is
    // sized.
    image.format = PNG_FORMAT_RGBA;
    pixels.assign(PNG_IMAGE_SIZE(image), '\0');
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = std::string("a damaged PNG (") + image.message + ")";
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

ReadResult ReadPngPointer(std::string_view bytes, const std::string& name,
                          const ImportOptions& options) {
    std::string pixels;
    int width = 0;
    int height = 0;
    std::string error;
    if (!DecodePng(bytes, pixels, width, height, error, options.cost)) {
        return ReadFailure(name + ": " + error);
    }
    // glyphconv's own PNGs carry their hot spot and pixel size, and read back whole.
    const std::optional<PngPointerNote> note = FindPointerNote(bytes);
    // The picture pixels per pointer pixel that remain: 1 after shrinking or without a note, the
    // note's own scale when the picture no longer fits it. This must come before the raster is
    // built, because shrinking changes pixels, width and height.
    const int scale = note && ShrinkToPointer(pixels, width, height, note->scale) ? 1
                      : note                                                      ? note->scale
                                                                                  : 1;
    PointerRaster raster(width, height, "a PNG picture");
    if (note) {
        // The note counts in pointer pixels. A hot spot of 3,5 stays so in a shrunk picture, but
        // becomes 12,20 in one left at scale 4.
        raster.hotSpot = {note->hotSpot.x * scale, note->hotSpot.y * scale};
    }
    for (size_t i = 0; i < raster.pixels.size(); ++i) {
        const auto channel = [&](size_t c) {
            // Where char is signed, 0xFF would widen to a huge unsigned value without the step
            // through uint8_t.
            return static_cast<unsigned>(static_cast<uint8_t>(pixels[i * 4 + c]));
        };
        const unsigned rgb = channel(0) << 16 | channel(1) << 8 | channel(2);
        // Only fully opaque magenta counts as Inverted; magenta with any other alpha goes through
        // PixelOfRgba like the rest.
        raster.pixels[i] = channel(3) == 255 && rgb == kInvertedPngColour
                               ? RasterPixel{Pen::Inverted, true}
                               : PixelOfRgba(channel(0), channel(1), channel(2), channel(3));
    }
    return GlyphFromRaster(raster, name, options);
}

}  // namespace glyph
