// The four pens: what a pixel of the pointer does to the screen under it.
#pragma once

#include <cstdint>
#include <optional>

namespace glyph {

// A pen's value is the palette index `DrawColor` holds for it and the grid shows it in.
enum class Pen : int16_t { Black = 0, Unchanged = 11, Inverted = 12, White = 15 };

// A pixel's bits in the two planes: the screen-mask bit is ANDed with the screen, the
// cursor-mask bit XORed into it.
struct PenBits {
    bool screenMask;
    bool cursorMask;
};

constexpr PenBits BitsOf(Pen pen) {
    switch (pen) {
        case Pen::Unchanged:
            return {true, false};
        case Pen::White:
            return {false, true};
        case Pen::Black:
            return {false, false};
        case Pen::Inverted:
            return {true, true};
    }
    return {true, false};
}

// Every pair of bits is one pen.
constexpr Pen PenOf(bool screenMask, bool cursorMask) {
    if (screenMask) {
        return cursorMask ? Pen::Inverted : Pen::Unchanged;
    }
    return cursorMask ? Pen::White : Pen::Black;
}

// The pen whose palette index is drawColor, or nothing when it names no pen.
std::optional<Pen> PenFromDrawColor(int drawColor);

}  // namespace glyph
