// Reading the X formats: an X bitmap is C source (bits least significant first, rows
// padded to whole bytes), an Xcursor file a table of contents over premultiplied ARGB
// images.
#include "formats/x11/x_cursor_readers.h"

#include <algorithm>
#include <map>

#include "formats/c_source/c_scanner.h"
#include "formats/raster/pointer_raster.h"
#include "formats/x11/x_bitmap_defines.h"
#include "model/little_endian.h"

namespace glyph {

namespace {

constexpr uint32_t kXcursorImageType = 0xfffd0002;

// Themes hold a handful of sizes, each perhaps animated; frames of one size count once.
// Only the first frame of each size is kept, and no more sizes than any theme has.
constexpr size_t kMostXcursorSizes = 64;

struct XBitmap {
    int width = -1;
    int height = -1;
    std::optional<std::pair<int, int>> hotSpot;
    std::vector<uint32_t> words;
    int bitsPerWord = 8;  // 16 for the X10 form, an array of short
};

// Takes the NAME_width, NAME_height, NAME_x_hot and NAME_y_hot defines and the NAME_bits
// array, as XReadBitmapFile does; the error names the line at fault.
std::optional<XBitmap> ParseXBitmap(std::string_view text, std::string& error) {
    XBitmap bitmap;
    CScanner scanner(text);
    int hotX = -1;
    int hotY = -1;
    bool sawShort = false;
    CToken token = scanner.Next();
    auto fail = [&](const std::string& message) {
        error = "line " + std::to_string(token.line) + ": " + message;
        return std::nullopt;
    };
    while (token.kind != CToken::Kind::End) {
        if (token.kind == CToken::Kind::Bad) {
            return fail("\"" + ShownSource(token.text) + "\" is not C");
        }
        if (scanner.TokensRead() > kMostTokensBefore) {
            return fail("no { ... } list of bits in the first " +
                        std::to_string(kMostTokensBefore) + " tokens");
        }
        if (token.text == "#") {
            const CToken directive = scanner.Next();
            const DefineName macro = ReadDefineName(scanner);
            token = macro.next;
            if (directive.text != "define" || macro.text.empty()) {
                continue;
            }
            // Xlib writes -1 for a hot spot that is not there.
            const bool negative = token.text == "-";
            if (negative) {
                token = scanner.Next();
            }
            if (token.kind != CToken::Kind::Number || token.line != macro.line) {
                return fail("#define " + ShownSource(macro.text, kMostNameShown) +
                            " has no number");
            }
            const int value =
                negative ? -1 : static_cast<int>(std::min<uint64_t>(token.value, 1u << 20));
            switch (XBitmapDefineOf(macro.text)) {
                case XBitmapDefine::Width:
                    bitmap.width = value;
                    break;
                case XBitmapDefine::Height:
                    bitmap.height = value;
                    break;
                case XBitmapDefine::HotX:
                    hotX = value;
                    break;
                case XBitmapDefine::HotY:
                    hotY = value;
                    break;
                case XBitmapDefine::Other:
                    break;
            }
            token = scanner.Next();
            continue;
        }
        sawShort = sawShort || token.text == "short";
        if (token.text == "{") {
            break;
        }
        token = scanner.Next();
    }
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        error = "no _width and _height defines";
        return std::nullopt;
    }
    if (token.text != "{") {
        error = "no { ... } list of bits";
        return std::nullopt;
    }
    bitmap.bitsPerWord = sawShort ? 16 : 8;
    if (hotX >= 0 && hotY >= 0) {
        bitmap.hotSpot = {hotX, hotY};
    }
    // A bitmap larger than any pointer is refused by its size, which the caller
    // reports: its bits are never held, however many the file lists.
    if (bitmap.width > kLargestPicture || bitmap.height > kLargestPicture) {
        return bitmap;
    }
    const uint64_t perRow = (static_cast<uint64_t>(bitmap.width) + bitmap.bitsPerWord - 1) /
                            static_cast<uint64_t>(bitmap.bitsPerWord);
    const uint64_t expected = perRow * static_cast<uint64_t>(bitmap.height);
    // At most 1024 x 1024 bits, so the count fits any size type.
    bitmap.words.reserve(static_cast<size_t>(expected));
    for (token = scanner.Next(); token.text != "}"; token = scanner.Next()) {
        if (token.kind != CToken::Kind::Number) {
            return fail("expected a number, found \"" + ShownSource(token.text) + "\"");
        }
        if (token.value >= (uint64_t{1} << bitmap.bitsPerWord)) {
            return fail(ShownSource(token.text) + " does not fit " +
                        std::to_string(bitmap.bitsPerWord) + " bits");
        }
        if (bitmap.words.size() >= expected) {
            return fail("more than the " + std::to_string(expected) + " values a " +
                        std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) +
                        " bitmap has");
        }
        bitmap.words.push_back(static_cast<uint32_t>(token.value));
        token = scanner.Next();
        if (token.text == "}") {
            break;
        }
        if (token.text != ",") {
            return fail("expected a comma, found \"" + ShownSource(token.text) + "\"");
        }
    }
    if (bitmap.words.size() != expected) {
        return fail(std::to_string(bitmap.words.size()) + " values where a " +
                    std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) +
                    " bitmap has " + std::to_string(expected));
    }
    return bitmap;
}

