// Choosing one name from a list with the arrow keys, 17 rows at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

namespace glyph {

inline constexpr int kPickerRows = 17;

// Returns the chosen index (1 to count) on Enter, 0 on Esc. Enter on an empty list
// does nothing.
int16_t PickFile(Display& display, const std::vector<std::string>& list, const int16_t& count);

}  // namespace glyph
