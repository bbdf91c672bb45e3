// The S command: choose a format, type a name, write the file.
#pragma once

#include "files/dialog_context.h"

namespace glyph {

// Never redraws the editor screen; the caller does. A failed write shows its message
// in the panel, sounds the bell, waits for a key and returns as a cancel does.
void SaveDialog(DialogContext& context);

}  // namespace glyph
