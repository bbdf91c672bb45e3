// The hot-spot choice runs its own small polling loop, as the dialogs do, so that Esc
// cancels it instead of quitting the editor. Row 30 keeps its cell readout, with a
// prompt beside it in the columns that stay clear of the credits panel's frame.
#include "editor/hot_spot_command.h"

#include <string>

#include "editor/main_loop.h"
#include "platform/key_codes.h"

namespace glyph {

namespace {

constexpr int kPromptColumn = 20;
constexpr std::string_view kPrompt = "Hot spot: click cell";
constexpr int kPromptColour = 14;

// Reads the pointer as a pass does and shows the readout. Off the grid the readout
// would blank the whole row and the prompt with it, so only its own columns are
// cleared: the prompt stays for as long as the choice waits.
PointerReading SamplePointer(EditorSession& session) {
    const PointerReading reading = PollPointer(session.mouse);
    if (GridGeometry::OnGrid(reading.Cell())) {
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

bool ChooseHotSpot(EditorSession& session, const PassInput& input) {
    Display& display = session.display;
    PrintPrompt(display, kPrompt, kPromptColour);
    PointerReading pointer = input.pointer;
    bool armed = !pointer.leftDown;
    bool chosen = false;
    while (true) {
        if (display.ReadKey() == keys::kEscapeKey) {
            break;
        }
        pointer = SamplePointer(session);
        if (!pointer.leftDown) {
            armed = true;
        } else if (armed && GridGeometry::OnGrid(pointer.Cell())) {
            const GridCell cell = pointer.Cell();
            session.shape.image.hotSpot = {static_cast<int16_t>(cell.PixelX()),
                                           static_cast<int16_t>(cell.PixelY())};
            chosen = true;
            break;
        }
    }
    while (chosen && pointer.leftDown) {
        display.ReadKey();
        pointer = SamplePointer(session);
    }
    PrintPrompt(display, std::string(kPrompt.size(), ' '), display.TextColor());
    return chosen;
}

}  // namespace glyph
