// SDL's bits run most significant first, eight pixels to a byte, two bytes to a row.
// From the driver's planes: SDL's mask is set where the screen mask is clear (the
// pixel is drawn over the screen), and its data where the two planes agree.
#include "formats/c_source/sdl_export.h"

#include <array>
#include <cstdio>

namespace glyph {

namespace {

std::string Bytes(const PointerImage& image, bool mask) {
    std::string text;
    for (int y = 0; y < 16; ++y) {
        for (int half = 0; half < 2; ++half) {
            unsigned byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const PenBits pen = BitsOf(image.At(half * 8 + bit, y));
                const bool set = mask ? !pen.screenMask : pen.screenMask == pen.cursorMask;
                byte |= set ? 0x80u >> bit : 0u;
            }
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "0x%02X", byte);
            const int index = y * 2 + half;
            text += index % 8 == 0 ? "\n    " : " ";
            text += hex.data();
            text += index == 31 ? "\n};\n" : ",";
        }
    }
    return text;
}

}  // namespace

std::string WriteSdlCursor(const PointerImage& image, const std::string& identifier,
                           const std::string& sourceName) {
    const std::string& id = identifier;
    std::string text;
    text += "/* " + id + ": a 16 x 16 mouse pointer made by glyphconv from " + sourceName + ",\n";
    text += " * for SDL_CreateCursor (SDL 2, and SDL 1.2, which takes the same arguments).\n";
    text += " * Each pixel's data and mask bits: 0 0 transparent, 0 1 white, 1 1 black, and\n";
    text += " * 1 0 inverted where the system can invert the screen (black elsewhere).\n";
    text += " *     SDL_SetCursor(" + id + "_create_cursor());\n";
    text += " * and SDL_FreeCursor once it is no longer set. */\n";
    text += "#ifndef " + id + "_SDL_CURSOR_H\n";
    text += "#define " + id + "_SDL_CURSOR_H\n\n";
    // Written out for the user's program; glyphconv itself never includes SDL.
    text += std::string("#include ") + "<SDL.h>\n\n";
    // In lower case, unlike the driver header's NAME_HOT_X, so that this file of bytes
    // is never read back as that header of words.
    text += "#define " + id + "_hot_x " + std::to_string(image.hotSpot.x) + "\n";
    text += "#define " + id + "_hot_y " + std::to_string(image.hotSpot.y) + "\n\n";
    text += "static const Uint8 " + id + "_data[32] = {" + Bytes(image, false) + "\n";
    text += "static const Uint8 " + id + "_mask[32] = {" + Bytes(image, true) + "\n";
    text += "static SDL_INLINE SDL_Cursor *" + id + "_create_cursor(void)\n{\n";
    text += "    return SDL_CreateCursor(" + id + "_data, " + id + "_mask, 16, 16, " + id +
            "_hot_x, " + id + "_hot_y);\n";
    text += "}\n\n#endif\n";
    return text;
}

}  // namespace glyph
