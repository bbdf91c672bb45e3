// XBM is C source with bits least significant first; Xcursor is a table of contents
// followed by ARGB images with their hot spots.
#include "formats/x11/x_cursor_writers.h"

#include <array>
#include <cstdio>

#include "model/little_endian.h"

namespace glyph {

namespace {

std::string XBitmap(const std::string& identifier, const PointerImage& image, bool mask,
                    bool withHotSpot) {
    std::string text;
    text += "#define " + identifier + "_width 16\n";
    text += "#define " + identifier + "_height 16\n";
    if (withHotSpot) {
        text += "#define " + identifier + "_x_hot " + std::to_string(image.hotSpot.x) + "\n";
        text += "#define " + identifier + "_y_hot " + std::to_string(image.hotSpot.y) + "\n";
    }
    text += "static unsigned char " + identifier + "_bits[] = {";
    for (int y = 0; y < 16; ++y) {
        for (int half = 0; half < 2; ++half) {
            unsigned byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const Pen pen = image.At(half * 8 + bit, y);
                const bool set = mask ? pen != Pen::Unchanged : pen == Pen::Black;
                byte |= set ? (1u << bit) : 0u;
            }
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "0x%02x", byte);
            const int index = y * 2 + half;
            text += index % 8 == 0 ? "\n   " : " ";
            text += hex.data();
            text += index == 31 ? "};\n" : ",";
        }
    }
    return text;
}

std::string XcursorImage(const PointerImage& image, int scale, uint32_t delay_ms) {
    const int size = 16 * scale;
    std::string chunk;
    Put32(chunk, 36);          // header size
    Put32(chunk, 0xfffd0002);  // image
    Put32(chunk, static_cast<uint32_t>(size));
    Put32(chunk, 1);  // version
    Put32(chunk, static_cast<uint32_t>(size));
    Put32(chunk, static_cast<uint32_t>(size));
    Put32(chunk, static_cast<uint32_t>(image.hotSpot.x * scale));
    Put32(chunk, static_cast<uint32_t>(image.hotSpot.y * scale));
    Put32(chunk, delay_ms);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Pen pen = image.At(x / scale, y / scale);
            // Premultiplied ARGB: transparent is all zero.
            const uint32_t argb = pen == Pen::White   ? 0xFFFFFFFFu
                                  : pen == Pen::Black ? 0xFF000000u
                                                      : 0u;
            Put32(chunk, argb);
        }
    }
    return chunk;
}

}  // namespace

XBitmapPair WriteXBitmapPair(const PointerImage& image, const std::string& identifier) {
    return {XBitmap(identifier, image, false, true),
            XBitmap(identifier + "_mask", image, true, false)};
}

std::string WriteXcursor(const PointerImage& image) {
    return WriteXcursorFrames({image}, 0);
}

// The images of each size in frame order, the 16-pixel ones first: libXcursor plays
// the images of the size it picks one after another, each for its delay.
std::string WriteXcursorFrames(const std::vector<PointerImage>& frames, uint32_t delay_ms) {
    std::vector<std::pair<int, std::string>> images;
    for (const int scale : {1, 2}) {
        for (const PointerImage& frame : frames) {
            images.emplace_back(16 * scale, XcursorImage(frame, scale, delay_ms));
        }
    }
    std::string file = "Xcur";
    Put32(file, 16);                                    // header size
    Put32(file, 0x00010000);                            // version
    Put32(file, static_cast<uint32_t>(images.size()));  // entries in the table of contents
    uint32_t at = 16 + static_cast<uint32_t>(images.size()) * 12;
    for (const auto& [size, image] : images) {
        Put32(file, 0xfffd0002);
        Put32(file, static_cast<uint32_t>(size));
        Put32(file, at);
        at += static_cast<uint32_t>(image.size());
    }
    for (const auto& image : images) {
        file += image.second;
    }
    return file;
}

}  // namespace glyph
