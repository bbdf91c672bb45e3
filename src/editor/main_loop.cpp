// The main loop. Each pass reads everything it needs afresh into its PassInput, so no
// value carries over from the pass before; a command key in a pass wins over the buttons.
#include "editor/main_loop.h"

#include <string>

#include "editor/command_table.h"
#include "editor/drawing_tools.h"
#include "editor/extra_commands.h"
#include "editor/keyboard_painting.h"
#include "editor/painting.h"
#include "editor/saved_state.h"
#include "editor/video_mode_view.h"

namespace glyph {

namespace {

std::string UpperCased(std::string key) {
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return key;
}

bool Allowed(const Command* command, const PassInput& input, CommandTiming timing) {
    return command != nullptr && command->timing == timing &&
           (input.freshPress || !command->freshPressOnly);
}

}  // namespace

void ShowCellReadout(EditorSession& session, GridCell cell) {
    Display& display = session.display;
    if (GridGeometry::OnGrid(cell)) {
        display.Locate(30, 5);
        display.PrintText("X:", false);
        display.PrintNumber(static_cast<int16_t>(cell.column));
        display.Locate(30, 12);
        display.PrintText("Y:", false);
        display.PrintNumber(static_cast<int16_t>(cell.row));
    } else {
        display.Locate(30, 1);
        display.PrintText(std::string(session.videoModeNamed ? kVideoModeNameColumn - 1 : 80, ' '),
                          false);
    }
    ShowVideoModeName(session);
    ShowDrawingState(session);
}

void RunOnePass(EditorSession& session) {
    PassInput input;
    input.typedKey = session.display.ReadKey();
    input.keyText = UpperCased(input.typedKey);
    input.freshPress = !session.display.KeyRepeated();
    // While keyboard painting is on, its keys mean what they mean there.
    const Command* command =
        session.keyboard.active ? FindCommand(KeyboardPaintingCommands(), input.keyText) : nullptr;
    const bool keyboardPaintingKey = command != nullptr;
    if (command == nullptr) {
        command = FindCommand(EditorCommands(), input.keyText);
    }
    if (Allowed(command, input, CommandTiming::BeforePointer)) {
        RunCommand(session, *command, input);
        return;
    }
    input.pointer = PollPointer(session.mouse);
    ShowCellReadout(session,
                    session.keyboard.active ? session.keyboard.cell : input.Cell());
    NoteUndoStep(session, input);
    ShowWindowTitle(session);

    bool drew = true;
    if (Allowed(command, input, CommandTiming::AfterReadout)) {
        RunCommand(session, *command, input);
        drew = !keyboardPaintingKey;
    } else if (input.Buttons() == ButtonPress::Right) {
        session.shape.ApplyPointerShape(session.mouse);
        drew = false;
    } else if (input.Buttons() == ButtonPress::Left) {
        HandleLeftButton(session, input);
    } else {
        drew = false;
    }
    // A repaint or a fill by another command may have covered keyboard painting's
    // cursor; its own keys keep it drawn themselves.
    if (drew && session.keyboard.active) {
        DrawKeyboardCursor(session);
    }
}

void MainLoop(EditorSession& session) {
    while (true) {
        RunOnePass(session);
    }
}

}  // namespace glyph
