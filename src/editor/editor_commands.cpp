// The editor's own commands. Each that leaves the screen redraws it whole, which also
// puts the pen back to UNCHANGED.
#include "editor/editor_commands.h"

#include "editor/animation_load.h"
#include "editor/dialogs/load_dialog.h"
#include "editor/dialogs/save_dialog.h"
#include "editor/editor_screen.h"
#include "platform/program_end.h"

namespace glyph {

void TryOutImage(EditorSession& session, const PassInput& /*input*/) {
    session.shape.ApplyPointerShape(session.mouse);
}

void RestoreDefaultPointer(EditorSession& session, const PassInput& /*input*/) {
    session.shape.RestoreDefaultPointer(session.mouse);
}

void SaveImage(EditorSession& session, const PassInput& /*input*/) {
    session.mouse.MouseHide();
    DialogContext dialogs = session.Dialogs();
    if (const auto saved = SaveDialog(dialogs)) {
        session.MarkSaved(saved->path.filename().string(), saved->hotSpot);
    }
    session.display.DiscardHeldKeys();
    session.mouse.MouseShow();
    DrawEditorScreen(session);
}

void LoadFramesOf(EditorSession& session, const std::filesystem::path& path,
                  NumberedFiles numbered) {
    std::optional<Animation> frames =
        ReadAnimationFile(path, session.shape.image, session.animation.frameDelay_ms, numbered);
    if (!frames) {
        session.MarkSaved(path.filename().string());
        return;
    }
    std::vector<PointerImage> saved = frames->frames;
    session.shape.image = frames->frames[frames->current];
    session.animation = std::move(*frames);
    session.MarkFramesSaved(path.filename().string(), std::move(saved));
}

void LoadImage(EditorSession& session, const PassInput& /*input*/) {
    DialogContext dialogs = session.Dialogs();
    if (const auto loaded = LoadDialog(dialogs)) {
        LoadFramesOf(session, *loaded, NumberedFiles::Ignored);
    }
    session.display.DiscardHeldKeys();
    DrawEditorScreen(session);
}

void ClearImage(EditorSession& session, const PassInput& /*input*/) {
    session.shape.ClearShape();
    DrawEditorScreen(session);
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

void QuitCommand(EditorSession& session, const PassInput& /*input*/) {
    QuitEditor(session);
}

}  // namespace glyph
