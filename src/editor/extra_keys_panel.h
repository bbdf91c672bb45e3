// F1: a panel listing the keys added to the editor's own.
#pragma once

#include "editor/editor_session.h"

namespace glyph {

// Shows the panel until any key, then draws the editor screen again, in the text colour
// it was drawn in and with the pen the user had picked, so it looks as it did.
void ShowExtraKeysPanel(EditorSession& session);

}  // namespace glyph
