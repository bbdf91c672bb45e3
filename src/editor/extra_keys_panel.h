// F1: a panel listing the keys added to the editor's own.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "editor/command_table.h"
#include "editor/editor_session.h"

namespace glyph {

// Where the panel puts its lines: the commands' entries from row 12 down, then a
// note and the line that says how to close it, and how far the frame reaches.
struct ExtraKeysLayout {
    std::vector<std::string> entries;
    int noteRow = 0;
    int closeRow = 0;
    int innerBottom = 0;
    int outerBottom = 0;
};

ExtraKeysLayout LayOutExtraKeys(std::span<const Command> commands);

// Shows the panel until any key, then draws the editor screen again, in the text colour
// it was drawn in and with the pen the user had picked, so it looks as it did.
void ShowExtraKeysPanel(EditorSession& session);

}  // namespace glyph
