// Rows are compared whole first, as most passes change nothing or a few rows.
#include "platform/frame_diff.h"

#include <algorithm>
#include <cstring>

#include "platform/screen.h"

namespace glyph {

// Finds the rectangle where two frames of one byte a pixel differ, widening its bounds at each
// differing row from the top down.
std::optional<ChangedArea> FindChangedArea(std::span<const uint8_t> now,
                                           std::span<const uint8_t> before) {
    // The bounds start inside out, so the first differing row sets all four.
    ChangedArea area{kScreenWidth, kScreenHeight, -1, -1};
    for (int y = 0; y < kScreenHeight; ++y) {
        const uint8_t* a = now.data() + static_cast<size_t>(y) * kScreenWidth;
        const uint8_t* b = before.data() + static_cast<size_t>(y) * kScreenWidth;
        if (std::memcmp(a, b, kScreenWidth) == 0) {
            continue;
        }
        int first = 0;
        int last = kScreenWidth - 1;
        // Neither scan needs a bounds check: memcmp has shown that this row holds a differing
        // pixel to stop at.
        while (a[first] == b[first]) {
            ++first;
        }
        while (a[last] == b[last]) {
            --last;
        }
        area.top = std::min(area.top, y);
        area.bottom = y;
        area.left = std::min(area.left, first);
        area.right = std::max(area.right, last);
    }
    if (area.bottom < 0) {
        return std::nullopt;
    }
    return area;
}

}  // namespace glyph
