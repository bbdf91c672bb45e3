// The commands added to the editor's own: hot spot, undo and redo, transforms, video
// modes, F1.
#pragma once

#include <string_view>

#include "editor/editor_session.h"

namespace glyph {

// Whether a pass's key is one of the added commands. They use only keys the editor's
// own commands leave unused: H, V, M, F, O, the arrow keys, Ctrl+Z, Ctrl+Y and F1.
bool IsExtraCommand(std::string_view keyText);
// Carries out the added command of the pass's key.
void RunExtraCommand(EditorSession& session);
// Records the image's change since the last step as one undo step. It is skipped
// while the left button paints, so a whole drag becomes one step when it ends.
void NoteUndoStep(EditorSession& session);

}  // namespace glyph
