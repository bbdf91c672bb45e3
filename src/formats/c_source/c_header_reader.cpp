// Reading back the C headers glyphconv writes: the two hot-spot defines and the 32
// words, or an animation's tables of hot spots and frames.
#include "formats/c_source/c_header_reader.h"

#include <optional>

#include "formats/c_source/c_scanner.h"

namespace glyph {

bool IsAnimatedCHeader(std::string_view text) {
    return text.find("_FRAME_COUNT") != std::string_view::npos &&
           text.find("_frames[") != std::string_view::npos;
}

namespace {

// The first frame of an animation's header, with its hot spot; a warning says the
// others were left. Each table is "NAME[N] = { v, ... }" (the frames "[N][32]" and one
// brace more), read token by token as a compiler would.
ReadResult ReadAnimatedCHeader(std::string_view text, const std::string& name) {
    const std::string what = name + ": an animated C header";
    CScanner scanner(text);
    CToken token;
    std::optional<int> hotX;
    std::optional<int> hotY;
    uint64_t frames = 0;
    PointerImage image = PointerImage::Blank();
    auto expect = [&](std::string_view punctuator) {
        token = scanner.Next();
        return token.text == punctuator;
    };
    // "[" N "]", the table's size.
    auto size = [&]() -> std::optional<uint64_t> {
        if (!expect("[")) {
            return std::nullopt;
        }
        token = scanner.Next();
        const CToken number = token;
        if (number.kind != CToken::Kind::Number || !expect("]")) {
            return std::nullopt;
        }
        return number.value;
    };
    bool framesRead = false;
    while (!framesRead) {
        token = scanner.Next();
        if (token.kind == CToken::Kind::End || token.kind == CToken::Kind::Bad ||
            scanner.TokensRead() > kMostTokensBefore) {
            break;
        }
        if (token.kind != CToken::Kind::Identifier) {
            continue;
        }
        const bool isX = EndsWith(token.text, "_hot_x");
        if (isX || EndsWith(token.text, "_hot_y")) {
            const std::string table(token.text.substr(token.text.size() - 6));
            if (!size() || !expect("=") || !expect("{")) {
                return ReadFailure(what + ": its " + table + " table is not \"[N] = { ... }\"");
            }
            token = scanner.Next();
            if (token.kind != CToken::Kind::Number || token.value > kHotSpotLimit) {
                return ReadFailure(what + ": its " + table + " table must begin with a number " +
                                   "from 0 to 15");
            }
            (isX ? hotX : hotY) = static_cast<int>(token.value);
            continue;
        }
        if (!EndsWith(token.text, "_frames")) {
            continue;
        }
        const std::optional<uint64_t> count = size();
        const std::optional<uint64_t> words = count ? size() : std::nullopt;
        if (!count || *count == 0 || words != 32u || !expect("=") || !expect("{") || !expect("{")) {
            return ReadFailure(what + ": its frames table is not \"[N][32] = {{ ... }}\"");
        }
        frames = *count;
        for (int row = 1; row <= kMaskRowCount; ++row) {
            token = scanner.Next();
            if (token.kind != CToken::Kind::Number || token.value > 0xFFFF) {
                return ReadFailure(name + ":" + std::to_string(token.line) +
                                   ": the first frame's word " + std::to_string(row) + ", \"" +
                                   ShownSource(token.text) + "\", is not a 16-bit number");
            }
            image.SetMaskRow(row, static_cast<uint16_t>(token.value));
            token = scanner.Next();
            if (token.text != (row < kMaskRowCount ? "," : "}")) {
                return ReadFailure(name + ":" + std::to_string(token.line) +
                                   ": the first frame holds other than 32 words");
            }
        }
        framesRead = true;
    }
    if (!framesRead || !hotX || !hotY) {
        return ReadFailure(what + " without its _hot_x, _hot_y and _frames tables");
    }
    image.hotSpot = {static_cast<int16_t>(*hotX), static_cast<int16_t>(*hotY)};
    ReadResult result{image, {}, {}, 0, false};
    if (frames > 1) {
        result.warnings.push_back({name + ": an animated pointer; took the first frame"});
    }
    return result;
}

}  // namespace

// Read as a compiler reads it: comments and strings are not words, a value that does
// not fit 16 bits is an error rather than cut, and the list must be numbers and commas.
ReadResult ReadCHeader(std::string_view text, const std::string& name) {
    if (IsAnimatedCHeader(text)) {
        return ReadAnimatedCHeader(text, name);
    }
    PointerImage image = PointerImage::Blank();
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
    image.hotSpot = {static_cast<int16_t>(hotX), static_cast<int16_t>(hotY)};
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
        image.SetMaskRow(count, static_cast<uint16_t>(token.value));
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
    return {image, {}, warnings, 0, false};
}

}  // namespace glyph
