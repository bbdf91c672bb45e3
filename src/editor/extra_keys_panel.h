// F1: a panel listing the keys added to the editor's own.
#pragma once

#include "editor/editor_session.h"

namespace glyph {

// Shows the panel until any key, then draws the editor screen again with the pen the
// user had picked.
void ShowExtraKeysPanel(EditorSession& session);

}  // namespace glyph
