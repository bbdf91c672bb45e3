// Rows are compared whole first, as most passes change nothing or a few rows.
#include "platform/frame_diff.h"

#include <algorithm>
#include <cstring>

#include "platform/screen.h"

namespace glyph {

// Finds and combines the rectangles where two frames differ. The whole-frame search passes the
// full screen to the bounded one, which skips equal rows and narrows each differing row from both
// ends. Bounds are inclusive, so an empty result needs an empty optional, not a rectangle of
// zeros, which is one pixel.
ChangedArea Join(const ChangedArea& a, const ChangedArea& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

std::optional<ChangedArea> Join(const std::optional<ChangedArea>& a,
                                const std::optional<ChangedArea>& b) {
    if (!a || !b) {
        // With both empty this returns b, which is empty too.
        return a ? a : b;
    }
    return Join(*a, *b);
}

std::optional<ChangedArea> OnScreen(const ChangedArea& area) {
    const ChangedArea clipped{std::max(area.left, 0), std::max(area.top, 0),
                              std::min(area.right, kScreenWidth - 1),
                              std::min(area.bottom, kScreenHeight - 1)};
    // An area off the screen turns inside out when clipped: columns 640 to 655 become left 640,
    // right 639.
    if (clipped.left > clipped.right || clipped.top > clipped.bottom) {
        return std::nullopt;
    }
    return clipped;
}

std::optional<ChangedArea> FindChangedArea(std::span<const uint8_t> now,
                                           std::span<const uint8_t> before) {
    return FindChangedArea(now, before, {0, 0, kScreenWidth - 1, kScreenHeight - 1});
}

std::optional<ChangedArea> FindChangedArea(std::span<const uint8_t> now,
                                           std::span<const uint8_t> before,
                                           const ChangedArea& within) {
    // Nothing here clips the area, so it must already lie inside both frames.
    const size_t width = static_cast<size_t>(within.right - within.left + 1);
    // Starts inside out, so the first differing row sets every bound.
    ChangedArea area{kScreenWidth, kScreenHeight, -1, -1};
    for (int y = within.top; y <= within.bottom; ++y) {
        const size_t start = static_cast<size_t>(y) * kScreenWidth + static_cast<size_t>(within.left);
        const uint8_t* a = now.data() + start;
        const uint8_t* b = before.data() + start;
        if (std::memcmp(a, b, width) == 0) {
            continue;
        }
        int first = 0;
        int last = static_cast<int>(width) - 1;
        // Neither scan needs a bounds check, because memcmp has just found a difference in this
        // row.
        while (a[first] == b[first]) {
            ++first;
        }
        while (a[last] == b[last]) {
            --last;
        }
        area.top = std::min(area.top, y);
        area.bottom = y;
        area.left = std::min(area.left, within.left + first);
        area.right = std::max(area.right, within.left + last);
    }
    // A bottom still at -1 means no row differed.
    if (area.bottom < 0) {
        return std::nullopt;
    }
    return area;
}

}  // namespace glyph
