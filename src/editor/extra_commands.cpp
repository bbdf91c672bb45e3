// The added commands that are more than one change of the image. Each one that changes
// the image redraws only the grid and the preview, so the pen picked before stays picked.
#include "editor/extra_commands.h"

#include "editor/editor_screen.h"
#include "editor/extra_keys_panel.h"
#include "editor/hot_spot_command.h"

namespace glyph {

void SetHotSpotCommand(EditorSession& session, const PassInput& input) {
    if (ChooseHotSpot(session, input)) {
        RedrawGrid(session);
    }
}

namespace {

void ShowHistoryMove(EditorSession& session, bool moved) {
    if (moved) {
        RedrawGrid(session);
    } else {
        session.display.Beep();
    }
}

}  // namespace

void UndoCommand(EditorSession& session, const PassInput& /*input*/) {
    ShowHistoryMove(session, session.history.Undo(session.shape.image));
}

void RedoCommand(EditorSession& session, const PassInput& /*input*/) {
    ShowHistoryMove(session, session.history.Redo(session.shape.image));
}

void ExtraKeysCommand(EditorSession& session, const PassInput& /*input*/) {
    ShowExtraKeysPanel(session);
}

void NoteUndoStep(EditorSession& session, const PassInput& input) {
    if (input.Buttons() == ButtonPress::Left && input.keyText.empty()) {
        return;
    }
    session.history.Checkpoint(session.shape.image);
}

}  // namespace glyph
