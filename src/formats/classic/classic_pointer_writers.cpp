// The planes of each format come from the pen of each pixel through the bit rules the
// readers use, so that a file written here reads back to the same pointer.
#include "formats/classic/classic_pointer_writers.h"
#include "model/big_endian.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "formats/classic/classic_pointer_readers.h"

namespace glyph {

namespace {

// One plane of 16 words, bit 15 the leftmost pixel, from a test of each pixel's pen.
template <typename Test>
std::array<uint32_t, 16> Plane(const PointerImage& image, Test test) {
    std::array<uint32_t, 16> words{};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            words[static_cast<size_t>(y)] |= test(image.At(x, y)) ? 0x8000u >> x : 0u;
        }
    }
    return words;
}

}  // namespace

std::string WriteMacCursor(const PointerImage& image) {
    std::string bytes;
    for (const uint32_t word : Plane(image, [](Pen pen) { return MacBits(pen).data; })) {
        PutBig16(bytes, word);
    }
    for (const uint32_t word : Plane(image, [](Pen pen) { return MacBits(pen).mask; })) {
        PutBig16(bytes, word);
    }
    PutBig16(bytes, static_cast<uint32_t>(image.hotSpot.y));  // a Mac Point is v, h
    PutBig16(bytes, static_cast<uint32_t>(image.hotSpot.x));
    return bytes;
}

std::string WriteGemMouseForm(const PointerImage& image) {
    std::string bytes;
    PutBig16(bytes, static_cast<uint32_t>(image.hotSpot.x));
    PutBig16(bytes, static_cast<uint32_t>(image.hotSpot.y));
    PutBig16(bytes, 1);  // planes
    // The VDI's vsc_form and both open TOS implementations take the mask's colour
    // first, then the data's: the mask is drawn in colour 0 (white on the desktop) and
    // the data over it in colour 1 (black).
    PutBig16(bytes, kGemWhite);
    PutBig16(bytes, kGemBlack);
    for (const uint32_t word : Plane(image, [](Pen pen) { return GemBits(pen).mask; })) {
        PutBig16(bytes, word);
    }
    for (const uint32_t word : Plane(image, [](Pen pen) { return GemBits(pen).data; })) {
        PutBig16(bytes, word);
    }
    return bytes;
}

std::string WriteAmigaPointer(const PointerImage& image, const std::string& identifier,
                              const std::string& sourceName) {
    const std::array<uint32_t, 16> low =
        Plane(image, [](Pen pen) { return pen == Pen::White; });  // colour 3 has both
    const std::array<uint32_t, 16> high =
        Plane(image, [](Pen pen) { return pen == Pen::White || pen == Pen::Black; });
    const std::string& id = identifier;
    std::string text;
    text += "/* " + id + ": a 16 x 16 mouse pointer made by glyphconv from " + sourceName + ",\n";
    text += " * for the Amiga's SetPointer. Two control words, then for each line its low and\n";
    text += " * high plane, then two end words; colour 0 is transparent, 2 BLACK and 3 WHITE\n";
    text += " * with the Workbench pointer's palette. Sprite data must be in chip memory:\n";
    text += " *     SetPointer(window, " + id + "_pointer, " + id + "_HEIGHT, " + id + "_WIDTH,\n";
    text += " *                " + id + "_XOFFSET, " + id + "_YOFFSET); */\n";
    text += "#define " + id + "_WIDTH 16\n";
    text += "#define " + id + "_HEIGHT 16\n";
    text += "#define " + id + "_XOFFSET (-" + std::to_string(image.hotSpot.x) + ")\n";
    text += "#define " + id + "_YOFFSET (-" + std::to_string(image.hotSpot.y) + ")\n\n";
    text += "UWORD __chip " + id + "_pointer[36] = {\n    0x0000, 0x0000,";
    for (size_t y = 0; y < 16; ++y) {
        std::array<char, 24> pair{};
        std::snprintf(pair.data(), pair.size(), "0x%04X, 0x%04X,", low[y], high[y]);
        text += y % 4 == 0 ? "\n    " : " ";
        text += pair.data();
    }
    text += "\n    0x0000, 0x0000\n};\n";
    return text;
}

}  // namespace glyph
