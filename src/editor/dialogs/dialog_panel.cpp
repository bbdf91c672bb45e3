// Frame, panel lines and the error message, shared by the save and load dialogs.
#include "editor/dialogs/dialog_panel.h"

namespace glyph {

void PrintPanelLines(Display& display, int column, std::span<const PanelLine> lines) {
    for (const PanelLine& line : lines) {
        if (display.TextColor() != line.colour) {
            display.SetTextColor(line.colour);
        }
        // Each line is placed by its own row, so the lines may leave gaps between them.
        display.Locate(line.row, column);
        display.PrintText(line.text, true);
    }
}

void DrawDialogFrame(Display& display, int16_t outerBottom, int16_t innerBottom,
                     std::string_view title) {
    // The frame comes from painting in order: a white box, then a black one 5 pixels inside it,
    // which leaves the border. The two white bars must follow the black box or it would cover
    // them. innerBottom has to stay above outerBottom for a bottom edge to remain.
    display.FillBox(100, 100, 500, outerBottom, 15);
    display.FillBox(105, 105, 495, innerBottom, 0);
    display.FillBox(100, 130, 500, 135, 15);
    display.FillBox(100, 165, 500, 170, 15);
    display.SetTextColor(15);
    display.Locate(8, 27);
    display.PrintText(title, true);
    display.Locate(10, 15);
}

void DrawPickerPanel(Display& display, std::span<const PanelLine> helpLines) {
    display.FillBox(100, 100, 500, 400, 15);
    display.FillBox(105, 105, 495, 395, 0);
    display.FillBox(245, 105, 250, 395, 15);
    display.SetTextColor(15);
    PrintPanelLines(display, 35, helpLines);
}

void ShowFileError(Display& display, FileError error, const ErrorPlace& place) {
    // Text rows count from 1 and pixels from 0, so row 10 starts 9 cell heights down. The last
    // pixel row is one less than the start of the row below, which keeps the blanking off that
    // row.
    const int top = (place.row - 1) * kCellHeight;
    const int rows = place.hintBelow ? 2 : 1;
    display.FillBox(place.clearX1, top, place.clearX2, top + rows * kCellHeight - 1, 0);
    display.SetTextColor(12);
    display.Locate(place.row, place.column);
    display.PrintText(ErrorMessage(error), false);
    if (place.hintBelow) {
        display.Locate(place.row + 1, place.column);
    } else {
        // The message did not end its line, so the hint follows it on the same row after these two
        // blanks.
        display.PrintText("  ", false);
    }
    display.PrintText("Press any key.", false);
    display.SetTextColor(15);
    display.Beep();
    // An extended key arrives as two characters; both belong to this one key press.
    if (display.WaitKey() == '\0') {
        display.WaitKey();
    }
}

void ShowPanelMessage(Display& display, std::span<const std::string_view> lines,
                      const ErrorPlace& place) {
    const int top = (place.row - 1) * kCellHeight;
    // One row more than the message, for the hint: two lines blank three rows. place.hintBelow is
    // not consulted, as the hint goes below in every case.
    const int rows = static_cast<int>(lines.size()) + 1;
    display.FillBox(place.clearX1, top, place.clearX2, top + rows * kCellHeight - 1, 0);
    display.SetTextColor(12);
    int row = place.row;
    for (std::string_view line : lines) {
        display.Locate(row++, place.column);
        display.PrintText(line, false);
    }
    // The loop has left row just past the last line.
    display.Locate(row, place.column);
    display.PrintText("Press any key.", false);
    display.SetTextColor(15);
    display.Beep();
    // Takes the second character of an extended key as well, or the next read would receive it as
    // a key press of its own.
    if (display.WaitKey() == '\0') {
        display.WaitKey();
    }
}

}  // namespace glyph
