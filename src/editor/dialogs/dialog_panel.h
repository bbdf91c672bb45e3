// The pieces every file dialog is drawn from: the frame, the panel's lines, the
// error message with its key wait.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/display.h"
#include "storage/file_errors.h"

namespace glyph {

struct PanelLine {
    int row;
    std::string_view text;
    int colour = 15;
};

// Prints each line at its row and the given column, ending the line. The text colour
// is set only where a line's colour differs from the current one, so it stays set
// for whatever is printed next.
void PrintPanelLines(Display& display, int column, std::span<const PanelLine> lines);

// The white-framed black panel with its title band and prompt band; leaves the text
// cursor at row 10, column 15 and the text colour at 15.
void DrawDialogFrame(Display& display, int16_t outerBottom, int16_t innerBottom,
                     std::string_view title);

// The load picker's panel: the frame with the divider between the list on the left and
// the help on the right, and the help's lines printed at column 35 in colour 15.
void DrawPickerPanel(Display& display, std::span<const PanelLine> helpLines);

// Where a dialog shows a file error: the text position of the message, whether the
// hint to press a key goes on the same row or the next, and the band of the panel
// (pixel columns) that is blanked first.
struct ErrorPlace {
    int row;
    int column;
    bool hintBelow;
    int clearX1;
    int clearX2;
};

// Shows a file error inside a dialog's panel in colour 12 with the bell, then waits
// for a key. Leaves the text colour at 15.
void ShowFileError(Display& display, FileError error, const ErrorPlace& place);

// The same for a message of its own: its lines from place's row down, then the hint to
// press a key on the row below them.
void ShowPanelMessage(Display& display, std::span<const std::string_view> lines,
                      const ErrorPlace& place);

}  // namespace glyph
