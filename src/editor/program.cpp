// Start-up in its order, and the single place where the program's end is caught.
#include "editor/program.h"

#include "editor/editor_commands.h"
#include "editor/editor_screen.h"
#include "editor/main_loop.h"
#include "editor/saved_state.h"
#include "files/validated_load.h"
#include "platform/program_end.h"

namespace glyph {

void InitMouseAndShape(EditorSession& session) {
    if (session.mouse.MouseReset() == 0) {
        session.display.LeaveGraphicsMode();
        session.display.PrintText("No mouse detected.", true);
        throw ProgramEnd{0};
    }
    session.shape.LoadDefaultShape();
    // The image the session starts with is what quitting would not lose.
    session.savedRows = session.shape.maskRows;
    session.mouse.MouseSetShape(kHotSpotX, kHotSpotY, session.shape.pointerWords);
    session.mouse.MouseShow();
    session.shape.RestoreDefaultPointer(session.mouse);
}

namespace {

// The start file is checked before the window opens, so a name that cannot be loaded
// is one line on the terminal rather than a window that flashes up and goes. A file of
// fewer than 32 rows changes those rows of the default arrow, as L would.
bool LoadStartFile(EditorSession& session, PointerShape& start) {
    start.LoadDefaultShape();
    const LoadResult result = LoadBinaryPointerFile(session.startFile, start.maskRows);
    if (result.outcome == LoadOutcome::Loaded) {
        start.SetHotSpot(result.hotSpot);
        return true;
    }
    const std::string reason = result.outcome == LoadOutcome::Failed
                                   ? std::string(ErrorMessage(result.error))
                                   : "not a pointer file in the binary format";
    session.display.ReportError("glyphmonger: " + session.startFile.string() + ": " + reason +
                                "\n");
    return false;
}

}  // namespace

int RunGlyphmonger(EditorSession& session) {
    int status = 0;
    try {
        try {
            session.fileList.assign(2, std::string());
            PointerShape start;
            if (!session.startFile.empty() && !LoadStartFile(session, start)) {
                return 1;
            }
            session.display.EnterGraphicsMode();
            InitMouseAndShape(session);
            if (!session.startFile.empty()) {
                session.shape.maskRows = start.maskRows;
                session.shape.SetHotSpot(start.ImageHotSpot());
                session.MarkSaved(session.startFile.filename().string());
            }
            DrawEditorScreen(session);
            MainLoop(session);
        } catch (const CloseRequested&) {
            QuitEditor(session);
        }
    } catch (const ProgramEnd& end) {
        status = end.exitStatus;
    }
    // Every ending of the editor passes here, a fatal error's too, so this is where an
    // unsaved image is kept.
    KeepImageOnQuit(session);
    return status;
}

int RunGlyphmonger(Machine& machine) {
    EditorSession session(machine.display, machine.mouse);
    return RunGlyphmonger(session);
}

}  // namespace glyph
