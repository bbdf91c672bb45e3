// Start-up in its order, and the single place where the program's end is caught.
#include "editor/program.h"

#include "editor/editor_screen.h"
#include "editor/main_loop.h"
#include "platform/program_end.h"

namespace glyph {

void InitMouseAndShape(EditorSession& session) {
    if (session.mouse.MouseReset() == 0) {
        session.display.LeaveGraphicsMode();
        session.display.PrintText("No mouse detected.", true);
        throw ProgramEnd{0};
    }
    session.shape.LoadDefaultShape();
    session.mouse.MouseSetShape(kHotSpotX, kHotSpotY, session.shape.pointerWords);
    session.mouse.MouseShow();
    session.shape.RestoreDefaultPointer(session.mouse);
}

int RunGlyphmonger(EditorSession& session) {
    try {
        try {
            session.fileList.assign(2, std::string());
            session.display.EnterGraphicsMode();
            InitMouseAndShape(session);
            DrawEditorScreen(session);
            MainLoop(session);
        } catch (const CloseRequested&) {
            QuitEditor(session);
        }
    } catch (const ProgramEnd& end) {
        return end.exitStatus;
    }
    return 0;
}

int RunGlyphmonger(Machine& machine) {
    EditorSession session(machine.display, machine.mouse);
    return RunGlyphmonger(session);
}

}  // namespace glyph
