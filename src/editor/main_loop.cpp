// The main loop. Each pass reads everything it needs afresh, so no value carries
// over from the pass before; a command key in a pass wins over the buttons.
#include "editor/main_loop.h"

#include <string>

#include "editor/editor_screen.h"
#include "editor/extra_commands.h"
#include "editor/painting.h"
#include "editor/saved_state.h"
#include "editor/video_mode_view.h"
#include "files/load_dialog.h"
#include "files/save_dialog.h"
#include "platform/key_codes.h"
#include "platform/program_end.h"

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

}  // namespace

void ShowCellReadout(EditorSession& session) {
    Display& display = session.display;
    const LoopState& loop = session.loop;
    if (loop.cellColX < 17 && loop.cellRowY < 17) {
        display.Locate(30, 5);
        display.PrintText("X:", false);
        display.PrintNumber(loop.cellColX);
        display.Locate(30, 12);
        display.PrintText("Y:", false);
        display.PrintNumber(loop.cellRowY);
    } else {
        display.Locate(30, 1);
        display.PrintText(std::string(session.videoModeNamed ? kVideoModeNameColumn - 1 : 80, ' '),
                          false);
    }
    ShowVideoModeName(session);
}

void RunOnePass(EditorSession& session) {
    LoopState& loop = session.loop;
    loop.keyText = UpperCased(session.display.ReadKey());
    // Only a fresh press quits: the repeats of a held key never end the session.
    const bool freshPress = !session.display.KeyRepeated();
    if (loop.keyText == keys::kEscapeKey && freshPress) {
        QuitEditor(session);
    }
    session.mouse.MouseState(loop.pointerY, loop.pointerX);
    loop.leftDown = session.mouse.LeftButton();
    loop.rightDown = session.mouse.RightButton();
    loop.buttonState = 0;
    if (loop.rightDown == -1) {
        loop.buttonState = 2;
    }
    if (loop.leftDown == -1) {
        loop.buttonState = 1;
    }
    loop.cellColX = static_cast<int16_t>(loop.pointerX / 20 + 1);
    loop.cellRowY = static_cast<int16_t>(loop.pointerY / 20 + 1);
    ShowCellReadout(session);
    NoteUndoStep(session);
    ShowWindowTitle(session);

    if (loop.keyText == "R") {
        session.shape.RestoreDefaultPointer(session.mouse);
    } else if (loop.keyText == "T") {
        session.shape.ApplyPointerShape(session.mouse);
    } else if (loop.keyText == "S") {
        session.mouse.MouseHide();
        DialogContext dialogs = session.Dialogs();
        if (const auto saved = SaveDialog(dialogs)) {
            session.MarkSaved(saved->path.filename().string(), saved->hotSpot);
        }
        session.display.DiscardHeldKeys();
        session.mouse.MouseShow();
        DrawEditorScreen(session);
    } else if (loop.keyText == "L") {
        DialogContext dialogs = session.Dialogs();
        if (const auto loaded = LoadDialog(dialogs)) {
            session.MarkSaved(loaded->filename().string());
        }
        session.display.DiscardHeldKeys();
        DrawEditorScreen(session);
    } else if (loop.keyText == "Q" && freshPress) {
        QuitEditor(session);
    } else if (loop.keyText == "C") {
        session.shape.ClearShape();
        DrawEditorScreen(session);
    } else if (IsExtraCommand(loop.keyText)) {
        RunExtraCommand(session);
    } else if (loop.buttonState == 2) {
        session.shape.ApplyPointerShape(session.mouse);
    } else if (loop.buttonState != 0) {
        HandleLeftButton(session);
    }
}

void MainLoop(EditorSession& session) {
    while (true) {
        RunOnePass(session);
    }
}

void QuitEditor(EditorSession& session) {
    session.mouse.MouseHide();
    session.mouse.MouseReset();
    session.display.LeaveGraphicsMode(0, 0);
    session.display.SetTextWidth(80);
    // Every dialog closes its file before it returns, so none is open here. The
    // program's entry keeps an unsaved image on the way out.
    throw ProgramEnd{0};
}

}  // namespace glyph
