// What the user would lose: the window title that says so, and keeping it on the way out.
#pragma once

#include <string>

#include "editor/editor_session.h"

namespace glyph {

// "Glyphmonger", or "NAME — Glyphmonger" once NAME was saved or loaded, with a
// leading "*" while the image differs from what was last saved, loaded or started with.
std::string WindowTitle(const EditorSession& session);
// Gives the window the title when it changed since the last call.
void ShowWindowTitle(EditorSession& session);

// The bytes of the kept image: the classic binary file for an image of one frame, and
// a file that the editor's start reads back whole for several.
std::string KeptImageBytes(const EditorSession& session);
// When the image has unsaved changes and the session has a place for them, writes the
// image there and says where on the terminal; a failure is one line on stderr. False
// when an image that quitting would lose could not be kept.
bool KeepImageOnQuit(EditorSession& session);

}  // namespace glyph
