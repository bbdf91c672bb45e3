// The choice runs its own small polling loop, as the dialogs do, so that Esc cancels
// it instead of quitting the editor. Row 30 keeps its cell readout, with the prompt
// beside it in the columns that stay clear of the credits panel's frame.
#include "editor/cell_choice.h"

#include <string>

#include "editor/main_loop.h"
#include "platform/key_codes.h"

namespace glyph {

namespace {

constexpr int kPromptColumn = 20;
constexpr int kPromptColour = 14;

// Reads the pointer as a pass does and shows the readout. Off the grid the readout
// would blank the whole row and the prompt with it, so only its own columns are
// cleared: the prompt stays for as long as the choice waits.
PointerReading SamplePointer(EditorSession& session) {
    const PointerReading reading = PollPointer(session.mouse);
    if (session.keyboard.active) {
        ShowCellReadout(session, session.keyboard.cell);
    } else if (GridGeometry::OnGrid(reading.Cell())) {
        ShowCellReadout(session, reading.Cell());
    } else {
        session.display.Locate(30, 1);
        session.display.PrintText(std::string(kPromptColumn - 1, ' '), false);
    }
    return reading;
}

void PrintPrompt(Display& display, std::string_view text, int colour) {
    const int previous = display.TextColor();
    display.SetTextColor(colour);
    display.Locate(30, kPromptColumn);
    display.PrintText(text, false);
    display.SetTextColor(previous);
}

}  // namespace

std::optional<GridCell> ChooseCell(EditorSession& session, const PointerReading& pointer,
                                   std::string_view prompt) {
    Display& display = session.display;
    PrintPrompt(display, prompt, kPromptColour);
    PointerReading reading = pointer;
    bool armed = !reading.leftDown;
    std::optional<GridCell> chosen;
    while (true) {
        const std::string key = display.ReadKey();
        if (key == keys::kEscapeKey) {
            break;
        }
        reading = SamplePointer(session);
        if (key == " " && session.keyboard.active) {
            chosen = session.keyboard.cell;
            break;
        }
        if (!reading.leftDown) {
            armed = true;
        } else if (armed && GridGeometry::OnGrid(reading.Cell())) {
            chosen = reading.Cell();
            break;
        }
    }
    while (chosen && reading.leftDown) {
        display.ReadKey();
        reading = SamplePointer(session);
    }
    PrintPrompt(display, std::string(prompt.size(), ' '), display.TextColor());
    return chosen;
}

}  // namespace glyph
