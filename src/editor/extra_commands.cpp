// The added commands that are more than one change of the image. Each one that changes
// the image redraws only the grid and the preview, so the pen picked before stays picked.
#include "editor/extra_commands.h"

#include <utility>

#include "editor/editor_screen.h"
#include "editor/extra_keys_panel.h"
#include "editor/frames.h"
#include "editor/hot_spot_command.h"

namespace glyph {

void SetHotSpotCommand(EditorSession& session, const PassInput& input) {
    if (ChooseHotSpot(session, input)) {
        RedrawGrid(session);
    }
}

namespace {

// Undo and redo move the whole animation, so a frame added, removed or edited is
// taken back alike.
template <bool undo>
void MoveInHistory(EditorSession& session) {
    Animation animation = WholeAnimation(session);
    const bool moved = undo ? session.history.Undo(animation) : session.history.Redo(animation);
    if (moved) {
        ShowAnimation(session, std::move(animation));
    } else {
        session.display.Beep();
    }
}

}  // namespace

void UndoCommand(EditorSession& session, const PassInput& /*input*/) {
    MoveInHistory<true>(session);
}

void RedoCommand(EditorSession& session, const PassInput& /*input*/) {
    MoveInHistory<false>(session);
}

void ExtraKeysCommand(EditorSession& session, const PassInput& /*input*/) {
    ShowExtraKeysPanel(session);
}

void NoteUndoStep(EditorSession& session, const PassInput& input) {
    if (input.Buttons() == ButtonPress::Left && input.keyText.empty()) {
        return;
    }
    session.history.Checkpoint(WholeAnimation(session));
}

}  // namespace glyph
