// '.' UNCHANGED, '#' BLACK, 'O' WHITE, '~' INVERTED; the hot spot is named below.
#include "glyphconv/terminal_view.h"

namespace glyph {

// Rows go top to bottom, so each text line is one row of pixels, indented two blanks under the
// name. The switch has no default: a value outside the four pens would add no character and leave
// its line short.
std::string TerminalView(const PointerImage& image, const std::string& name) {
    std::string text = name + ":\n";
    for (int y = 0; y < 16; ++y) {
        text += "  ";
        for (int x = 0; x < 16; ++x) {
            switch (image.At(x, y)) {
                case Pen::Unchanged:
                    text += '.';
                    break;
                case Pen::Black:
                    text += '#';
                    break;
                case Pen::White:
                    text += 'O';
                    break;
                case Pen::Inverted:
                    text += '~';
                    break;
            }
        }
        text += '\n';
    }
    // The legend repeats the characters of the switch above, so the two must change together.
    text += "  . UNCHANGED  # BLACK  O WHITE  ~ INVERTED\n";
    text += "  hot spot " + std::to_string(image.hotSpot.x) + ", " +
            std::to_string(image.hotSpot.y) + " (from the top-left pixel, 0, 0)\n";
    return text;
}

}  // namespace glyph
