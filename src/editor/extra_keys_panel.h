// F1: a panel listing the keys added to the editor's own.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "editor/command_table.h"
#include "editor/editor_session.h"

namespace glyph {

// Where one page of the panel puts its lines: the commands' entries from row 12 down,
// then a note and the line that says how to go on or close it, and how far the frame
// reaches.
struct ExtraKeysLayout {
    std::vector<std::string> entries;
    int noteRow = 0;
    int closeRow = 0;
    std::string closeText;
    int innerBottom = 0;
    int outerBottom = 0;
};

// The most entry lines a page holds: with its note and closing line the frame then
// ends above row 30.
inline constexpr size_t kExtraKeysPageLines = 14;

// The panel's pages, in order: each holds whole commands, as many as fit.
std::vector<ExtraKeysLayout> LayOutExtraKeys(std::span<const Command> commands);

// Shows the panel's pages, each until any key, then draws the editor screen again, in the text
// colour it was drawn in and with the pen the user had picked, so it looks as it did.
void ShowExtraKeysPanel(EditorSession& session);

}  // namespace glyph
