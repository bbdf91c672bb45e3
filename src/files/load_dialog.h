// The L command: list the directory, pick a file, load it if it passes the check.
#pragma once

#include "editor/editor_session.h"

namespace glyph {

// Hides the pointer itself and, on every way out, shows it and redraws the editor.
void LoadDialog(EditorSession& session);

}  // namespace glyph
