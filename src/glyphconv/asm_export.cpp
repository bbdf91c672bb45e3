// The fragment is meant for %include: it reserves nothing and switches no section,
// so it lands wherever the including program puts it, and each word carries its row
// as a comment so that a reader can see the picture in the listing.
#include "glyphconv/asm_export.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "model/row_encoding.h"

namespace glyph {

std::string WriteNasmSource(const PointerGlyph& glyph, const std::string& identifier,
                            const std::string& sourceName) {
    std::string upper = identifier;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string text;
    text += "; " + identifier + ": a 16 x 16 graphics pointer made by glyphconv from " +
            sourceName + ".\n";
    text += "; The 16 screen-mask words (ANDed with the screen), then the 16 cursor-mask\n";
    text += "; words (XORed over it), bit 15 the leftmost pixel. Hand them to the mouse\n";
    text += "; driver's function 9: AX = 9, BX = hot spot x, CX = hot spot y, ES:DX = words.\n";
    text += upper + "_HOT_X equ " + std::to_string(glyph.hotSpotX) + "\n";
    text += upper + "_HOT_Y equ " + std::to_string(glyph.hotSpotY) + "\n";
    text += identifier + "_shape:\n";
    for (int i = 1; i <= 32; ++i) {
        if (i == 1 || i == 17) {
            text += i == 1 ? "    ; screen mask\n" : "    ; cursor mask\n";
        }
        std::string row = glyph.maskRows.Row(i);
        const auto word = static_cast<uint16_t>(RowWord(EncodeRow(row)));
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "0x%04X", word);
        text += "    dw " + std::string(hex.data()) + " ; " + row + "\n";
    }
    return text;
}

}  // namespace glyph
