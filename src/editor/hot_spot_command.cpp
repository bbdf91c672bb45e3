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

// Reads the pointer into the loop's values and shows the readout, as a pass does.
void SamplePointer(EditorSession& session) {
    LoopState& loop = session.loop;
    session.mouse.MouseState(loop.pointerY, loop.pointerX);
    loop.leftDown = session.mouse.LeftButton();
    loop.cellColX = static_cast<int16_t>(loop.pointerX / 20 + 1);
    loop.cellRowY = static_cast<int16_t>(loop.pointerY / 20 + 1);
    ShowCellReadout(session);
}

void PrintPrompt(Display& display, std::string_view text, int colour) {
    const int previous = display.TextColor();
    display.SetTextColor(colour);
    display.Locate(30, kPromptColumn);
    display.PrintText(text, false);
    display.SetTextColor(previous);
}

}  // namespace

bool ChooseHotSpot(EditorSession& session) {
    Display& display = session.display;
    LoopState& loop = session.loop;
    PrintPrompt(display, kPrompt, kPromptColour);
    // The pass that read H also read the button.
    bool armed = loop.leftDown == 0;
    bool chosen = false;
    while (true) {
        if (display.ReadKey() == keys::kEscapeKey) {
            break;
        }
        SamplePointer(session);
        if (loop.leftDown == 0) {
            armed = true;
        } else if (armed && loop.cellColX <= 16 && loop.cellRowY <= 16) {
            session.shape.SetHotSpot(
                {static_cast<int16_t>(loop.cellColX - 1), static_cast<int16_t>(loop.cellRowY - 1)});
            chosen = true;
            break;
        }
    }
    while (chosen && loop.leftDown != 0) {
        display.ReadKey();
        SamplePointer(session);
    }
    PrintPrompt(display, std::string(kPrompt.size(), ' '), display.TextColor());
    return chosen;
}

}  // namespace glyph
