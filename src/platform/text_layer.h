// The 80 x 30 text layer over the graphics screen: cursor, colour, printing rules.
#pragma once

#include <string_view>

#include "platform/font.h"
#include "platform/screen.h"

namespace glyph {

class TextLayer {
  public:
    TextLayer(Screen& screen, const Font& font) : screen_(screen), font_(font) {}

    // Prints a whole item: first the fit check (a line end when the item is longer
    // than what remains of the row and the cursor is not at column 1), then each
    // character by PutCharacter.
    void PrintItem(std::string_view item);
    // Paints one cell. At column 81 the cursor first wraps to the next row.
    void PutCharacter(unsigned char c);
    // Column 1 of the next row; rows 1-29 scroll from row 29 or 30.
    void LineEnd();
    void ScrollUp();
    void PaintCell(int row, int column, unsigned char c);
    // The screen the layer prints on, for what is drawn over the text (the caret).
    [[nodiscard]] Screen& Canvas() const { return screen_; }

    int row = 1;
    int column = 1;  // 81 when the last character filled column 80
    int colour = 15;

  private:
    Screen& screen_;
    const Font& font_;
};

}  // namespace glyph
