// The header declares the words as unsigned short, 16 bits on DOS compilers and on
// today's alike, so one file serves both. Its macros carry the identifier exactly as
// it is, so that headers made from ARROW.h and arrow.h can be included side by side.
#include "glyphconv/c_header.h"

#include <array>
#include <cstdio>

#include "glyphconv/c_scanner.h"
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

// Read as a compiler reads it: comments and strings are not words, a value that does
// not fit 16 bits is an error rather than cut, and the list must be numbers and commas.
ReadResult ReadCHeader(std::string_view text, const std::string& name) {
    PointerGlyph glyph = BlankGlyph();
    int hotX = -1;
    int hotY = -1;
    CScanner scanner(text);
    CToken token = scanner.Next();
    auto fail = [&](const std::string& message) {
        return ReadFailure(name + ":" + std::to_string(token.line) + ": " + message);
    };
    auto shown = [](const CToken& t) { return "\"" + std::string(t.text.substr(0, 20)) + "\""; };
    for (; token.kind != CToken::Kind::End && token.text != "{"; token = scanner.Next()) {
        if (token.kind == CToken::Kind::Bad) {
            return fail(shown(token) + " is not C");
        }
        if (token.text != "#") {
            continue;
        }
        const CToken directive = scanner.Next();
        const CToken macro = scanner.Next();
        if (directive.text != "define" || macro.kind != CToken::Kind::Identifier ||
            !(EndsWith(macro.text, "_HOT_X") || EndsWith(macro.text, "_HOT_Y"))) {
            token = macro;
            continue;
        }
        token = scanner.Next();
        if (token.kind != CToken::Kind::Number || token.line != macro.line || token.value > 15) {
            return fail(std::string(macro.text) + " must be a number from 0 to 15");
        }
        (EndsWith(macro.text, "_HOT_X") ? hotX : hotY) = static_cast<int>(token.value);
    }
    if (hotX < 0 || hotY < 0) {
        return ReadFailure(name + ": no _HOT_X and _HOT_Y defines from 0 to 15");
    }
    if (token.text != "{") {
        return ReadFailure(name + ": no { ... } list of words");
    }
    glyph.hotSpotX = hotX;
    glyph.hotSpotY = hotY;
    int count = 0;
    for (token = scanner.Next(); token.text != "}"; token = scanner.Next()) {
        if (token.kind != CToken::Kind::Number) {
            return fail("expected a word, found " + shown(token));
        }
        if (token.value > 0xFFFF) {
            return fail(std::string(token.text.substr(0, 20)) + " does not fit 16 bits");
        }
        if (++count > 32) {
            return fail("more than 32 words");
        }
        std::string row;
        for (int bit = 15; bit >= 0; --bit) {
            row.push_back(((token.value >> bit) & 1u) ? '1' : '0');
        }
        glyph.maskRows.Store(count, row);
        token = scanner.Next();
        if (token.text == "}") {
            break;
        }
        if (token.text != ",") {
            return fail("expected a comma, found " + shown(token));
        }
    }
    if (count != 32) {
        return fail("expected 32 words, found " + std::to_string(count));
    }
    return {glyph, {}, {}, 0};
}

}  // namespace glyph
