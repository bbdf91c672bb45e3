// Reading back the C header glyphconv writes: the two hot-spot defines and the 32 words.
#include "files/import/c_header_reader.h"

#include "files/import/c_scanner.h"

namespace glyph {

// Read as a compiler reads it: comments and strings are not words, a value that does
// not fit 16 bits is an error rather than cut, and the list must be numbers and commas.
ReadResult ReadCHeader(std::string_view text, const std::string& name) {
    PointerImage glyph = PointerImage::Blank();
    int hotX = -1;
    int hotY = -1;
    CScanner scanner(text);
    CToken token = scanner.Next();
    auto fail = [&](const std::string& message) {
        return ReadFailure(name + ":" + std::to_string(token.line) + ": " + message);
    };
    auto shown = [](const CToken& t) { return "\"" + ShownSource(t.text) + "\""; };
    for (; token.kind != CToken::Kind::End && token.text != "{"; token = scanner.Next()) {
        if (token.kind == CToken::Kind::Bad) {
            return fail(shown(token) + " is not C");
        }
        if (scanner.TokensRead() > kMostTokensBefore) {
            return fail("no { ... } list of words in the first " +
                        std::to_string(kMostTokensBefore) + " tokens");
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
            return fail(ShownSource(macro.text, kMostNameShown) + " must be a number from 0 to 15");
        }
        (EndsWith(macro.text, "_HOT_X") ? hotX : hotY) = static_cast<int>(token.value);
    }
    if (hotX < 0 || hotY < 0) {
        return ReadFailure(name + ": a C header with no _HOT_X and _HOT_Y defines from 0 to 15");
    }
    if (token.text != "{") {
        return ReadFailure(name + ": a C header with no { ... } list of words");
    }
    glyph.hotSpot = {static_cast<int16_t>(hotX), static_cast<int16_t>(hotY)};
    int count = 0;
    for (token = scanner.Next(); token.text != "}"; token = scanner.Next()) {
        if (token.kind != CToken::Kind::Number) {
            return fail("expected a word, found " + shown(token));
        }
        if (token.value > 0xFFFF) {
            return fail(ShownSource(token.text) + " does not fit 16 bits");
        }
        if (++count > 32) {
            return fail("more than 32 words");
        }
        glyph.SetMaskRow(count, static_cast<uint16_t>(token.value));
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
    // A header of several pointers (a set) defines a NAME_HOT_X for each; the first
    // pointer is read, and the warning says so. The defines are looked for in as many
    // tokens again as before the list, so that a file of millions costs no more.
    int pointers = 1;
    const size_t lookedFor = scanner.TokensRead() + kMostTokensBefore;
    for (token = scanner.Next();
         token.kind != CToken::Kind::End && scanner.TokensRead() < lookedFor;
         token = scanner.Next()) {
        if (token.text == "#" && scanner.Next().text == "define") {
            const CToken macro = scanner.Next();
            if (macro.kind == CToken::Kind::Identifier && EndsWith(macro.text, "_HOT_X")) {
                ++pointers;
            }
        }
    }
    std::vector<ReadWarning> warnings;
    if (pointers > 1) {
        warnings.push_back(
            {name + ": a set of " + std::to_string(pointers) + " pointers; took the first"});
    }
    return {glyph, {}, warnings, 0, false};
}

}  // namespace glyph
