// The header declares the words as unsigned short, 16 bits on DOS compilers and on
// today's alike, so one file serves both.
#include "glyphconv/c_header.h"

#include <array>
#include <cctype>
#include <cstdio>

#include "model/row_encoding.h"

namespace glyph {

std::string WriteCHeader(const PointerGlyph& glyph, const std::string& identifier) {
    std::string upper = identifier;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string text;
    text += "/* " + identifier + ": a 16 x 16 graphics pointer made with Glyphmonger.\n";
    text += " * The 16 screen-mask words (ANDed with the screen), then the 16 cursor-mask\n";
    text += " * words (XORed over it), bit 15 the leftmost pixel. Hand them to the mouse\n";
    text += " * driver's function 9: AX = 9, BX = hot spot x, CX = hot spot y, ES:DX = words. */\n";
    text += "#ifndef " + upper + "_POINTER_H\n";
    text += "#define " + upper + "_POINTER_H\n\n";
    text += "#define " + upper + "_HOT_X " + std::to_string(glyph.hotSpotX) + "\n";
    text += "#define " + upper + "_HOT_Y " + std::to_string(glyph.hotSpotY) + "\n\n";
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

namespace {

// The number after "#define ..._HOT_X" (or _HOT_Y), or -1.
int DefinedNumber(std::string_view text, std::string_view suffix) {
    size_t at = 0;
    while ((at = text.find(suffix, at)) != std::string_view::npos) {
        at += suffix.size();
        size_t digits = at;
        while (digits < text.size() && (text[digits] == ' ' || text[digits] == '\t')) {
            ++digits;
        }
        if (digits == at || digits >= text.size() ||
            !std::isdigit(static_cast<unsigned char>(text[digits]))) {
            continue;
        }
        int value = 0;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) &&
               value < 1000) {
            value = value * 10 + (text[digits++] - '0');
        }
        return value;
    }
    return -1;
}

}  // namespace

// A plain scan rather than std::regex, whose matching recurses per character and
// could exhaust the stack on a large file.
ReadResult ReadCHeader(std::string_view text, const std::string& name) {
    PointerGlyph glyph = BlankGlyph();
    glyph.hotSpotX = DefinedNumber(text, "_HOT_X");
    glyph.hotSpotY = DefinedNumber(text, "_HOT_Y");
    if (glyph.hotSpotX < 0 || glyph.hotSpotX > 15 || glyph.hotSpotY < 0 || glyph.hotSpotY > 15) {
        return ReadFailure(name + ": no _HOT_X and _HOT_Y defines from 0 to 15");
    }
    const size_t open = text.find('{');
    const size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
        return ReadFailure(name + ": no { ... } list of words");
    }
    const std::string_view list = text.substr(open + 1, close - open - 1);
    int count = 0;
    for (size_t at = 0; at + 2 < list.size(); ++at) {
        if (list[at] != '0' || (list[at + 1] != 'x' && list[at + 1] != 'X')) {
            continue;
        }
        size_t end = at + 2;
        uint32_t value = 0;
        while (end < list.size() && std::isxdigit(static_cast<unsigned char>(list[end])) &&
               end - at - 2 < 4) {
            const char c = list[end++];
            value = value * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                           ? c - '0'
                                                           : std::toupper(c) - 'A' + 10);
        }
        if (end == at + 2) {
            continue;
        }
        if (++count > 32) {
            return ReadFailure(name + ": more than 32 words");
        }
        std::string row;
        for (int bit = 15; bit >= 0; --bit) {
            row.push_back(((value >> bit) & 1u) ? '1' : '0');
        }
        glyph.maskRows.Store(count, row);
        at = end - 1;
    }
    if (count != 32) {
        return ReadFailure(name + ": expected 32 words, found " + std::to_string(count));
    }
    return {glyph, {}, {}};
}

}  // namespace glyph
