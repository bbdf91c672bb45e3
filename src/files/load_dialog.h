// The L command: list the directory, pick a file, load it if it passes the check.
#pragma once

#include "files/dialog_context.h"

namespace glyph {

// Hides the pointer itself and shows it again on every way out. The caller redraws
// the editor screen afterwards.
void LoadDialog(DialogContext& context);

}  // namespace glyph
