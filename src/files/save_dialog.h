// The S command: choose a format, type a name, write the file.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/editor_session.h"

namespace glyph {

// Never redraws the editor screen; the caller does. A failed write shows its message
// in the panel, sounds the bell, waits for a key and returns as a cancel does.
void SaveDialog(EditorSession& session);

// The white-framed black panel with its title band and prompt band; leaves the text
// cursor at row 10, column 15 and the text colour at 15.
void DrawDialogFrame(Display& display, int16_t outerBottom, int16_t innerBottom,
                     std::string_view title);

// Where a dialog shows a file error: the text position of the message, whether the
// hint to press a key goes on the same row or the next, and the band of the panel
// (pixel columns) that is blanked first.
struct ErrorPlace {
    int row;
    int column;
    bool hintBelow;
    int clearX1;
    int clearX2;
};

// Shows a file error inside a dialog's panel in colour 12 with the bell, then waits
// for a key. Leaves the text colour at 15.
void ShowFileError(Display& display, int error, const ErrorPlace& place);

}  // namespace glyph
