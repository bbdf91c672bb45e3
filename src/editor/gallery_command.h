// N: a picker of the gallery's ready pointers, to start an image from.
#pragma once

#include "editor/editor_session.h"
#include "editor/pass_input.h"

namespace glyph {

// Shows the gallery in the load picker's panel; Enter puts the highlighted pointer and
// its hot spot in the grid, Esc leaves the image as it was. Redraws the editor screen.
void GalleryCommand(EditorSession& session, const PassInput& input);

}  // namespace glyph