bool BitAt(const XBitmap& bitmap, int x, int y) {
    const size_t perRow =
        static_cast<size_t>((bitmap.width + bitmap.bitsPerWord - 1) / bitmap.bitsPerWord);
    const uint32_t word =
        bitmap.words[static_cast<size_t>(y) * perRow + static_cast<size_t>(x / bitmap.bitsPerWord)];
    return ((word >> (x % bitmap.bitsPerWord)) & 1u) != 0;
}

struct XcursorImage {
    uint32_t nominal;
    size_t at;  // the chunk's header
    int width;
    int height;
};

std::optional<PointerRaster> DecodeXcursorImage(std::string_view bytes, const XcursorImage& image) {
    PointerRaster raster(image.width, image.height, "an Xcursor image");
    raster.hotSpot = {static_cast<int>(Get32(bytes, image.at + 24)),
                      static_cast<int>(Get32(bytes, image.at + 28))};
    const size_t pixels = image.at + 36;
    for (size_t i = 0; i < raster.pixels.size(); ++i) {
        const uint32_t argb = Get32(bytes, pixels + 4 * i);
        const unsigned alpha = argb >> 24;
        // Premultiplied: the colour is taken back to its straight value to be judged.
        auto straight = [&](unsigned shift) {
            const unsigned value = (argb >> shift) & 0xFFu;
            return alpha == 0 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        };
        raster.pixels[i] = PixelOfRgba(straight(16), straight(8), straight(0), alpha);
    }
    return raster;
}

// The frames of a pointer's own size, 16 x 16 (glyphconv and the editor write them
// first, beside their scaled copies); an animation of other sizes only is a theme's,
// left to glyphconv's choice of one image.
void AddXcursorFrames(std::string_view bytes, const std::vector<XcursorImage>& all,
                      const std::string& name, const ImportOptions& options, ReadResult& result) {
    std::vector<XcursorImage> images;
    for (const XcursorImage& image : all) {
        if (image.nominal == 16 && image.width == 16 && image.height == 16) {
            images.push_back(image);
        }
    }
    if (images.size() < 2) {
        return;
    }
    // Only frames read exactly: the file's one image and its count stay as they were.
    std::vector<PointerImage> frames;
    for (const XcursorImage& image : images) {
        const std::optional<PointerRaster> raster = DecodeXcursorImage(bytes, image);
        ReadResult frame = GlyphFromRaster(*raster, name, options);
        if (!frame.image || frame.approximated != 0) {
            return;
        }
        frames.push_back(*frame.image);
    }
    // Each image says how long it shows, in milliseconds; the first one's is the rate.
    result.frameDelay_ms = static_cast<int>(std::min<uint32_t>(Get32(bytes, images.front().at + 32), 60000));
    result.frames = std::move(frames);
}

}  // namespace

