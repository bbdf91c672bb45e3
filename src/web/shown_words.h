// The words a screen reader hears from the page: what the screen shows, read from its
// pixels, and where keyboard painting stands.
#pragma once

#include <string>

#include "editor/editor_session.h"
#include "platform/font.h"
#include "platform/screen.h"

namespace glyph {

// Rows 1 to 29 in UTF-8, a line end after each. A cell counts only where its pixels
// show its character's glyph in two colours (or one, for a blank): the text record
// keeps a character that graphics were later drawn over, which the user no longer
// sees. The frames' lines and shades read as blanks.
std::string ShownScreenText(const Screen& screen, const Font& font);

// "Cell 3, 5: WHITE. Pen: BLACK." while K paints, else empty.
std::string KeyboardCellText(const EditorSession& session);

}  // namespace glyph
