// Choosing one name from a list with the arrow keys, 17 rows at a time.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/display.h"

namespace glyph {

inline constexpr int kPickerRows = 17;

// shown holds the names as the picker draws them, index 0 unused, so the list has
// shown.size() - 1 entries. Returns the chosen index (1 to that count) on Enter, 0 on
// Esc. Enter on an empty list does nothing. Up and Down move by one entry; Page Up and
// Page Down by a window, Home and End to the first and the last entry, so that every
// entry of a large directory is in reach.
size_t PickFile(Display& display, const std::vector<std::string>& shown);

}  // namespace glyph
