// The commands added to the editor's own: hot spot, undo and redo, F1; and the undo
// steps of every pass.
#pragma once

#include "editor/editor_session.h"
#include "editor/pass_input.h"

namespace glyph {

void SetHotSpotCommand(EditorSession& session, const PassInput& input);
void UndoCommand(EditorSession& session, const PassInput& input);
void RedoCommand(EditorSession& session, const PassInput& input);
void ExtraKeysCommand(EditorSession& session, const PassInput& input);
// Records the image's change since the last step as one undo step. It is skipped
// while the left button paints, so a whole drag becomes one step when it ends.
void NoteUndoStep(EditorSession& session, const PassInput& input);

}  // namespace glyph