ReadResult ReadXBitmap(std::string_view bytes, const std::string& name,
                       const ImportOptions& options) {
    std::string error;
    const std::optional<XBitmap> source = ParseXBitmap(bytes, error);
    if (!source) {
        return ReadFailure(name + ": an X bitmap: " + error);
    }
    std::optional<XBitmap> mask;
    if (options.maskBytes) {
        mask = ParseXBitmap(*options.maskBytes, error);
        if (!mask) {
            return ReadFailure(options.maskName + ": the mask, an X bitmap: " + error);
        }
        if (mask->width != source->width || mask->height != source->height) {
            return ReadFailure(options.maskName + ": the mask is " + std::to_string(mask->width) +
                               " x " + std::to_string(mask->height) + " but " + name + " is " +
                               std::to_string(source->width) + " x " +
                               std::to_string(source->height));
        }
    }
    if (options.cost) {
        options.cost->valuesKept += source->words.size() + (mask ? mask->words.size() : 0);
    }
    if (source->width > kLargestPicture || source->height > kLargestPicture) {
        return ReadFailure(name + ": an X bitmap of " + std::to_string(source->width) + " x " +
                           std::to_string(source->height) + " pixels, which no pointer is");
    }
    PointerRaster raster(source->width, source->height, "an X bitmap");
    // As xsetroot draws a pair: where the mask is set, a source bit shows the black
    // foreground and a clear bit the white background. Without a mask the whole
    // rectangle shows.
    for (int y = 0; y < source->height; ++y) {
        for (int x = 0; x < source->width; ++x) {
            const bool shown = !mask || BitAt(*mask, x, y);
            raster.At(x, y).pen = !shown                 ? Pen::Unchanged
                                  : BitAt(*source, x, y) ? Pen::Black
                                                         : Pen::White;
        }
    }
    // xsetroot puts a missing hot spot in the middle.
    raster.hotSpot =
        source->hotSpot ? source->hotSpot : std::pair{source->width / 2, source->height / 2};
    ReadResult result = GlyphFromRaster(raster, name, options);
    if (result.image && !source->hotSpot && !options.hotSpot) {
        result.warnings.push_back(
            {name + ": no hot spot defined; took the middle, as xsetroot does"});
    }
    if (result.image && !mask) {
        result.warnings.push_back({name +
                                       ": no mask found, so every pixel shows: BLACK where a bit "
                                       "is set, WHITE elsewhere",
                                   ReadAdvice::NameMask});
    }
    return result;
}

ReadResult ReadXcursor(std::string_view bytes, const std::string& name,
                       const ImportOptions& options) {
    if (bytes.size() < 16 || !bytes.starts_with("Xcur")) {
        return ReadFailure(name + ": not an Xcursor file");
    }
    const size_t header = Get32(bytes, 4);
    const size_t entries = Get32(bytes, 12);
    if (header < 16 || header > bytes.size() || entries > (bytes.size() - header) / 12) {
        return ReadFailure(name + ": an Xcursor file whose table of contents is cut short");
    }
    std::map<uint32_t, XcursorImage> firstOfSize;
    std::vector<XcursorImage> all;
    int frames = 0;
    for (size_t i = 0; i < entries; ++i) {
        const size_t toc = header + 12 * i;
        if (Get32(bytes, toc) != kXcursorImageType) {
            continue;
        }
        const size_t at = Get32(bytes, toc + 8);
        if (at > bytes.size() || bytes.size() - at < 36 ||
            Get32(bytes, at + 4) != kXcursorImageType) {
            return ReadFailure(name + ": an Xcursor file whose image " + std::to_string(i + 1) +
                               " is cut short");
        }
        const uint32_t width = Get32(bytes, at + 16);
        const uint32_t height = Get32(bytes, at + 20);
        if (width == 0 || height == 0 || width > kLargestPicture || height > kLargestPicture ||
            (bytes.size() - at - 36) / 4 / width < height) {
            return ReadFailure(name + ": an Xcursor file whose image " + std::to_string(i + 1) +
                               " (" + std::to_string(width) + " x " + std::to_string(height) +
                               ") is damaged or cut short");
        }
        ++frames;
        const uint32_t nominal = Get32(bytes, at + 8);
        if (firstOfSize.size() == kMostXcursorSizes && !firstOfSize.contains(nominal)) {
            return ReadFailure(name + ": an Xcursor file of more than " +
                               std::to_string(kMostXcursorSizes) + " sizes, which no cursor has");
        }
        const XcursorImage image{nominal, at, static_cast<int>(width), static_cast<int>(height)};
        firstOfSize.emplace(nominal, image);
        all.push_back(image);
    }
    std::vector<ImageChoice> images;
    for (const auto& entry : firstOfSize) {
        const XcursorImage& image = entry.second;
        images.push_back(
            {image.width, image.height, static_cast<int>(image.nominal),
             std::to_string(image.width) + " x " + std::to_string(image.height),
             [bytes, image](std::string&) { return DecodeXcursorImage(bytes, image); }});
    }
    ReadResult result = ReadChosenImage(images, "an Xcursor file", name, options);
    if (result.image && static_cast<size_t>(frames) > firstOfSize.size()) {
        result.warnings.push_back({name + ": an animated cursor; took the first frame"});
        AddXcursorFrames(bytes, all, name, options, result);
    }
    return result;
}

}  // namespace glyph
