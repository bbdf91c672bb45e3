// K: painting without a mouse. A cell cursor on the grid moves with the arrow keys and
// Space paints the cell it frames; the rest of the editor works as usual meanwhile.
#pragma once

#include <span>

#include "editor/command_table.h"
#include "editor/editor_session.h"

namespace glyph {

// The keys keyboard painting takes over while it is on: the arrows, Home, End,
// Page Up, Page Down, Space, 1-4, H, K and Esc. They are looked up before the
// editor's own table, so these keys mean their keyboard painting meaning meanwhile.
std::span<const Command> KeyboardPaintingCommands();

// K: turns keyboard painting on with the cursor on the top left cell.
void StartKeyboardPainting(EditorSession& session, const PassInput& input);
// Draws the cursor's frame again over its cell: a repaint or a fill took it away.
void DrawKeyboardCursor(EditorSession& session);

// The cursor frame's colour, one the grid never shows.
inline constexpr int kKeyboardCursorColour = 14;

}  // namespace glyph
