// The edited pointer image: 32 fixed-width text rows of '0'/'1', and the pens.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glyph {

inline constexpr int kMaskRowCount = 32;
inline constexpr int kRowWidth = 16;
inline constexpr int kPixelRows = 16;

// 32 rows numbered 1 to 32; rows 1-16 are the screen mask, rows 17-32 the cursor mask.
// Each row always holds exactly 16 characters: storing a shorter text pads it with
// blanks, a longer one keeps its first 16 characters.
class MaskRows {
  public:
    MaskRows();

    [[nodiscard]] const std::string& Row(int row) const;
    void Store(int row, std::string_view text);
    // Writes one character at position column (1-16) of a row; the rest of the row stays.
    void SetCharacter(int row, int column, char value);
    [[nodiscard]] char Character(int row, int column) const { return Row(row)[column - 1]; }

    bool operator==(const MaskRows&) const = default;

  private:
    std::array<std::string, kMaskRowCount> rows_;
};

// The 32 words handed to the mouse driver, 16 screen-mask words then 16 cursor-mask
// words, bit 15 the leftmost pixel. Index 0 holds word 1.
using PointerWords = std::array<int16_t, kMaskRowCount>;

// A pen is one pair of mask characters; its value is the palette index that
// `DrawColor` holds for it.
enum class Pen : int16_t { Black = 0, Unchanged = 11, Inverted = 12, White = 15 };

struct PenMasks {
    char screenMask;
    char cursorMask;
};

PenMasks MasksOf(Pen pen);
// The pen of a pair of mask characters; nothing for characters other than '0'/'1'.
std::optional<Pen> PenOf(char screenMask, char cursorMask);
// The pen whose palette index is drawColor, or nothing when it names no pen.
std::optional<Pen> PenFromDrawColor(int drawColor);

// The built-in default pointer, an arrow pointing to the upper left.
extern const std::array<std::string_view, kMaskRowCount> DefaultShape;

}  // namespace glyph
