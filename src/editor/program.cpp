// Start-up in its order, and the single place where the program's end is caught.
#include "editor/program.h"

#include "editor/editor_commands.h"
#include "editor/editor_screen.h"
#include "editor/main_loop.h"
#include "editor/saved_state.h"
#include "formats/editor/validated_load.h"
#include "formats/imported_load.h"
#include "platform/program_end.h"
#include "storage/in_place_write.h"

namespace glyph {

void InitMouseAndShape(EditorSession& session) {
    if (session.mouse.MouseReset() == 0) {
        session.display.LeaveGraphicsMode();
        session.display.PrintText("No mouse detected.", true);
        throw ProgramEnd{0};
    }
    session.shape.LoadDefaultShape();
    // The image the session starts with is what quitting would not lose.
    session.savedImage = session.shape.image;
    session.mouse.MouseSetShape(kHotSpotX, kHotSpotY, session.shape.pointerWords);
    session.mouse.MouseShow();
    session.shape.RestoreDefaultPointer(session.mouse);
}

namespace {

// The start file is checked before the window opens, so a name that cannot be loaded
// is one line on the terminal rather than a window that flashes up and goes. It is
// read as L reads a file: the binary format first (a file of fewer than 32 rows
// changes those rows of the default arrow), then every other format that reads
// exactly, with the same refusal of what only glyphconv can bring in.
bool LoadStartFile(EditorSession& session, PointerShape& start) {
    start.LoadDefaultShape();
    // A save of the file that did not finish left a copy of its old bytes: say where.
    for (const std::filesystem::path& copy : CopiesOfOldBytes(session.startFile)) {
        session.display.ReportError("glyphmonger: " + session.startFile.string() +
                                    ": the old bytes of a save that did not finish are in " +
                                    copy.string() + "\n");
    }
    const LoadResult result = LoadBinaryPointerFile(session.startFile, start.image);
    if (result.outcome == LoadOutcome::Loaded) {
        return true;
    }
    std::string reason;
    if (result.outcome == LoadOutcome::Failed) {
        reason = ErrorMessage(result.error);
    } else {
        const ImportedLoad load = LoadImportedPointer(session.startFile, start.image);
        if (load.outcome == ImportOutcome::Loaded) {
            return true;
        }
        reason = load.outcome == ImportOutcome::NeedsGlyphconv
                     ? load.reason + " Convert it with glyphconv."
                     : "not a pointer file that Glyphmonger reads";
    }
    session.display.ReportError("glyphmonger: " + session.startFile.string() + ": " + reason +
                                "\n");
    return false;
}

// Hands the display's loss to the one way out. Registered for as long as the run
// goes on, so the backend never calls it on a session that has ended.
class EndOnDisplayLoss final : public DisplayLossHandler {
  public:
    explicit EndOnDisplayLoss(EditorSession& session) : session_(session) {
        session_.display.SetDisplayLossHandler(this);
    }
    ~EndOnDisplayLoss() override { session_.display.SetDisplayLossHandler(nullptr); }
    EndOnDisplayLoss(const EndOnDisplayLoss&) = delete;
    EndOnDisplayLoss& operator=(const EndOnDisplayLoss&) = delete;
    // Called from inside the window system's library, which must not be unwound.
    int OnDisplayLost() override {
        try {
            return EndSession(session_, kStatusDisplayLost);
        } catch (...) {
            return kStatusImageLost;
        }
    }

  private:
    EditorSession& session_;
};

}  // namespace

int EndSession(EditorSession& session, int status) {
    return KeepImageOnQuit(session) ? status : kStatusImageLost;
}

int RunGlyphmonger(EditorSession& session) {
    int status = 0;
    const EndOnDisplayLoss onDisplayLoss(session);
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
                session.shape.image = start.image;
                LoadFramesOf(session, session.startFile, NumberedFiles::Read);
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
    return EndSession(session, status);
}

int RunGlyphmonger(Machine& machine) {
    EditorSession session(machine.display, machine.mouse, &machine.backend);
    return RunGlyphmonger(session);
}

}  // namespace glyph
