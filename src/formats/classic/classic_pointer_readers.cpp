// Each reader checks the few fields the format has (the hot spot inside the 16 x 16,
// one plane for GEM, the sprite's empty control and end words for the Amiga), so that
// another file that happens to have the same size is refused rather than misread.
#include "formats/classic/classic_pointer_readers.h"
#include "model/big_endian.h"

#include "formats/c_source/c_scanner.h"

namespace glyph {

namespace {

// Turns a Mac cursor resource, a GEM mouse form or an Amiga sprite in C source into one
// PointerImage of pens with its hot spot. The Mac and GEM readers take binary of a fixed size:
// they check the length, then the header fields, and only then join two plane bits per pixel,
// fetched by Bit, where x 0 is bit 15 and x must stay within 0 to 15. The Amiga reader pulls
// tokens from a CScanner in one forward pass, so the offset defines must come before the opening
// brace. MacBits and GemBits go the other way, from a pen to its bits, for the writers. No state
// is kept between calls.
bool Bit(uint32_t word, int x) {
    return ((word >> (15 - x)) & 1u) != 0;
}

// For readers with nothing to report besides the image. The values are positional, so they depend
// on the order of ReadResult's members. The Amiga reader fills its result by hand because it may
// carry warnings and a count.
ReadResult Success(const PointerImage& image) {
    return {image, {}, {}, 0, false};
}

}  // namespace

Pen MacPen(DataMask bits) {
    if (bits.mask) {
        return bits.data ? Pen::Black : Pen::White;
    }
    return bits.data ? Pen::Inverted : Pen::Unchanged;
}

// The exact inverse of MacPen: the four pens map to four different bit pairs, so a pen written and
// read back is unchanged.
DataMask MacBits(Pen pen) {
    switch (pen) {
        case Pen::Black:
            return {true, true};
        case Pen::White:
            return {false, true};
        case Pen::Inverted:
            return {true, false};
        case Pen::Unchanged:
            break;
    }
    return {false, false};
}

// Black sets both bits, so the mask lies under all the data. INVERTED would come out as 0 0, the
// same as Unchanged, and be lost without notice, hence the precondition.
DataMask GemBits(Pen pen) {
    return {pen == Pen::Black, pen == Pen::Black || pen == Pen::White};
}

ReadResult ReadMacCursor(std::string_view bytes, const std::string& name, const ImportOptions&) {
    if (bytes.size() != kMacCursorBytes) {
        return ReadFailure(name + ": a Mac CURS resource is 68 bytes, not " +
                           std::to_string(bytes.size()));
    }
    // The exact size check above keeps these offsets, and the plane offsets below, inside the
    // input. The vertical coordinate is stored first.
    const uint32_t v = GetBig16(bytes, 64);
    const uint32_t h = GetBig16(bytes, 66);
    // A negative coordinate stored as 0xFFFF is also above 15, so this one comparison refuses both
    // ends of the range.
    if (v > 15 || h > 15) {
        return ReadFailure(name + ": a Mac CURS resource whose hot spot " + std::to_string(h) +
                           "," + std::to_string(v) + " lies outside its 16 x 16 pixels");
    }
    PointerImage image = PointerImage::Blank();
    for (int y = 0; y < 16; ++y) {
        const uint32_t data = GetBig16(bytes, static_cast<size_t>(2 * y));
        const uint32_t mask = GetBig16(bytes, static_cast<size_t>(32 + 2 * y));
        for (int x = 0; x < 16; ++x) {
            image.Set(x, y, MacPen({Bit(data, x), Bit(mask, x)}));
        }
    }
    image.hotSpot = {static_cast<int16_t>(h), static_cast<int16_t>(v)};
    return Success(image);
}

ReadResult ReadGemMouseForm(std::string_view bytes, const std::string& name, const ImportOptions&) {
    if (bytes.size() != kGemMouseFormBytes) {
        return ReadFailure(name + ": a GEM mouse form is 74 bytes, not " +
                           std::to_string(bytes.size()));
    }
    const uint32_t x = GetBig16(bytes, 0);
    const uint32_t y = GetBig16(bytes, 2);
    if (GetBig16(bytes, 4) != 1) {
        return ReadFailure(name + ": a GEM mouse form of " + std::to_string(GetBig16(bytes, 4)) +
                           " planes; only the one-plane form is a pointer");
    }
    if (x > 15 || y > 15) {
        return ReadFailure(name + ": a GEM mouse form whose hot spot " + std::to_string(x) + "," +
                           std::to_string(y) + " lies outside its 16 x 16 pixels");
    }
    // Each plane is drawn in the colour the form names for it, the data over the mask;
    // a form that names them the other way round shows its planes swapped.
    const uint32_t maskColour = GetBig16(bytes, 6);
    const uint32_t dataColour = GetBig16(bytes, 8);
    // Both colours are checked before penOf is used, since penOf turns whatever is not black into
    // white.
    for (const uint32_t colour : {maskColour, dataColour}) {
        if (colour != kGemWhite && colour != kGemBlack) {
            return ReadFailure(name + ": a GEM mouse form in colour " + std::to_string(colour) +
                               ", which no pen has (0 is WHITE and 1 BLACK)");
        }
    }
    const auto penOf = [](uint32_t colour) {
        return colour == kGemBlack ? Pen::Black : Pen::White;
    };
    PointerImage image = PointerImage::Blank();
    for (int row = 0; row < 16; ++row) {
        const uint32_t mask = GetBig16(bytes, static_cast<size_t>(10 + 2 * row));
        const uint32_t data = GetBig16(bytes, static_cast<size_t>(42 + 2 * row));
        for (int column = 0; column < 16; ++column) {
            // Data is tested first because it is drawn over the mask: with the usual colours, data
            // 1 gives black whatever the mask holds, and mask 1 alone gives white.
            const Pen pen = Bit(data, column)   ? penOf(dataColour)
                            : Bit(mask, column) ? penOf(maskColour)
                                                : Pen::Unchanged;
            image.Set(column, row, pen);
        }
    }
    image.hotSpot = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    return Success(image);
}

ReadResult ReadAmigaPointer(std::string_view text, const std::string& name,
                            const ImportOptions& options) {
    CScanner scanner(text);
    // 1 stands for "not defined yet": an accepted offset is from -15 to 0, so a value still above
    // 0 after the loop means its define never came.
    int offsetX = 1;
    int offsetY = 1;
    CToken token = scanner.Next();
    for (; token.kind != CToken::Kind::End && token.text != "{"; token = scanner.Next()) {
        if (token.kind == CToken::Kind::Bad) {
            return ReadFailure(name + ":" + std::to_string(token.line) + ": an Amiga pointer: \"" +
                               std::string(token.text.substr(0, 20)) + "\" is not C");
        }
        // The second Next runs only after a "#", so other tokens are passed over one at a time.
        if (token.text != "#" || scanner.Next().text != "define") {
            continue;
        }
        // Kept apart from token, which moves on to the value, so that an error can still give the
        // macro's name and line.
        const CToken macro = scanner.Next();
        const bool isX = EndsWith(macro.text, "_XOFFSET");
        if (!isX && !EndsWith(macro.text, "_YOFFSET")) {
            continue;
        }
        // The offsets are the hot spot negated: "-3", or "(-3)".
        token = scanner.Next();
        const bool parenthesis = token.text == "(";
        token = parenthesis ? scanner.Next() : token;
        const bool negative = token.text == "-";
        token = negative ? scanner.Next() : token;
        // A bare 0 passes without a minus, but a bare 3 is refused. The range test also comes
        // before the cast to int below, so the cast always fits. A closing parenthesis is left for
        // the outer loop to skip.
        if (token.kind != CToken::Kind::Number || token.value > 15 ||
            (token.value > 0 && !negative)) {
            return ReadFailure(name + ":" + std::to_string(macro.line) + ": an Amiga pointer's " +
                               std::string(macro.text) + " must be from -15 to 0");
        }
        (isX ? offsetX : offsetY) = -static_cast<int>(token.value);
    }
    if (offsetX > 0 || offsetY > 0) {
        return ReadFailure(name + ": an Amiga pointer with no _XOFFSET and _YOFFSET defines");
    }
    // Two zero words past the end words are padding some programs keep (as for a
    // sprite that is attached, or to round the table up); they are read and said so.
    std::array<uint32_t, 38> words{};
    size_t count = 0;
    // Reads a number, then a comma or the closing brace; a comma just before the brace is accepted
    // too. Input that ends early yields an End token, which is not a Number, so the loop cannot
    // run on.
    for (token = scanner.Next(); token.text != "}"; token = scanner.Next()) {
        // The count is tested before the store, so a 39th value is refused rather than written
        // past the array.
        if (token.kind != CToken::Kind::Number || token.value > 0xFFFF || count == words.size()) {
            return ReadFailure(name + ":" + std::to_string(token.line) +
                               ": an Amiga pointer's sprite is 36 words of 16 bits (or 38 with "
                               "two zero words after them)");
        }
        words[count++] = static_cast<uint32_t>(token.value);
        token = scanner.Next();
        if (token.text == "}") {
            break;
        }
        if (token.text != ",") {
            return ReadFailure(name + ":" + std::to_string(token.line) +
                               ": an Amiga pointer: expected a comma");
        }
    }
    const bool padded = count == 38 && words[36] == 0 && words[37] == 0;
    // Words 0 and 1 are the control words, 2 to 33 the lines and 34 and 35 the end words. An empty
    // list or one of 37 words fails here.
    if ((count != 36 && !padded) || words[0] != 0 || words[1] != 0 || words[34] != 0 ||
        words[35] != 0) {
        return ReadFailure(name +
                           ": an Amiga pointer's sprite is two empty control words, two words "
                           "for each of 16 lines and two empty end words");
    }
    PointerImage image = PointerImage::Blank();
    ReadResult result;
    if (padded) {
        result.warnings.push_back(
            {name + ": an Amiga sprite of 38 words; its last two, both zero, taken as padding"});
    }
    for (int y = 0; y < 16; ++y) {
        const uint32_t low = words[static_cast<size_t>(2 + 2 * y)];
        const uint32_t high = words[static_cast<size_t>(3 + 2 * y)];
        for (int x = 0; x < 16; ++x) {
            // The low plane counts 1 and the high plane 2: both set give 3, white; high alone
            // gives 2, black; low alone gives 1, which is counted as approximated and falls
            // through to black.
            const int colour = (Bit(low, x) ? 1 : 0) + (Bit(high, x) ? 2 : 0);
            result.approximated += colour == 1 ? 1 : 0;
            image.Set(x, y,
                      colour == 0             ? Pen::Unchanged
                      : colour == kAmigaWhite ? Pen::White
                                              : Pen::Black);
        }
    }
    // Undoes the negation of the defines: an offset of -3 is a hot spot at 3.
    image.hotSpot = {static_cast<int16_t>(-offsetX), static_cast<int16_t>(-offsetY)};
    const std::string pixels =
        std::to_string(result.approximated) + (result.approximated == 1 ? " pixel" : " pixels");
    // Decided after the whole sprite is read, so that the message can give the full number of
    // pixels.
    if (result.approximated > 0 && options.strict) {
        return ReadFailure(name + ": " + pixels + " of sprite colour 1, which no pen has",
                           ReadAdvice::RefusedAsAskedForExactPens);
    }
    if (result.approximated > 0) {
        result.warnings.push_back({name + ": " + pixels +
                                       " approximated (sprite colour 1, which no pen has, "
                                       "read as BLACK)",
                                   ReadAdvice::ExactPensWouldRefuse});
    }
    result.image = image;
    return result;
}

}  // namespace glyph
