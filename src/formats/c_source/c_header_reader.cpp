// Reading back the C headers glyphconv writes: the two hot-spot defines and the 32
// words, or an animation's tables of hot spots and frames.
#include "formats/c_source/c_header_reader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "formats/c_source/c_scanner.h"

namespace glyph {

bool IsAnimatedCHeader(std::string_view text) {
    return text.find("_FRAME_COUNT") != std::string_view::npos &&
           text.find("_frames[") != std::string_view::npos;
}

namespace {

// No animation has more frames than this; a hostile table may claim millions.
constexpr uint64_t kMostTableEntries = 4096;
// A minute of ticks: the rate is only told, never waited on, but it must fit an int.
constexpr uint64_t kMostDelayTicks = 1092;

// An animation's header: every frame with its hot spot, and the rate from the
// _DELAY_TICKS define. Each table is "NAME[N] = { v, ... }" (the frames "[N][32]" and
// one brace more), read token by token as a compiler would.
ReadResult ReadAnimatedCHeader(std::string_view text, const std::string& name) {
    const std::string what = name + ": an animated C header";
    CScanner scanner(text);
    CToken token;
    std::vector<int> hotX;
    std::vector<int> hotY;
    std::vector<PointerImage> frames;
    std::optional<uint64_t> delayTicks;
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
    // A frame's 32 words, after its opening brace, through its closing one.
    auto readFrame = [&](PointerImage& image) -> std::optional<ReadResult> {
        const std::string which = "frame " + std::to_string(frames.size() + 1);
        for (int row = 1; row <= kMaskRowCount; ++row) {
            token = scanner.Next();
            if (token.kind != CToken::Kind::Number || token.value > 0xFFFF) {
                return ReadFailure(name + ":" + std::to_string(token.line) + ": " + which +
                                   "'s word " + std::to_string(row) + ", \"" +
                                   ShownSource(token.text) + "\", is not a 16-bit number");
            }
            image.SetMaskRow(row, static_cast<uint16_t>(token.value));
            token = scanner.Next();
            if (token.text != (row < kMaskRowCount ? "," : "}")) {
                return ReadFailure(name + ":" + std::to_string(token.line) + ": " + which +
                                   " holds other than 32 words");
            }
        }
        return std::nullopt;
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
        if (EndsWith(token.text, "_DELAY_TICKS")) {
            const CToken value = scanner.Next();
            if (value.kind == CToken::Kind::Number && value.line == token.line) {
                delayTicks = value.value;
            }
            continue;
        }
        const bool isX = EndsWith(token.text, "_hot_x");
        if (isX || EndsWith(token.text, "_hot_y")) {
            const std::string table(token.text.substr(token.text.size() - 6));
            const std::optional<uint64_t> count = size();
            if (!count || *count > kMostTableEntries || !expect("=") || !expect("{")) {
                return ReadFailure(what + ": its " + table + " table is not \"[N] = { ... }\"");
            }
            std::vector<int>& values = isX ? hotX : hotY;
            values.clear();
            for (uint64_t i = 0; i < *count; ++i) {
                token = scanner.Next();
                if (token.kind != CToken::Kind::Number || token.value > kHotSpotLimit) {
                    return ReadFailure(what + ": its " + table + " table must hold numbers " +
                                       "from 0 to 15");
                }
                values.push_back(static_cast<int>(token.value));
                if (!expect(i + 1 < *count ? "," : "}")) {
                    return ReadFailure(what + ": its " + table + " table is not \"[N] = { ... }\"");
                }
            }
            continue;
        }
        if (!EndsWith(token.text, "_frames")) {
            continue;
        }
        const std::optional<uint64_t> count = size();
        const std::optional<uint64_t> words = count ? size() : std::nullopt;
        if (!count || *count == 0 || *count > kMostTableEntries || words != 32u || !expect("=") ||
            !expect("{")) {
            return ReadFailure(what + ": its frames table is not \"[N][32] = {{ ... }}\"");
        }
        for (uint64_t f = 0; f < *count; ++f) {
            if (!expect("{")) {
                return ReadFailure(what + ": its frames table is not \"[N][32] = {{ ... }}\"");
            }
            PointerImage image = PointerImage::Blank();
            if (std::optional<ReadResult> failure = readFrame(image)) {
                return *failure;
            }
            frames.push_back(image);
            if (!expect(f + 1 < *count ? "," : "}")) {
                return ReadFailure(what + ": its frames table holds other than " +
                                   std::to_string(*count) + " frames");
            }
        }
        framesRead = true;
    }
    if (!framesRead || hotX.empty() || hotY.empty()) {
        return ReadFailure(what + " without its _hot_x, _hot_y and _frames tables");
    }
    if (hotX.size() != frames.size() || hotY.size() != frames.size()) {
        return ReadFailure(what + " of " + std::to_string(frames.size()) +
                           " frames whose hot-spot tables hold another number");
    }
    for (size_t f = 0; f < frames.size(); ++f) {
        frames[f].hotSpot = {static_cast<int16_t>(hotX[f]), static_cast<int16_t>(hotY[f])};
    }
    ReadResult result{frames.front(), {}, {}, 0, false};
    if (frames.size() > 1) {
        result.warnings.push_back({name + ": an animated pointer; took the first frame"});
        // A BIOS timer tick is 54.9 ms; a header without the define shows one a tick.
        const uint64_t ticks = std::min<uint64_t>(delayTicks.value_or(1), kMostDelayTicks);
        result.frameDelay_ms = static_cast<int>((ticks * 549 + 5) / 10);
        result.frames = std::move(frames);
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
