// Printing a dialog panel's lines from a table of row, text and colour.
#pragma once

#include <span>
#include <string_view>

#include "platform/display.h"

namespace glyph {

struct PanelLine {
    int row;
    std::string_view text;
    int colour = 15;
};

// Prints each line at its row and the given column, ending the line. The text colour
// is set only where a line's colour differs from the current one, so it stays set
// for whatever is printed next.
inline void PrintPanelLines(Display& display, int column, std::span<const PanelLine> lines) {
    for (const PanelLine& line : lines) {
        if (display.TextColor() != line.colour) {
            display.SetTextColor(line.colour);
        }
        display.Locate(line.row, column);
        display.PrintText(line.text, true);
    }
}

}  // namespace glyph
