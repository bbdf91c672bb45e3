// The header declares the words as unsigned short, 16 bits on DOS compilers and on
// today's alike, so one file serves both. Its macros carry the identifier exactly as
// it is, so that headers made from ARROW.h and arrow.h can be included side by side.
// The reader is in files/import/c_header_reader.cpp.
#include "glyphconv/c_header.h"

#include <array>
#include <cstdio>

#include "model/row_encoding.h"

namespace glyph {

std::string WriteCHeader(const PointerGlyph& glyph, const std::string& identifier) {
    std::string text;
    text += "/* " + identifier + ": a 16 x 16 graphics pointer made with Glyphmonger.\n";
    text += " * The 16 screen-mask words (ANDed with the screen), then the 16 cursor-mask\n";
    text += " * words (XORed over it), bit 15 the leftmost pixel. Hand them to the mouse\n";
    text += " * driver's function 9: AX = 9, BX = hot spot x, CX = hot spot y, ES:DX = words. */\n";
    text += "#ifndef " + identifier + "_POINTER_H\n";
    text += "#define " + identifier + "_POINTER_H\n\n";
    text += "#define " + identifier + "_HOT_X " + std::to_string(glyph.hotSpotX) + "\n";
    text += "#define " + identifier + "_HOT_Y " + std::to_string(glyph.hotSpotY) + "\n\n";
    text += "static unsigned short " + identifier + "_shape[32] = {";
    for (int i = 1; i <= 32; ++i) {
        std::string row = glyph.maskRows.Row(i);
        const auto word = static_cast<uint16_t>(RowWord(EncodeRow(row)));
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "0x%04X", word);
        text += (i - 1) % 8 == 0 ? "\n    " : " ";
        text += hex.data();
        text += i == 32 ? "\n};\n" : ",";
    }
    text += "\n#endif\n";
    return text;
}

}  // namespace glyph
